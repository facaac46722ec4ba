// A small database made by the schema routine in a temporary folder: two users (Petr with settings of his
// own, Jana with the defaults), shipped rows and users' own copies, a removed lesson membership, words
// without statistics, "Dog"/"dog" and "KŮŇ"/"kůň", and lesson groups: Petr's "Oblíbené" (the animals and
// his own lesson) and "Čísla" (the animals), Jana's "Oblíbené" (the food).
// Word and lesson tests extend it with rows of their own.
#pragma once

#include "core/c_user.h"
#include "platform/database/connection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

namespace testsupport {

namespace fixture {
inline constexpr int kPetr = 1; // user with own copies, removals and answers
inline constexpr int kJana = 2; // user with one own copy and a deleted lesson
// Shipped words (user 0).
inline constexpr int kDog = 1, kCat = 2, kHorse = 3, kTea = 4, kSugar = 5, kHouse = 6, kGo = 7;
// Petr's own word "Dog" beside the shipped "dog".
inline constexpr int kPetrsDog = 1000000;
// Lessons: two shipped, one of Petr's own.
inline constexpr int kAnimals = 100, kFood = 101, kPetrsLesson = 2050000000;
inline constexpr int kPresetTest = 1;
// Words that fillWordCases adds: levels 0 to 7 and -1, parts of speech, media flags, a vulgar word,
// Czech meanings around "pes", and answers of both users on known days.
inline constexpr int kStop = 20, kHope = 21, kStudy = 22, kPuppy = 23, kMutt = 24, kHound = 25, kCanine = 26,
                     kPessimist = 27, kDamn = 28, kOx = 29;
// Lessons that fillLessonCases adds, with their words from kFirstCaseWord on: ten words of level weight 2,
// four of them practised by Petr at 80 %; and 400 words, all practised by Petr at 90 %.
inline constexpr int kTenWords = 102, kBigLesson = 103;
inline constexpr int kFirstCaseWord = 3000;
// The day the word cases are seen from: 12 December 2026.
inline constexpr int kDnes = 2026 * 372 + 12 * 31 + 12;
} // namespace fixture

class FixtureDatabase {
public:
    FixtureDatabase();
    // Puts back the program-wide user's settings of before the login: the slots a login keeps (the last
    // update's day among them) would otherwise carry this database's values into the next test's.
    ~FixtureDatabase();
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;
    QString folder() const { return m_dir.path(); }
    QString path() const;
    platform::db::Connection& db() { return m_db; }
    // Makes this database the program's (program folder, DB_Init's connection and storage objects) and
    // logs the user into the program-wide C_User, as start-up does.
    void logInProgramUser(int16_t userId);

private:
    QTemporaryDir m_dir;
    platform::db::Connection m_db;
    std::optional<C_User::Vlastnosti> m_nastaveniPredtim;
};

// The stored text of a user's setting row; empty when there is none.
QString storedSetting(platform::db::Connection& db, int user, int promena);

// The answer rows of a test run (its idz) after the first `od` of them, in the order written, each as
// "idw|odpoved|spravne" (spravne -1 or 0).
QStringList answerRows(platform::db::Connection& db, int32_t idz, int od = 0);

// Fills a database that has the schema and no rows with the fixture's rows.
void fillFixture(platform::db::Connection& db);
// Adds the rows of the word query's cases to a filled fixture.
void fillWordCases(platform::db::Connection& db);
// Adds the lessons of the lesson list's figures to a filled fixture.
void fillLessonCases(platform::db::Connection& db);

} // namespace testsupport
