// English explanations from WordNet, as Debian's wordnet-base installs it: the definition of a word's most
// frequent sense in its part of speech.
#pragma once

#include <QHash>
#include <QString>

namespace content {

class WordNet {
public:
    // Reads the index and data files of the four parts of speech.
    WordNet();

    // The definition of the most frequent sense of the word as a noun (pos 1), adjective (2), verb (5) or
    // adverb (6), the codes of the word list; empty for other parts of speech and unknown words.
    QString explanation(const QString& word, int partOfSpeech) const;

    // The part of speech (codes of the word list) in which the word is most often used; 0 when unknown.
    int mostFrequentPart(const QString& word) const;
    // How often each word was seen in WordNet's tagged texts, over all its parts of speech.
    const QHash<QString, int>& frequency() const { return m_frequency; }

    // The files read, so that a change of them rebuilds the content.
    static QStringList files();

private:
    struct Part {
        QByteArray data;
        QHash<QString, qsizetype> firstSense; // lemma -> offset of its most frequent synset in data
        QHash<QString, int> tagged;           // lemma -> times seen in the tagged texts
    };
    static QString lemmaOf(const QString& word);

    QHash<int, Part> m_parts;
    QHash<QString, int> m_frequency;
};

} // namespace content
