// Czech words as the Czech spelling dictionary (Debian hunspell-cs) knows them, and how common each is in
// the Czech text that Debian ships (fortunes-cs and manpages-cs): every word form of the texts is brought to
// its lemma by the dictionary, so "krutosti" counts for "krutost".
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

namespace content {

class CzechWords {
public:
    // Reads the dictionary. The counts are kept in `cacheFolder` under a digest of the texts and the
    // dictionary, and made from the texts only when they are not there.
    explicit CzechWords(const QString& cacheFolder);
    ~CzechWords();

    // Whether the dictionary knows every word of the text.
    bool known(const QString& text) const;
    // How often the rarest word of the text was seen, "se" and "si" left aside; 0 when one never was. A word
    // that the dictionary derives from another ("krutost" from "krutý") counts as that one.
    int frequency(const QString& text) const;

    // The files read, so that a change of them rebuilds the content.
    static QStringList files();

private:
    QHash<QString, int> countLemmas() const;
    // How often the lower-case word was seen as a lemma, or else as a form of its own lemmas.
    int lemmaCount(const QString& word) const;

    std::unique_ptr<Hunspell> m_speller;
    QHash<QString, int> m_counts;
};

} // namespace content
