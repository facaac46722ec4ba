// Choosing the sense. WordNet lists a word's senses most frequent first, and the first is the right one
// unless the first Czech meaning says otherwise, which it does in two ways:
// - by its part of speech: a verb's meaning holds a Czech infinitive ("zatmít"); a meaning that holds none
//   ("zatmění" for "eclipse") takes the senses of the part of speech FreeDict gives it, else of a noun,
//   adjective or adverb, and the verb's only where none has any; and an infinitive that FreeDict gives as a verb's meaning takes a verb's senses
//   ("napodobit" for "mimic");
// - by the words it translates: a sense whose other words FreeDict also translates by the meaning ("účet"
//   translates "account" and "invoice", the words of the sense "an itemized statement of money owed"), or
//   the words of its broader, narrower, derived or similar senses ("banka" translates "banking", derived
//   from "a financial institution that accepts deposits"), is the sense the meaning translates.
// So the commonest sense stays when the meaning links to it or to no sense; otherwise the most linked sense
// wins, the commoner one on a tie. A sense whose definition is vulgar, sexual or offensive is never chosen.
#include "content_builder/explanations.h"

#include "content_builder/tsv_table.h"

#include <QRegularExpression>

namespace content {
namespace {

constexpr int kNoun = 1;
constexpr int kAdjective = 2;
constexpr int kVerb = 5;
constexpr int kAdverb = 6;

// What each kind of link weighs: one of the sense's own words outweighs two of its neighbours'.
constexpr int kOwnWordWeight = 2;
constexpr int kNeighbourWeight = 1;

// Whether the meaning holds a Czech infinitive ("jíst", "moci", "mít rád", "dívat se"): a verb's meaning.
bool holdsInfinitive(const QString& czech) {
    static const QRegularExpression infinitive(QStringLiteral("([aeiouyáéěíóúůýsz]t|ct|ci)\\b"));
    return infinitive.match(czech).hasMatch();
}

// The parts of speech whose senses may explain the word, in the order they are tried.
QList<int> partsToTry(const Word& word, const QString& meaning, const FreeDict& dictionary) {
    const QList<int> given = dictionary.partsOfSpeech(word.english, meaning);
    if (word.partOfSpeech != kVerb && holdsInfinitive(meaning) && given.contains(kVerb))
        return {kVerb, word.partOfSpeech};
    if (word.partOfSpeech != kVerb || holdsInfinitive(meaning))
        return {word.partOfSpeech};
    QList<int> parts;
    for (const int part : given) {
        if (part != 0 && part != kVerb)
            parts << part;
    }
    return parts << kNoun << kAdjective << kAdverb << kVerb;
}

int linkOf(const WordNet::Sense& sense, const QString& english, const QString& meaning,
           const FreeDict& dictionary) {
    int link = 0;
    for (const QString& other : sense.words) {
        if (other.compare(english, Qt::CaseInsensitive) != 0 && dictionary.translates(other, meaning))
            link += kOwnWordWeight;
    }
    for (const QString& other : sense.neighbours) {
        if (other.compare(english, Qt::CaseInsensitive) != 0 && dictionary.translates(other, meaning))
            link += kNeighbourWeight;
    }
    return link;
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
    for (const int part : partsToTry(word, meaning, dictionary)) {
        const std::vector<WordNet::Sense> senses = wordNet.senses(word.english, part);
        const WordNet::Sense* best = nullptr;
        int bestLink = -1;
        for (const WordNet::Sense& sense : senses) {
            if (sense.definition.isEmpty() || sense.unfit)
                continue;
            const int link = linkOf(sense, word.english, meaning, dictionary);
            if (!best && link > 0)
                return sense.definition; // the commonest fit sense, and linked
            if (link > bestLink) {
                best = &sense;
                bestLink = link;
            }
        }
        if (best)
            return best->definition;
    }
    return {};
}

QHash<int, QString> chooseExplanations(const Sources& sources, const WordNet& wordNet, const FreeDict& dictionary) {
    QHash<int, QString> explanations = sources.reviewedSenses;
    for (const Word& w : sources.words) {
        if (explanations.contains(w.id)) {
            if (!isFitSense(w, explanations.value(w.id), wordNet))
                throw ContentError(QStringLiteral("explanation_senses.tsv: %1 nemá ve WordNetu výklad \"%2\"")
                                       .arg(w.english, explanations.value(w.id)));
            continue;
        }
        const QString explanation = explanationOf(w, wordNet, dictionary);
        if (!explanation.isEmpty())
            explanations.insert(w.id, explanation);
    }
    for (auto it = explanations.begin(); it != explanations.end();) {
        if (it->isEmpty())
            it = explanations.erase(it);
        else
            ++it;
    }
    return explanations;
}

} // namespace content
