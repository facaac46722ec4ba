// Reading and cross-checking the content sources of data/.
#include "content_builder/content_sources.h"

#include "content_builder/tsv_table.h"

#include <QDir>
#include <algorithm>

namespace content {
namespace {

// Reads the tables of the data folder into one Sources value and throws ContentError at the first
// row that breaks a rule, naming its place. loadSources calls the readers in a fixed order: the
// words come first, because forms, lessons and sentences refer to them by id, then the registered
// words and what refers to those. Ids are looked up by binary search, so each of the two word
// lists must be sorted before the first reader that searches it.
std::vector<Word> readWords(const QString& path) {
    const TsvTable table = TsvTable::read(path);
    std::vector<Word> words;
    QSet<int> ids;
    for (int r = 0; r < table.rowCount(); ++r) {
        Word w;
        w.id = table.number(r, QStringLiteral("id"));
        w.english = table.text(r, QStringLiteral("word"));
        w.partOfSpeech = table.number(r, QStringLiteral("pos"));
        w.level = table.number(r, QStringLiteral("level"));
        w.forma = table.number(r, QStringLiteral("forma"));
        w.variety = table.number(r, QStringLiteral("variety"));
        w.czech = table.text(r, QStringLiteral("cesky"));
        // Ids from kFirstExtraWordId up belong to the registered words, so one id can never mean a
        // word of both lists.
        if (w.id < 1 || w.id >= kFirstExtraWordId)
            throw ContentError(QStringLiteral("%1: id %2 mimo 1 až 10000").arg(table.where(r)).arg(w.id));
        // The lookup by id returns a single word, so a second one with the same id could never be
        // reached reliably.
        if (ids.contains(w.id))
            throw ContentError(QStringLiteral("%1: id %2 je podruhé").arg(table.where(r)).arg(w.id));
        if (w.english.isEmpty() || w.czech.isEmpty())
            throw ContentError(QStringLiteral("%1: prázdné slovo nebo význam").arg(table.where(r)));
        if (w.level < 1 || w.level > 6)
            throw ContentError(QStringLiteral("%1: úroveň %2 mimo 1 až 6").arg(table.where(r)).arg(w.level));
        ids.insert(w.id);
        words.push_back(std::move(w));
    }
    return words;
}

// Appends to the caller's list, which lets verbs and plurals end up in one. That list may be part
// of the same sources, since the check of the word id reads only the words.
void readForms(const QString& path, const Sources& sources, std::vector<Form>& forms) {
    const TsvTable table = TsvTable::read(path);
    for (int r = 0; r < table.rowCount(); ++r) {
        Form f;
        f.wordId = existingWordId(table, r, sources);
        f.typ = table.number(r, QStringLiteral("typ"));
        f.text = table.text(r, QStringLiteral("form"));
        // Types run from 1 to 3 here, while readOverrides also takes 0.
        if (f.typ < 1 || f.typ > 3 || f.text.isEmpty())
            throw ContentError(QStringLiteral("%1: chybný typ nebo prázdný tvar").arg(table.where(r)));
        forms.push_back(std::move(f));
    }
}

std::vector<Lesson> readLessons(const QString& lessonsPath, const QString& wordsPath,
                                const Sources& sources) {
    const TsvTable lessonTable = TsvTable::read(lessonsPath);
    std::vector<Lesson> lessons;
    // Maps a lesson's id to its position and not to its address, because the vector may move its
    // elements while it grows.
    QHash<int, size_t> byId;
    for (int r = 0; r < lessonTable.rowCount(); ++r) {
        Lesson l;
        l.id = lessonTable.number(r, QStringLiteral("id"));
        l.title = lessonTable.text(r, QStringLiteral("title"));
        l.description = lessonTable.text(r, QStringLiteral("description"));
        if (l.id < 1 || l.id >= kLevelLessonIds || byId.contains(l.id))
            throw ContentError(
                QStringLiteral("%1: chybné nebo opakované id lekce").arg(lessonTable.where(r)));
        // The size before the push is the position the lesson is about to get: 0 for the first
        // one.
        byId.insert(l.id, lessons.size());
        lessons.push_back(std::move(l));
    }
    const TsvTable wordTable = TsvTable::read(wordsPath);
    for (int r = 0; r < wordTable.rowCount(); ++r) {
        const int lessonId = wordTable.number(r, QStringLiteral("lesson_id"));
        // Needed before the lookup below: for a missing key value() returns 0, which would put the
        // word into the first lesson.
        if (!byId.contains(lessonId))
            throw ContentError(QStringLiteral("%1: neznámá lekce %2").arg(wordTable.where(r)).arg(lessonId));
        const int wordId = existingWordId(wordTable, r, sources);
        // The reference stays valid because no lesson is added any more. Words keep the order of
        // the table, and a lesson no row names stays without words.
        std::vector<int>& ids = lessons[byId.value(lessonId)].wordIds;
        if (std::find(ids.begin(), ids.end(), wordId) != ids.end())
            throw ContentError(QStringLiteral("%1: slovo je v lekci podruhé").arg(wordTable.where(r)));
        ids.push_back(wordId);
    }
    return lessons;
}

std::vector<Sentence> readSentences(const QString& path, const Sources& sources) {
    const TsvTable table = TsvTable::read(path);
    std::vector<Sentence> sentences;
    for (int r = 0; r < table.rowCount(); ++r) {
        Sentence s;
        s.wordId = existingWordId(table, r, sources);
        s.english = table.text(r, QStringLiteral("sentence"));
        s.czech = table.text(r, QStringLiteral("translation"));
        // Only the English sentence is required; an empty translation passes. A word may have
        // several sentences.
        if (s.english.isEmpty())
            throw ContentError(QStringLiteral("%1: prázdná věta").arg(table.where(r)));
        sentences.push_back(std::move(s));
    }
    return sentences;
}

std::vector<RegisteredWord> readExtraWords(const QString& path) {
    std::vector<RegisteredWord> words;
    const TsvTable table = TsvTable::readIfPresent(path);
    QSet<int> ids;
    for (int r = 0; r < table.rowCount(); ++r) {
        // The Czech meaning starts empty and is filled in by readReviewedMeanings for the words
        // that have a row there.
        RegisteredWord w{table.number(r, QStringLiteral("id")), table.text(r, QStringLiteral("word")), {}};
        // The lower bound is where the ids of readWords end, so the two ranges meet without
        // overlapping.
        if (w.id < kFirstExtraWordId || w.id >= kShippedWordIdLimit || ids.contains(w.id) ||
            w.english.isEmpty())
            throw ContentError(
                QStringLiteral("%1: chybné nebo opakované id %2").arg(table.where(r)).arg(w.id));
        ids.insert(w.id);
        words.push_back(std::move(w));
    }
    return words;
}

// Gives the registered words the Czech meanings reviewed by hand.
// The registered word with the id in the registry sorted by id; null when there is none.
template <typename Registry> auto findRegistered(Registry& words, int id) -> decltype(words.data()) {
    // The return type follows the constness of the list: readReviewedMeanings gets a pointer it
    // can write through, englishOf a read-only one. The search stops at the first id not below the
    // wanted one; among 3, 7 and 9 a search for 5 stops at 7, which differs, so the result is
    // null.
    const auto word = std::lower_bound(words.begin(), words.end(), id,
                                       [](const RegisteredWord& w, int value) { return w.id < value; });
    return word != words.end() && word->id == id ? &*word : nullptr;
}

void readReviewedMeanings(const QString& path, std::vector<RegisteredWord>& words) {
    const TsvTable table = TsvTable::readIfPresent(path);
    for (int r = 0; r < table.rowCount(); ++r) {
        RegisteredWord* word = findRegistered(words, table.number(r, QStringLiteral("word_id")));
        // Id and text must both match, so a meaning reviewed for one word cannot land on another
        // after the ids have changed. The comparison is exact, including upper and lower case.
        if (!word || word->english != table.text(r, QStringLiteral("word")))
            throw ContentError(QStringLiteral("%1: slovo %2 není v rejstříku pod tímto id")
                                   .arg(table.where(r), table.text(r, QStringLiteral("word"))));
        word->czech = table.text(r, QStringLiteral("cesky"));
    }
}

QSet<QString> readBlocklist(const QString& path) {
    QSet<QString> words;
    const TsvTable table = TsvTable::readIfPresent(path);
    for (int r = 0; r < table.rowCount(); ++r)
        words.insert(table.text(r, QStringLiteral("word")).toLower());
    return words;
}

QHash<PronunciationKey, PronunciationOverride> readOverrides(const QString& path) {
    QHash<PronunciationKey, PronunciationOverride> overrides;
    const TsvTable table = TsvTable::readIfPresent(path);
    for (int r = 0; r < table.rowCount(); ++r) {
        const int typ = table.number(r, QStringLiteral("typ"));
        if (typ < 0 || typ > 3)
            throw ContentError(QStringLiteral("%1: typ %2 mimo 0 až 3").arg(table.where(r)).arg(typ));
        // The key is the word together with the type, so each form of a word can have its own
        // entry. A later row with the same key replaces the earlier one.
        overrides.insert(
            {table.text(r, QStringLiteral("word")), typ},
            {table.text(r, QStringLiteral("transcription")), table.text(r, QStringLiteral("spoken"))});
    }
    return overrides;
}

// The English text of a hand-reviewed or registered word; empty for an unknown id.
QString englishOf(int id, const Sources& sources) {
    // Works only once both lists are sorted. As their id ranges do not overlap, the order of the
    // two lookups does not affect the result.
    if (const Word* word = sources.findWord(id))
        return word->english;
    const RegisteredWord* word = findRegistered(sources.extraWords, id);
    return word ? word->english : QString();
}

QHash<int, QString> readReviewedSenses(const QString& path, const Sources& sources) {
    QHash<int, QString> senses;
    const TsvTable table = TsvTable::readIfPresent(path);
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = table.number(r, QStringLiteral("word_id"));
        // The text has to belong to the id, as with the reviewed meanings, but here a second row
        // for the same id is an error and does not replace the first.
        if (englishOf(id, sources) != table.text(r, QStringLiteral("word")) || senses.contains(id))
            throw ContentError(QStringLiteral("%1: slovo %2 nemá toto id nebo je podruhé")
                                   .arg(table.where(r), table.text(r, QStringLiteral("word"))));
        senses.insert(id, table.text(r, QStringLiteral("sense")));
    }
    return senses;
}

} // namespace

// Accepts only ids of the hand-reviewed words; the id of a registered word throws here, as does an
// unknown one.
int existingWordId(const TsvTable& table, int row, const Sources& sources) {
    const int id = table.number(row, QStringLiteral("word_id"));
    if (!sources.findWord(id))
        throw ContentError(QStringLiteral("%1: neznámé slovo %2").arg(table.where(row)).arg(id));
    return id;
}

// Needs words sorted by id. The pointer leads into the vector and holds only until words is
// changed.
const Word* Sources::findWord(int id) const {
    const auto it = std::lower_bound(words.begin(), words.end(), id,
                                     [](const Word& w, int value) { return w.id < value; });
    return it != words.end() && it->id == id ? &*it : nullptr;
}

QString Sources::spokenText(const QString& english, int typ) const {
    // A missing entry gives a default one with an empty text, so no override and an override with
    // only a transcription both fall back to the English word.
    const QString spoken = pronunciationOverrides.value({english, typ}).spoken;
    return spoken.isEmpty() ? english : spoken;
}

Sources loadSources(const QString& dataFolder) {
    const QDir dir(dataFolder);
    Sources sources;
    sources.words = readWords(dir.filePath(QStringLiteral("words_core.tsv")));
    // Must come before readForms, the first reader to look up a word by id; on an unsorted list
    // the search could miss words that are there.
    std::sort(sources.words.begin(), sources.words.end(),
              [](const Word& a, const Word& b) { return a.id < b.id; });
    readForms(dir.filePath(QStringLiteral("irregular_verbs.tsv")), sources, sources.forms);
    readForms(dir.filePath(QStringLiteral("irregular_plurals.tsv")), sources, sources.forms);
    sources.lessons = readLessons(dir.filePath(QStringLiteral("lessons.tsv")),
                                  dir.filePath(QStringLiteral("lesson_words.tsv")), sources);
    sources.sentences = readSentences(dir.filePath(QStringLiteral("sentences.tsv")), sources);
    sources.extraWords = readExtraWords(dir.filePath(QStringLiteral("extra_words.tsv")));
    // The table may list its words in any order; the two readers below that search this list need
    // it sorted.
    std::sort(sources.extraWords.begin(), sources.extraWords.end(),
              [](const RegisteredWord& a, const RegisteredWord& b) { return a.id < b.id; });
    readReviewedMeanings(dir.filePath(QStringLiteral("reviewed_meanings.tsv")), sources.extraWords);
    sources.blocklist = readBlocklist(dir.filePath(QStringLiteral("blocklist.tsv")));
    // Runs after both word lists are complete, since a sense may belong to a word of either.
    sources.reviewedSenses =
        readReviewedSenses(dir.filePath(QStringLiteral("explanation_senses.tsv")), sources);
    sources.pronunciationOverrides =
        readOverrides(dir.filePath(QStringLiteral("pronunciation_overrides.tsv")));
    // Comes last, so it receives the sources with everything above already loaded and sorted.
    loadDeliverySources(dataFolder, sources);
    return sources;
}

} // namespace content
