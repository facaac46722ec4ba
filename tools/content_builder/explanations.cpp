// Choosing the sense. WordNet lists a word's senses most frequent first, and the first is the right one
// unless the first Czech meaning says otherwise, which it does in three ways:
// - by its part of speech: a verb's meaning holds a Czech infinitive ("zatmít"); a meaning that holds none
//   ("zatmění" for "eclipse") takes the senses of the part of speech FreeDict gives it, else of a noun,
//   adjective or adverb, and the verb's only where none has any; an infinitive that FreeDict gives as a
//   verb's meaning, or a reflexive one ("chichotat se" for "giggle"), takes a verb's senses ("napodobit" for
//   "mimic"), and a meaning that FreeDict gives only in another part of speech takes that part's senses
//   where the word's own ones are not linked to it: a noun's or an adjective's always ("dvojkový" for the
//   noun "binary"), others where they are linked ("počáteční" for the noun "initial"), as FreeDict calls
//   many adjectives adverbs;
// - by the words it translates (strong links): a sense whose other words FreeDict also translates by the
//   meaning ("účet" translates "account" and "invoice", the words of the sense "an itemized statement of
//   money owed"), or the words of its broader, narrower, derived or similar senses;
// - by weaker hints: a narrower sense named by a phrase ending in the word that FreeDict translates by a
//   phrase ending in the meaning ("merchant bank", "obchodní banka": "a financial institution ..."), and a
//   definition holding an English word that the meaning translates ("příloha" translates "supplement": "a
//   supplementary part or accessory").
// So the commonest sense stays when the meaning links to it strongly, or to no sense strongly and to it
// weakly; otherwise the most strongly linked sense wins, else the most weakly linked one among those about
// as common as the commonest (a weak hint does not outweigh a sense seen far more often), the commoner one
// on a tie. A lower-case word with a lower-case meaning is not explained by a sense that only its capitalised
// name has ("North": "the region of the United States ..."), and a sense whose definition is vulgar, sexual
// or offensive never.
#include "content_builder/explanations.h"

#include "content_builder/tsv_table.h"

#include <QRegularExpression>
#include <algorithm>

namespace content {
namespace {

constexpr int kNoun = 1;
constexpr int kAdjective = 2;
constexpr int kVerb = 5;
constexpr int kAdverb = 6;

// What each kind of link weighs: one of the sense's own words outweighs two of its neighbours'; a phrase
// that names a narrower sense is a hint, as is each word of the definition that the meaning translates.
constexpr int kOwnWordWeight = 2;
constexpr int kNeighbourWeight = 1;
constexpr double kPhraseWeight = 0.5;
constexpr double kDefinitionWordWeight = 1;

// Whether the meaning holds a Czech infinitive ("jíst", "moci", "mít rád", "dívat se"): a verb's meaning.
bool holdsInfinitive(const QString& czech) {
    static const QRegularExpression infinitive(QStringLiteral("([aeiouyáéěíóúůýsz]t|ct|ci)\\b"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return infinitive.match(czech).hasMatch();
}

// Whether the meaning holds a reflexive infinitive ("chichotat se", "všimnout si"): a verb's meaning even
// where FreeDict does not say so, as no noun or adjective is followed by "se" or "si".
bool holdsReflexiveInfinitive(const QString& czech) {
    static const QRegularExpression reflexive(QStringLiteral("([aeiouyáéěíóúůý]t|ct|ci) s[ei]\\b"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return reflexive.match(czech).hasMatch();
}

// Whether two English words share their beginning, as forms and derivations of one word do ("mouth",
// "mouths"; "attach", "attachment"), so that one says nothing about the sense of the other.
bool sameStem(const QString& a, const QString& b) {
    return a.left(4).compare(b.left(4), Qt::CaseInsensitive) == 0;
}

// Whether the word of a definition is the translation or a form of it ("supplementary" for "supplement").
bool formOf(const QString& word, const QString& translation) {
    if (translation.size() < 5)
        return word == translation;
    return word.startsWith(translation.left(std::max<qsizetype>(5, translation.size() - 2)));
}

struct Link {
    int strong = 0;  // the meaning translates the sense's words or its neighbours' words
    double weak = 0; // a phrase of a narrower sense or words of the definition hint at it
};

class SenseLinks {
public:
    SenseLinks(const Word& word, const QString& meaning, const FreeDict& dictionary)
        : m_english(word.english), m_meaning(meaning), m_dictionary(dictionary) {
        QStringList czech{meaning};
        if (meaning.contains(u' '))
            czech << meaning.split(u' ');
        for (const QString& c : czech) {
            for (const QString& english : dictionary.englishOf(c)) {
                if (!english.contains(u' ') && !sameStem(english, word.english))
                    m_translations << english.toLower();
            }
        }
        m_translations.removeDuplicates();
    }

    Link of(const WordNet::Sense& sense) const {
        Link link;
        for (const QString& other : sense.words) {
            if (other.compare(m_english, Qt::CaseInsensitive) != 0 &&
                m_dictionary.translates(other, m_meaning))
                link.strong += kOwnWordWeight;
        }
        for (const QString& other : sense.neighbours) {
            if (other.compare(m_english, Qt::CaseInsensitive) != 0 &&
                m_dictionary.translates(other, m_meaning))
                link.strong += kNeighbourWeight;
        }
        if (namedByPhrase(sense))
            link.weak += kPhraseWeight;
        link.weak += kDefinitionWordWeight * definitionWords(sense);
        return link;
    }

private:
    bool namedByPhrase(const WordNet::Sense& sense) const {
        if (m_meaning.contains(u' '))
            return false;
        const QString ending = u' ' + m_english;
        for (const QStringList& words : {sense.words, sense.neighbours}) {
            for (const QString& other : words) {
                if (other.endsWith(ending, Qt::CaseInsensitive) &&
                    m_dictionary.translatesWithHead(other, m_meaning))
                    return true;
            }
        }
        return false;
    }

    int definitionWords(const WordNet::Sense& sense) const {
        static const QRegularExpression letters(QStringLiteral("[a-z]+"));
        QStringList words;
        for (auto it = letters.globalMatch(sense.definition.toLower()); it.hasNext();) {
            const QString w = it.next().captured();
            if (!sameStem(w, m_english))
                words << w;
        }
        int found = 0;
        for (const QString& translation : m_translations) {
            found += std::any_of(words.cbegin(), words.cend(),
                                 [&](const QString& w) { return formOf(w, translation); });
        }
        return found;
    }

    const QString& m_english;
    const QString& m_meaning;
    const FreeDict& m_dictionary;
    QStringList m_translations; // the single English words that the meaning or its words translate
};

// The word's senses in the part of speech that may explain it.
std::vector<WordNet::Sense> fitSenses(const Word& word, int part, const WordNet& wordNet) {
    std::vector<WordNet::Sense> senses = wordNet.senses(word.english, part);
    std::erase_if(senses, [](const WordNet::Sense& s) { return s.definition.isEmpty() || s.unfit; });
    const auto onlyCapitalised = [&](const WordNet::Sense& s) {
        return std::none_of(s.words.cbegin(), s.words.cend(),
                            [&](const QString& w) { return w == word.english; });
    };
    // "Bible" for "bible" names what the capitalised sense does.
    const bool namesOne = !word.czech.isEmpty() && word.czech.front().isUpper();
    if (word.english == word.english.toLower() && !namesOne &&
        !std::all_of(senses.begin(), senses.end(), onlyCapitalised))
        std::erase_if(senses, onlyCapitalised);
    return senses;
}

bool anyLinked(const std::vector<WordNet::Sense>& senses, const SenseLinks& links) {
    return std::any_of(senses.begin(), senses.end(), [&](const WordNet::Sense& s) {
        const Link link = links.of(s);
        return link.strong > 0 || link.weak > 0;
    });
}

// The parts of speech whose senses may explain the word, in the order they are tried.
QList<int> partsToTry(const Word& word, const QString& meaning, const WordNet& wordNet,
                      const FreeDict& dictionary, const SenseLinks& links) {
    const QList<int> given = dictionary.partsOfSpeech(word.english, meaning);
    if (word.partOfSpeech != kVerb && (holdsReflexiveInfinitive(meaning) ||
                                       (holdsInfinitive(meaning) && given.contains(kVerb))))
        return {kVerb, word.partOfSpeech};
    if (word.partOfSpeech != kVerb) {
        QList<int> parts;
        const std::vector<WordNet::Sense> own = fitSenses(word, word.partOfSpeech, wordNet);
        if (!given.contains(word.partOfSpeech) && !given.contains(kVerb) && !anyLinked(own, links)) {
            // A word without senses of its own (a numeral, a preposition) stays unexplained.
            const bool trusted = !own.empty() && !given.contains(0) && !given.contains(kAdverb);
            for (const int part : given) {
                if (part != 0 && (trusted || anyLinked(fitSenses(word, part, wordNet), links)))
                    parts << part;
            }
        }
        return parts << word.partOfSpeech;
    }
    if (holdsInfinitive(meaning))
        return {kVerb};
    QList<int> parts;
    for (const int part : given) {
        if (part != 0 && part != kVerb)
            parts << part;
    }
    return parts << kNoun << kAdjective << kAdverb << kVerb;
}

// The sense of the part's senses (most frequent first) that the meaning translates.
const WordNet::Sense& chosenSense(const std::vector<WordNet::Sense>& senses, const SenseLinks& links) {
    std::vector<Link> linked;
    for (const WordNet::Sense& sense : senses)
        linked.push_back(links.of(sense));
    if (linked[0].strong > 0)
        return senses[0];
    size_t best = 0;
    for (size_t i = 1; i < senses.size(); ++i) {
        if (linked[i].strong > linked[best].strong)
            best = i;
    }
    if (best > 0 || linked[0].weak > 0)
        return senses[best];
    for (size_t i = 1; i < senses.size(); ++i) {
        const bool aboutAsCommon = senses[0].tagged <= 1.5 * senses[i].tagged + 1;
        if (aboutAsCommon && linked[i].weak > linked[best].weak)
            best = i;
    }
    return senses[best];
}

// Whether the definition is one of the word's fit senses; the empty one (no explanation) always is.
bool isFitSense(const Word& word, const QString& definition, const WordNet& wordNet) {
    if (definition.isEmpty())
        return true;
    for (const int part : {kNoun, kAdjective, kVerb, kAdverb}) {
        for (const WordNet::Sense& sense : wordNet.senses(word.english, part)) {
            if (sense.definition == definition && !sense.unfit)
                return true;
        }
    }
    return false;
}

} // namespace

QString explanationOf(const Word& word, const WordNet& wordNet, const FreeDict& dictionary) {
    const QString meaning = word.czech.section(QStringLiteral(", "), 0, 0);
    const SenseLinks links(word, meaning, dictionary);
    for (const int part : partsToTry(word, meaning, wordNet, dictionary, links)) {
        const std::vector<WordNet::Sense> senses = fitSenses(word, part, wordNet);
        if (!senses.empty())
            return chosenSense(senses, links).definition;
    }
    return {};
}

QHash<int, QString> chooseExplanations(const Sources& sources, const WordNet& wordNet,
                                       const FreeDict& dictionary) {
    QHash<int, QString> explanations;
    for (const Word& w : sources.words) {
        const auto reviewed = sources.reviewedSenses.constFind(w.id);
        if (reviewed != sources.reviewedSenses.cend() && !isFitSense(w, *reviewed, wordNet))
            throw ContentError(QStringLiteral("explanation_senses.tsv: %1 nemá ve WordNetu výklad \"%2\"")
                                   .arg(w.english, *reviewed));
        const QString explanation =
            reviewed != sources.reviewedSenses.cend() ? *reviewed : explanationOf(w, wordNet, dictionary);
        if (!explanation.isEmpty())
            explanations.insert(w.id, explanation);
    }
    return explanations;
}

} // namespace content
