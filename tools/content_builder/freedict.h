// Candidate Czech meanings from the English-Czech FreeDict dictionary (dict-freedict-eng-ces), ranked so
// that the first is the likeliest: the dictionary lists them in no useful order ("dog" gives "hák" before
// "pes"), and its candidates include bookish words, loans that copy the English spelling, descriptions and
// misspellings.
#pragma once

#include "content_builder/czech_words.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace content {

class FreeDict {
public:
    // Reads the whole dictionary. frequency: how common each English word is (a count, 0 when unknown);
    // czech: the Czech spelling and how common each Czech word is.
    FreeDict(const QHash<QString, int>& frequency, const CzechWords& czech);

    // Up to `limit` meanings of the word, best first, preferring those of the part of speech (codes of the
    // word list) and those that also translate the word's synonyms. None holds a comma or is only a note in
    // brackets; a description of more than three words and the English word itself come last.
    QStringList meanings(const QString& english, int partOfSpeech, const QStringList& synonyms,
                         int limit) const;

    // Whether the dictionary gives the Czech meaning for the English word.
    bool translates(const QString& english, const QString& czech) const;
    // Whether the dictionary gives the English phrase a Czech phrase whose last word is the meaning
    // ("obchodní banka" for "merchant bank" and "banka").
    bool translatesWithHead(const QString& english, const QString& czech) const;
    // The English words that the dictionary translates by the Czech meaning.
    QStringList englishOf(const QString& czech) const { return m_english.value(czech); }
    // The parts of speech (codes of the word list) for which the dictionary gives the Czech meaning of the
    // English word; 0 stands for an entry without one.
    QList<int> partsOfSpeech(const QString& english, const QString& czech) const;

    static QStringList files();

private:
    struct Candidate {
        QString czech;
        int partOfSpeech = 0;
    };
    QHash<QString, std::vector<Candidate>> m_entries;
    // Czech meaning -> the English words it translates, sorted.
    QHash<QString, QStringList> m_english;
    // The frequency mass of all English words translated by a Czech meaning.
    QHash<QString, double> m_mass;
    const QHash<QString, int>& m_frequency;
    const CzechWords& m_czech;
};

} // namespace content
