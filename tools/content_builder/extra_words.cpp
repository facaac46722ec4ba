// Completing the registered words from the packages.
#include "content_builder/extra_words.h"

#include "content_builder/english_word_list.h"

#include <QSet>
#include <algorithm>

namespace content {
namespace {

// At most this many meanings, best first.
constexpr int kMeanings = 3;
// The synonyms of this many of a word's commonest senses help to rank its meanings.
constexpr int kSenses = 2;

// Levels 4 to 6 from the size of scowl's smallest list holding the word.
int levelOf(int listSize) {
    if (listSize <= 20)
        return 4;
    if (listSize <= 35)
        return 5;
    return 6;
}

} // namespace

void addExtraWords(Sources& sources, const WordNet& wordNet, const FreeDict& dictionary, QStringList* skipped) {
    if (sources.extraWords.empty())
        return;
    const QHash<QString, int> sizes = englishWordSizes();
    QSet<QString> reviewed;
    for (const Word& w : sources.words)
        reviewed.insert(w.english.toLower());
    for (const RegisteredWord& r : sources.extraWords) {
        Word w;
        w.id = r.id;
        w.english = r.english;
        w.partOfSpeech = wordNet.mostFrequentPart(r.english);
        w.czech = r.czech;
        if (w.czech.isEmpty()) {
            const QStringList synonyms = wordNet.synonyms(r.english, w.partOfSpeech, kSenses);
            w.czech = dictionary.meanings(r.english, w.partOfSpeech, synonyms, kMeanings)
                          .join(QStringLiteral(", "));
        }
        w.level = levelOf(sizes.value(r.english, 60));
        // A blocked word may still be worth knowing, but the setting that hides vulgar words hides it.
        if (sources.blocklist.contains(r.english.toLower()))
            w.forma = 5;
        if (reviewed.contains(r.english.toLower()) || w.partOfSpeech == 0 || w.czech.isEmpty()) {
            if (skipped)
                *skipped << r.english;
            continue;
        }
        sources.words.push_back(std::move(w));
    }
    std::sort(sources.words.begin(), sources.words.end(),
              [](const Word& a, const Word& b) { return a.id < b.id; });
}

} // namespace content
