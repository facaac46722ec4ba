// English explanations and example sentences from WordNet, as Debian's wordnet-base installs it: the senses
// of a word in its part of speech with their definitions and neighbouring words, and the examples of its
// commonest senses.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace content {

class WordNet {
public:
    // Reads the index and data files of the four parts of speech and the counts of the senses.
    WordNet();

    // A sense (synset) of a word.
    struct Sense {
        QStringList words;      // its words, the word itself among them, "_" written as a space
        QString definition;     // without the quoted examples; empty when the gloss holds examples only
        QStringList neighbours; // the words of the senses it points to: broader, narrower, derived, similar
        bool unfit = false;     // vulgar, sexual or offensive: never an explanation for a learner
        int tagged = 0;         // how often the word was seen in this sense in WordNet's tagged texts
    };
    // The word's senses as a noun (pos 1), adjective (2), verb (5) or adverb (6), the codes of the word list,
    // most frequent first; none for other parts of speech and unknown words.
    std::vector<Sense> senses(const QString& word, int partOfSpeech) const;

    // The example sentences of the word's most frequent senses in the part of speech, commonest sense first.
    QStringList examples(const QString& word, int partOfSpeech) const;

    // The other words of the word's `senses` most frequent synsets in the part of speech ("plane tree" and
    // "platan" for "sycamore"), in the order WordNet lists them.
    QStringList synonyms(const QString& word, int partOfSpeech, int senses) const;

    // The part of speech (codes of the word list) in which the word is most often used; 0 when unknown.
    int mostFrequentPart(const QString& word) const;
    // How often each word was seen in WordNet's tagged texts, over all its parts of speech.
    const QHash<QString, int>& frequency() const { return m_frequency; }

    // The files read, so that a change of them rebuilds the content.
    static QStringList files();

private:
    struct Part {
        QByteArray data;
        QHash<QString, QList<qsizetype>>
            senses;                 // lemma -> offsets of its synsets in data, most frequent first
        QHash<QString, int> tagged; // lemma -> times seen in the tagged texts
        // lemma -> times seen in each of its senses, by the sense's number from 1 (most frequent first)
        QHash<QString, QHash<int, int>> taggedSenses;
    };
    static QString lemmaOf(const QString& word);
    // The words of the synset at the offset of the part's data, "_" written as a space.
    QStringList wordsAt(int partOfSpeech, qsizetype offset) const;
    QByteArray lineAt(int partOfSpeech, qsizetype offset) const;
    // The data lines of the word's synsets in the part of speech, most frequent first; at most `limit`.
    QList<QByteArray> synsetLines(const QString& word, int partOfSpeech, int limit) const;
    // The gloss of the word's synsets in the part of speech, most frequent first; at most `limit`.
    QStringList glosses(const QString& word, int partOfSpeech, int limit) const;

    QHash<int, Part> m_parts;
    QHash<QString, int> m_frequency;
};

} // namespace content
