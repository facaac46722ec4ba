/*
 * Builds the test database and, on request, makes it the program's own. The constructor creates
 * the schema and fillFixture puts in the rows shared by all tests; fillWordCases and
 * fillLessonCases then add theirs under numbers of their own. Each fill works in one transaction:
 * rows go in through the small insert helpers or lambdas, the words of the meanings are refreshed
 * once all words are there, and the commit comes last. User 0 marks shipped or shared rows; a
 * user's copy repeats the shipped number under the user's own. A login keeps the earlier
 * program-wide settings until the destructor returns them.
 */
#include "support/fixture_database.h"

#include "core/c_user.h"
#include "core/database_schema.h"
#include "core/db_init.h"
#include "core/slova_popisu.h"
#include "platform/database/transaction.h"
#include "platform/program_folder.h"

#include <QDir>

namespace testsupport {
using namespace fixture;
using platform::db::Value;

namespace {

const QString kNone = QStringLiteral("<none>");

// A user's row carries its own number in idw_puvodni as well, a shipped one 0: "cat" is stored as
// (2, 0, user 0) and as (2, 2, user 1). Passing Value() as urevenNorm stores Null, the state of a
// word without a level weight.
void word(platform::db::Connection& db, int idw, int user, const QString& slovo, const QString& popis,
          Value urevenNorm = 1) {
    db.insertRow(QStringLiteral("slovnik"),
                 {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "obsahujeobrazek",
                  "obsahujezvuk", "uroven", "ureven_norm", "druh", "nepravidelne", "forma", "anglictina"},
                 {idw, user ? idw : 0, user, slovo, popis, kNone, kNone, Value::boolean(false),
                  Value::boolean(false), 1, urevenNorm, 1, Value::boolean(idw == kGo), 0, 0});
}

// A removal is a row too: with odebrat true the user's row cancels the shipped membership, which
// itself stays for everyone else.
void membership(platform::db::Connection& db, int idc, int idw, int user, bool odebrat) {
    db.insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                 {idc, idw, user, Value::boolean(odebrat)});
}

// Unlike word(), link_puvodni repeats the link for shipped lessons too.
void lesson(platform::db::Connection& db, int link, int user, const QString& titulek,
            bool odstraneno = false) {
    db.insertRow(QStringLiteral("clanky"),
                 {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                 {link, link, user, titulek, QStringLiteral("Úvod: ") + titulek, QString(),
                  Value::boolean(odstraneno)});
}

// The setting's number is stored as text, so storedSetting has to turn it into text in the same
// way to find the row.
void setting(platform::db::Connection& db, int user, int promena, const QString& hodnota) {
    db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                 {user, QString::number(promena), hodnota});
}

} // namespace

// A row holding an empty text and a missing row give the same result, so a test cannot tell them
// apart by this.
QString storedSetting(platform::db::Connection& db, int user, int promena) {
    return db
        .scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = ?"),
                {user, QString::number(promena)})
        .toString();
}

// SQLite takes OFFSET only after a LIMIT, and -1 means no limit. On the plain fixture, run 0 gives
// "1|pes|-1" and "1|pec|0"; with od = 1 only the second is left.
QStringList answerRows(platform::db::Connection& db, int32_t idz, int od) {
    QStringList rows;
    for (platform::db::Cursor r = db.query(QStringLiteral("SELECT idw, odpoved, spravne FROM slovnik_statistika "
                                                          "WHERE idz = ? ORDER BY id LIMIT -1 OFFSET ?"),
                                           {idz, od});
         !r.eof(); r.moveNext())
        rows << r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString();
    return rows;
}

void fillFixture(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    setting(db, kPetr, 21, QStringLiteral("Petr"));
    setting(db, kPetr, 20, QString());
    setting(db, kJana, 21, QStringLiteral("Jana"));
    setting(db, kJana, 20, QStringLiteral("heslo"));
    setting(db, 0, 11, QStringLiteral("0"));
    // Petr's own settings differ from the defaults; Jana keeps every default. 46 is shared by all users.
    setting(db, kPetr, 0, QStringLiteral("False"));
    setting(db, kPetr, 17, QStringLiteral("3"));
    setting(db, kPetr, 18, QStringLiteral("60"));
    setting(db, kPetr, 19, QStringLiteral("2"));
    setting(db, 0, 46, QStringLiteral("120"));

    word(db, kDog, 0, QStringLiteral("dog"), QStringLiteral("pes"));
    word(db, kCat, 0, QStringLiteral("cat"), QStringLiteral("kočka"));
    word(db, kHorse, 0, QStringLiteral("horse"), QStringLiteral("kůň"));
    word(db, kTea, 0, QStringLiteral("tea"), QStringLiteral("čaj"));
    word(db, kSugar, 0, QStringLiteral("sugar"), QStringLiteral("cukr"));
    word(db, kHouse, 0, QStringLiteral("house"), QStringLiteral("dům"));
    word(db, kGo, 0, QStringLiteral("go"), QStringLiteral("jít"));
    // Own rows: saved words have no level weight until the next level pass.
    word(db, kCat, kPetr, QStringLiteral("cat"), QStringLiteral("kočka, kocour"), Value());
    // A word of its own number, not a copy: it differs from the shipped "dog" only by its capital
    // and has the same meaning, so Petr has two rows that match when case is ignored.
    word(db, kPetrsDog, kPetr, QStringLiteral("Dog"), QStringLiteral("pes"), Value());
    // Differs from the shipped meaning only in case, and in letters outside ASCII, which SQLite's
    // built-in case folding leaves alone.
    word(db, kHorse, kJana, QStringLiteral("horse"), QStringLiteral("KŮŇ"), Value());

    db.insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"},
                 {kDog, 0, QStringLiteral("The dog barks."), QStringLiteral("Pes štěká.")});
    db.insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"},
                 {kDog, kPetr, QStringLiteral("My dog's bed."), QStringLiteral("Pelíšek mého psa.")});
    // The two forms belong with the nepravidelne flag, which word() sets for kGo alone.
    for (const auto& [tvar, typ] : {std::pair{QStringLiteral("went"), 1}, {QStringLiteral("gone"), 2}})
        db.insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk", "popis"},
                     {kGo, tvar, typ, QString(), kNone, Value()});
    db.insertRow(QStringLiteral("poznamky"), {"idw", "user", "note", "ico"}, {kDog, kPetr, QString(), 0});

    // Petr answered "dog" twice; every other word has no statistics at all (Null in the joins).
    db.insertRow(QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                 {kDog, 0, kPetr, QStringLiteral("pes"), 2026 * 372 + 12 * 31 + 1, Value::boolean(true)});
    db.insertRow(QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                 {kDog, 0, kPetr, QStringLiteral("pec"), 2026 * 372 + 12 * 31 + 2, Value::boolean(false)});
    // Sums up the two answers above by hand: two given, one right, so 50 %, the last on 2 December
    // and the first on the 1st. A change to those answers has to be made here too.
    db.insertRow(QStringLiteral("slovnik_ltm"),
                 {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
                 {kDog, kPetr, 0, 7, 2026 * 372 + 12 * 31 + 2, 2026 * 372 + 12 * 31 + 1, 2, 1, 50.0});

    lesson(db, kAnimals, 0, QStringLiteral("Zvířata"));
    lesson(db, kFood, 0, QStringLiteral("Jídlo"));
    lesson(db, kAnimals, kPetr, QStringLiteral("Moje zvířata"));
    lesson(db, kPetrsLesson, kPetr, QStringLiteral("Moje lekce"));
    // Only Jana's copy is marked deleted; the shipped lesson keeps its row for the others.
    lesson(db, kFood, kJana, QStringLiteral("Jídlo"), true);
    for (int idw : {kDog, kCat, kHorse})
        membership(db, kAnimals, idw, 0, false);
    membership(db, kFood, kTea, 0, false);
    membership(db, kFood, kSugar, 0, false);
    membership(db, kAnimals, kHorse, kPetr, true); // Petr took the horse out of the animals
    // With the removal above, Petr's animals are dog, cat and house, while Jana's are still the
    // shipped dog, cat and horse.
    membership(db, kAnimals, kHouse, kPetr, false);
    membership(db, kPetrsLesson, kPetrsDog, kPetr, false);

    // A group has no row of its own: it is the rows sharing a user and a name, one for each
    // lesson. Petr's and Jana's groups of the same name are told apart by the user alone.
    db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                 {kPetr, kAnimals, QStringLiteral("Oblíbené")});
    db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                 {kPetr, kPetrsLesson, QStringLiteral("Oblíbené")});
    // Written after "Oblíbené" though Czech order puts it first; sorting by character code would
    // leave it last.
    db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                 {kPetr, kAnimals, QStringLiteral("Čísla")});
    db.insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                 {kJana, kFood, QStringLiteral("Oblíbené")});

    db.insertRow(QStringLiteral("zkouseni"),
                 {"idz_puvodni", "user", "nazev", "popis", "ocekavanaanglicky", "stm"},
                 {0, 0, QStringLiteral("Standardní"), Value(), Value::boolean(true), 20});
    // No idz is given for either row, so the database numbers them. The shipped row has to go in
    // first, into an empty table, for kPresetTest (1) to point at it.
    db.insertRow(QStringLiteral("zkouseni"),
                 {"idz_puvodni", "user", "nazev", "popis", "ocekavanaanglicky", "stm"},
                 {kPresetTest, kPetr, QStringLiteral("Standardní"), QStringLiteral("Moje"),
                  Value::boolean(false), 10});

    // Here the user column holds a name as text, not a user's number.
    db.insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"},
                 {QStringLiteral("HORSE"), 3, QStringLiteral("Tarvenix")});
    db.insertRow(QStringLiteral("rekordyPromeny"), {"slovoa", "slovob", "rekord", "jmeno"},
                 {QStringLiteral("DOG"), QStringLiteral("CAT"), 5, QStringLiteral("Tarvenix")});
    // The words of the meanings, as every writer of a delivered or user file stores them.
    core::obnovSlovaPopisu(db);
    transaction.commit();
}

void fillWordCases(platform::db::Connection& db) {
    // The texts are UTF-8 literals, hence fromUtf8 at the insert. Mind the order of the flags:
    // zvuk comes before obrazek here, but after it in the column list.
    struct Slovo {
        int idw;
        const char* slovo;
        const char* popis;
        int uroven;
        Value urevenNorm;
        int druh;
        bool zvuk;
        bool obrazek;
        int forma;
    };
    // From level 2 to 7 the weight doubles with each level: 2 for level 2, 4 for level 3, up to 64
    // for level 7. Level 0 has 99 and level -1 has Null. "pes" stands first, second, and as the
    // last word of a phrase, while "pesimista" merely begins with it.
    const Slovo slova[] = {
        {kStop, "stop", "zastavit", 2, 2.0, 5, true, false, 0},
        {kHope, "hope", "naděje", 3, 4.0, 1, false, true, 0},
        {kStudy, "study", "studovat", 4, 8.0, 5, true, true, 0},
        {kPuppy, "puppy", "pes, hafan", 2, 2.0, 1, false, false, 0},
        {kMutt, "mutt", "hafan, pes, čokl", 0, 99.0, 1, false, false, 0},
        {kHound, "hound", "velký pes", 5, 16.0, 1, false, false, 0},
        {kCanine, "canine", "psí", 6, 32.0, 2, false, false, 0},
        {kPessimist, "pessimist", "pesimista", 7, 64.0, 1, false, false, 0},
        {kDamn, "damn", "zatracený", 3, 4.0, 2, false, false, 5},
        {kOx, "ox", "vůl", -1, Value(), 1, false, false, 0},
    };
    platform::db::Transaction transaction(db);
    // Every word gets a picture name and a sound text, even where its flags are false: puppy has
    // "23.jpg" and no picture. Only the flags tell whether there is one.
    for (const Slovo& s : slova)
        db.insertRow(QStringLiteral("slovnik"),
                     {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "obsahujeobrazek",
                      "obsahujezvuk", "uroven", "ureven_norm", "druh", "nepravidelne", "forma", "anglictina"},
                     {s.idw, 0, 0, QString::fromUtf8(s.slovo), QString::fromUtf8(s.popis),
                      QStringLiteral("%1.jpg").arg(s.idw), QString::fromUtf8(s.slovo),
                      Value::boolean(s.obrazek), Value::boolean(s.zvuk), s.uroven, s.urevenNorm, s.druh,
                      Value::boolean(false), s.forma, 0});
    // Petr: stop three times ten days ago (once wrong), hope once right three days ago; Jana: study
    // yesterday.
    auto answer = [&](int idw, int user, int day, bool right, const char* text) {
        // Stored under run 1, which keeps these answers apart from the fixture's own in run 0.
        db.insertRow(QStringLiteral("slovnik_statistika"),
                     {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                     {idw, 1, user, QString::fromUtf8(text), day, Value::boolean(right)});
    };
    // Day numbers give each month 31 days, so subtraction counts real days only within a month.
    // kDnes is 754056, 12 December; less 10 it is 754046, 2 December. Going back more than 11 days
    // would leave December and no longer match the calendar.
    answer(kStop, kPetr, kDnes - 10, false, "stob");
    answer(kStop, kPetr, kDnes - 10, true, "stop");
    answer(kStop, kPetr, kDnes - 10, true, "stop");
    answer(kHope, kPetr, kDnes - 3, true, "hope");
    answer(kStudy, kJana, kDnes - 1, true, "study");
    // One day serves as both the last and the first, which holds because each of these words was
    // answered on a single day.
    auto memory = [&](int idw, int user, int ltm, int minp, int pocet, int spravne, double prumer) {
        db.insertRow(
            QStringLiteral("slovnik_ltm"),
            {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
            {idw, user, 0, ltm, minp, minp, pocet, spravne, prumer});
    };
    // Two right of three is 66.7 %, entered as 67; these figures have to follow the answers above.
    memory(kStop, kPetr, 4, kDnes - 10, 3, 2, 67.0);
    memory(kHope, kPetr, 7, kDnes - 3, 1, 1, 100.0);
    memory(kStudy, kJana, 7, kDnes - 1, 1, 1, 100.0);
    core::obnovSlovaPopisu(db);
    transaction.commit();
}

void fillLessonCases(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    // The average is set directly and does not follow from the counts, which always say one right
    // answer of one.
    auto practised = [&](int idw, double prumer) {
        db.insertRow(
            QStringLiteral("slovnik_ltm"),
            {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
            {idw, kPetr, 0, 7, kDnes, kDnes, 1, 1, prumer});
    };
    lesson(db, kTenWords, 0, QStringLiteral("Deset slov"));
    lesson(db, kBigLesson, 0, QStringLiteral("Velká lekce"));
    // Words 3000 to 3009 go to the ten-word lesson and 3010 to 3409 to the big one. Petr has
    // practised the first four at 80 % and the 400 at 90 %; the six between have no memory row, so
    // an average over practised words is 80, but 32 if the missing ones counted as 0.
    for (int i = 0; i < 410; ++i) {
        const int idw = kFirstCaseWord + i;
        const bool ten = i < 10;
        word(db, idw, 0, QStringLiteral("word%1").arg(i), QStringLiteral("slovo %1").arg(i), ten ? 2 : 1);
        membership(db, ten ? kTenWords : kBigLesson, idw, 0, false);
        if (i < 4)
            practised(idw, 80.0);
        else if (!ten)
            practised(idw, 90.0);
    }
    core::obnovSlovaPopisu(db);
    transaction.commit();
}

// The folder member is declared before the connection, so it exists when path() is used here, and
// on destruction the connection goes first, before the folder is deleted.
FixtureDatabase::FixtureDatabase() {
    core::createDatabase(m_db, path());
    fillFixture(m_db);
}

FixtureDatabase::~FixtureDatabase() {
    if (m_nastaveniPredtim)
        Uzivatel().obnovVlastnosti(*m_nastaveniPredtim);
}

// Settings are saved at the first login only: after logging in Petr and then Jana, the destructor
// still returns those from before Petr.
void FixtureDatabase::logInProgramUser(int16_t userId) {
    if (!m_nastaveniPredtim)
        m_nastaveniPredtim = Uzivatel().vlastnosti();
    // Opening takes no path and the login no database, so the folder has to be set first, then the
    // database opened, then the user logged in.
    platform::setProgramFolder(folder());
    DB_Init::OtevriDatabazi();
    Uzivatel().Login(userId);
}

QString FixtureDatabase::path() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("data.dat"));
}

} // namespace testsupport
