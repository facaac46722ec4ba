// The answer log and the long-term memory: the memory value after answers days apart, the recent success
// as a number, statistics and wrong answers read back into a word, the id of a new test run, and a whole
// answer under a Czech locale.
#include "core/db_init.h"
#include "support/english_locale.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"
#include "word_fixture.h"

#include <QLocale>
#include <clocale>
#include <cstdio>
#include <string>

namespace {
using namespace testsupport::fixture;
using wordtest::WordFixture;

// Word ids from here up belong to these tests. They must have no rows in the fixture, since the
// first answer is expected to bring the count to 1.
constexpr int kNove = 700;

class AnswerLog : public WordFixture {
protected:
    // One answer of kind 0 to a word on a day counted from the fixture's day.
    void odpovez(int idw, bool spravne, int dne, int32_t pamet = 0) {
        // The clock is set first because the stored day, and so the pause since the last answer,
        // comes from it.
        m_hodiny.set(wordtest::den(dne));
        C_slovicko s;
        s.SetID(QString::number(idw));
        CDB_Slovicko& store = DB_Init::Slovicko();
        store.SetSlovicko(&s);
        store.UlozStatistiku(spravne, 1, QString());
        store.SetSlovicko(&s);
        store.UlozLTM(spravne, pamet);
    }
    // Reads one column of the memory row for the word, the signed-in user and the kind. A test
    // that changes the user must do so before it answers and reads.
    platform::db::Value ltm(int idw, const char* sloupec, int32_t pamet = 0) {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM slovnik_ltm WHERE idw = ? AND user = ? AND pamettyp = ?")
                .arg(QString::fromLatin1(sloupec)),
            {idw, Uzivatel().GetId(), pamet});
    }
};

TEST_F(AnswerLog, TheFirstAnswerMakesARowOfSeven) {
    for (bool spravne : {true, false}) {
        const int idw = kNove + (spravne ? 1 : 2);
        odpovez(idw, spravne, 0);
        // A first answer gives 7 whether right or wrong; only the count of right answers tells the
        // two apart.
        EXPECT_EQ(ltm(idw, "ltm").toInt(), 7);
        EXPECT_EQ(ltm(idw, "pocet").toInt(), 1);
        EXPECT_EQ(ltm(idw, "spravne").toInt(), spravne ? 1 : 0);
        EXPECT_EQ(ltm(idw, "minp").toInt(), kDnes);
        EXPECT_EQ(ltm(idw, "prvnip").toInt(), kDnes);
    }
}

TEST_F(AnswerLog, TheMemoryValueGrowsWithPausesAndHalvesOnAMistake) {
    struct Pripad {
        const char* nazev;
        int zacatek;
        bool spravne;
        int dni;
        int potom;
    };
    // The right answers fit value × (1 + days / 7), with a ceiling of 200: 7 after 3 days gives
    // 10, 20 after 7 days gives 40, and 150 after 10 days would pass 364. A mistake halves the
    // value, and a half rounds to the even neighbour: 3.5 becomes 4 but 2.5 becomes 2.
    const Pripad pripady[] = {
        {"right after 3 days", 7, true, 3, 10},
        {"right the next day", 7, true, 1, 8},
        {"right the same day", 7, true, 0, 7},
        {"right after 10 days, at most 200", 150, true, 10, 200},
        {"right after a week doubles", 20, true, 7, 40},
        {"wrong: 3.5 to even", 7, false, 2, 4},
        {"wrong: 2.5 to even", 5, false, 2, 2},
        {"wrong from 1", 1, false, 2, 0},
        {"0 stays 0", 0, true, 30, 0},
    };
    int idw = kNove;
    for (const Pripad& p : pripady) {
        // Each case takes its own word, 701 to 709, so the rows never mix.
        ++idw;
        // The row is written directly with today as its last day, so p.dni is exactly the pause.
        // Its 4 answers with 2 right explain the 5 and the 3 or 2 expected below.
        db().insertRow(
            QStringLiteral("slovnik_ltm"),
            {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
            {idw, kPetr, 0, p.zacatek, kDnes, kDnes, 4, 2, 50.0});
        odpovez(idw, p.spravne, p.dni);
        EXPECT_EQ(ltm(idw, "ltm").toInt(), p.potom) << p.nazev;
        EXPECT_EQ(ltm(idw, "pocet").toInt(), 5) << p.nazev;
        EXPECT_EQ(ltm(idw, "spravne").toInt(), p.spravne ? 3 : 2) << p.nazev;
        EXPECT_EQ(ltm(idw, "minp").toInt(), kDnes + p.dni) << p.nazev;
    }
}

TEST_F(AnswerLog, TheRecentSuccessIsANumberOverTheLastAnswers) {
    prihlas(kJana); // the last 4 answers
    odpovez(kNove, false, 0);
    for (bool spravne : {true, false, true})
        odpovez(kNove, spravne, 0);
    // The answers are now wrong, right, wrong, right, right. The last four hold three right ones,
    // 75 percent; without this update the row of kind 0 would still show 50 from the four before.
    odpovez(kNove, true, 0, 2); // another kind still updates the row of kind 0
    const platform::db::Value prumer = ltm(kNove, "prumerposlednich");
    EXPECT_TRUE(prumer.isReal() || prumer.isInteger());
    EXPECT_DOUBLE_EQ(prumer.toDouble(), 75);
    // The row of kind 2, made by that one right answer, does not receive the recent success.
    EXPECT_DOUBLE_EQ(ltm(kNove, "prumerposlednich", 2).toDouble(), 0);
}

// The C library's locale for the life of the object; the one before it comes back at the end.
class LocaleKnihovny {
public:
    // The old name is copied into a string before the locale changes, because the pointer
    // setlocale returns may not survive the next call. Members are initialised in the order they
    // are declared, so m_predtim must stay declared before m_nastaveno.
    explicit LocaleKnihovny(const char* nazev)
        : m_predtim(std::setlocale(LC_ALL, nullptr)), m_nastaveno(std::setlocale(LC_ALL, nazev) != nullptr) {}
    ~LocaleKnihovny() { std::setlocale(LC_ALL, m_predtim.c_str()); }
    // A copy would set the old locale back when it is destroyed, while the first object is still
    // in use.
    LocaleKnihovny(const LocaleKnihovny&) = delete;
    LocaleKnihovny& operator=(const LocaleKnihovny&) = delete;
    bool nastaveno() const { return m_nastaveno; }

private:
    const std::string m_predtim;
    const bool m_nastaveno;
};

TEST_F(AnswerLog, ACzechLocaleLeavesNoNumberAsText) {
    {
        const LocaleKnihovny cesky("cs_CZ.UTF-8");
        ASSERT_TRUE(cesky.nastaveno()) << "scripts/deps.sh makes the Czech locale";
        char cislo[16];
        std::snprintf(cislo, sizeof cislo, "%.2f", 66.67);
        // Proves that the C library really writes a decimal comma now; otherwise the test could
        // pass without trying anything.
        ASSERT_STREQ(cislo, "66,67");
        // Qt keeps a locale separate from the C library's, so both are switched. The enclosing
        // block ends both before the results are read.
        const testsupport::ProstrediSystemu ceskeQt(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        wordtest::Zkouseni z;
        z.zvuk = true;
        z.vysvetleni = true;
        C_slovicko s;
        s.SetID(QString::number(kTea));
        // Two right answers out of three give 66.6667, a number with decimals, which a comma would
        // turn into text in the database.
        for (bool spravne : {true, true, false})
            s.HodnoceniSlovicka(spravne, z, QStringLiteral("čaj"));
        DB_Init::Slovicko().VypocitejPrumerVsech();
    }
    // SQLite keeps a type with each value, and typeof shows a number that was stored as text even
    // where reading it as a number would hide this.
    EXPECT_EQ(db()
                  .scalar(QStringLiteral(
                      "SELECT count(*) FROM slovnik_ltm WHERE typeof(ltm) = 'text' OR typeof(minp) = 'text' "
                      "OR typeof(pocet) = 'text' OR typeof(spravne) = 'text' OR "
                      "typeof(prumerposlednich) = 'text'"))
                  .toInt(),
              0);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT count(*) FROM slovnik_statistika WHERE typeof(idz) = 'text' OR "
                                   "typeof(MinCas) = 'text' OR typeof(spravne) = 'text'"))
            .toInt(),
        0);
    EXPECT_NEAR(ltm(kTea, "prumerposlednich").toDouble(), 66.6667, 0.001);
}

TEST_F(AnswerLog, StatisticsOfEveryKindAreReadBack) {
    odpovez(kNove, true, 0, 0);
    odpovez(kNove, false, 0, 0);
    odpovez(kNove, true, 0, 0);
    odpovez(kNove, true, 0, 3);
    C_slovicko s;
    s.SetID(QString::number(kNove));
    // Kind 4 gets a value but no row, to show that reading back leaves such kinds alone.
    s.SetLTM(4, 99);
    s.NactiStatistiku();
    EXPECT_EQ(s.CountUsage(0), 3);
    // Two right out of three is 66.67, rounded to 67. The later answer of kind 3 does not count
    // here, or the result would be 75.
    EXPECT_EQ(s.AVGUsage(0), 67);
    EXPECT_EQ(s.LTM(0), 4) << "halved by the wrong answer, kept by the right ones that day";
    EXPECT_EQ(s.CountUsage(3), 1);
    EXPECT_EQ(s.AVGUsage(3), 100);
    EXPECT_EQ(s.LTM(4), 99) << "a kind without a row keeps its value";
}

TEST_F(AnswerLog, WrongAnswersMostFrequentFirstAtMostEleven) {
    auto zapis = [&](const QString& odpoved, bool spravne, int kolikrat) {
        for (int i = 0; i < kolikrat; ++i)
            db().insertRow(QStringLiteral("slovnik_statistika"),
                           {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                           {kNove, 1, kPetr, odpoved, kDnes, platform::db::Value::boolean(spravne)});
    };
    zapis(QStringLiteral("hauz"), false, 1);
    zapis(QStringLiteral("hous"), false, 3);
    // The right answer is the most frequent with 5 and the empty one follows with 4, yet neither
    // may appear in the list of wrong answers.
    zapis(QStringLiteral("house"), true, 5);
    zapis(QString(), false, 4);
    C_slovicko s;
    s.SetID(QString::number(kNove));
    // Nothing has loaded the list explicitly; asking for the first entry is enough.
    EXPECT_EQ(s.PreklepyStr(0), "hous");
    EXPECT_EQ(s.PreklepyPocet(0), 3);
    EXPECT_EQ(s.PreklepyStr(1), "hauz");
    EXPECT_EQ(s.PreklepyPocet(1), 1);
    EXPECT_EQ(s.PreklepyPocet(2), 0);
    EXPECT_EQ(s.PreklepyPocet(11), 0);
    for (int i = 0; i < 12; ++i)
        zapis(QStringLiteral("x%1").arg(i), false, 1);
    // The list read above is kept in the word, so the new rows show only after this call.
    s.NactiPreklepy();
    // Position 0 is hous and 1 is hauz, then x0 starts at 2, so x8 stands at 10, the eleventh and
    // last place. Equal counts are expected in the order they were written; by alphabet x10 would
    // come before x2.
    EXPECT_EQ(s.PreklepyStr(10), "x8");
    EXPECT_EQ(s.PreklepyStr(11), "");
}

TEST_F(AnswerLog, ANewTestRunTakesTheNextId) {
    CDB_Slovicko& store = DB_Init::Slovicko();
    EXPECT_EQ(store.IdNovehoZkouseni(), 2);
    db().execute(QStringLiteral("UPDATE slovnik_statistika SET idz = 41 WHERE rowid = 1"));
    // The next id is one above the highest stored, here 41, and not the number of runs.
    EXPECT_EQ(store.IdNovehoZkouseni(), 42);
    db().execute(QStringLiteral("UPDATE slovnik_statistika SET idz = 32767 WHERE rowid = 1"));
    // The id goes on past 32767, the largest signed 16-bit number, without overflowing.
    EXPECT_EQ(store.IdNovehoZkouseni(), 32768);
    db().execute(QStringLiteral("DELETE FROM slovnik_statistika"));
    // With no rows there is no highest id, and numbering starts at 0, not 1.
    EXPECT_EQ(store.IdNovehoZkouseni(), 0);
}

} // namespace
