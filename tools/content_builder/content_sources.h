// The hand-reviewed content sources of data/, read into memory and checked against each other: words,
// irregular forms, lessons with their words, example sentences, test types, hangman groups, game records,
// word pictures, and the optional blocklist and pronunciation overrides.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

namespace content {

class TsvTable;

// Shipped word ids are below this, because the word update handles them as 16-bit numbers.
inline constexpr int kShippedWordIdLimit = 32768;
// Ids of the lessons written in data/ are below this; the builder's lessons by level take ids from here,
// far below 2050000000 where the users' own lessons begin.
inline constexpr int kLevelLessonIds = 1000000;

struct Word {
    int id = 0;
    QString english;
    int partOfSpeech = 0;
    int level = 0;
    int forma = 0;
    int variety = 0;
    QString czech;
};

struct Form {
    int wordId = 0;
    int typ = 0;
    QString text;
};

struct Lesson {
    int id = 0;
    QString title;
    QString description;
    std::vector<int> wordIds; // in the order the lesson lists them
    // The emoji of the lesson's topic, which its title page shows when none of its words has a picture.
    QString emblem;
};

struct Sentence {
    int wordId = 0;
    QString english;
    QString czech;
};

// A word of the registry of generated words: its id and English text; the rest comes from the packages.
struct RegisteredWord {
    int id = 0;
    QString english;
    // The Czech meanings when reviewed by hand; empty when they are ranked from the dictionary.
    QString czech;
};

// A pronunciation written by hand for a word (typ 0) or an irregular form (its typ): the transcription
// in code letters, and what the recordings say in place of the written text ("red" for the past tense
// "read"). An empty field keeps what the builder makes.
struct PronunciationOverride {
    QString transcription;
    QString spoken;
};
using PronunciationKey = std::pair<QString, int>;

// A preset test type: its name, description and settings, by column name in the file's order.
struct TestType {
    QString name;
    QString description;
    std::vector<std::pair<QString, int>> settings;
};

// A hangman word group of game.dat.
struct GameGroup {
    QString name;
    std::vector<int> wordIds;
};

// A delivered game record: a word ladder (table "rekordyPromeny", with a target) or a long word
// ("rekordyKrabice").
struct GameRecord {
    QString table;
    QString word;
    QString target;
    int record = 0;
    QString holder;
};

struct Sources {
    std::vector<Word> words; // sorted by id
    // The words beyond the hand-reviewed ones, whose meanings come from ranked dictionary candidates.
    std::vector<RegisteredWord> extraWords;
    std::vector<Form> forms;
    std::vector<Lesson> lessons;
    std::vector<Sentence> sentences;
    // English words that never enter the English word list (lower case).
    QSet<QString> blocklist;
    // Pronunciations written by hand, by English text and form type.
    QHash<PronunciationKey, PronunciationOverride> pronunciationOverrides;
    std::vector<TestType> testTypes;
    std::vector<GameGroup> gameGroups;
    std::vector<GameRecord> gameRecords;
    // The emoji that shows a word, as text, by word id.
    QHash<int, QString> pictures;
    // The lessons offered for the picture test.
    std::vector<int> pictureLessons;
    // The explanations reviewed by hand, by the id of a hand-reviewed or registered word: a definition of
    // one of the word's WordNet senses, or empty for none.
    QHash<int, QString> reviewedSenses;

    // What the recordings of a text say.
    QString spokenText(const QString& english, int typ) const;

    const Word* findWord(int id) const;
};

// Ids of generated words start here; the hand-reviewed words keep the ids below.
inline constexpr int kFirstExtraWordId = 10001;

// The word id in the row's "word_id" cell; an id of no word is a fault of the file.
int existingWordId(const TsvTable& table, int row, const Sources& sources);

// Reads the test types, hangman groups, game records and word pictures (delivery_sources.cpp); the words
// and lessons must be read before.
void loadDeliverySources(const QString& dataFolder, Sources& sources);

// Reads every source of the folder; a missing optional file (generated words, their reviewed meanings,
// blocklist, overrides) counts as empty.
Sources loadSources(const QString& dataFolder);

} // namespace content
