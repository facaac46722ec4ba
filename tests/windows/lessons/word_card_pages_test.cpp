// The word card's pages as its user reads them: each memory kind in its own row with its own figures, the
// wrong forms most frequent first with texts that look like markup or quotes shown as typed, and each row
// of the page list showing its own page.
#include "lesson_windows_fixture.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/stat_text.h"
#include "windows/lessons/frm_slovicko_karta.h"

namespace {

using namespace testsupport;
using windows::frmSlovickoKarta;

class WordCardPages : public LessonWindowsFixture {
protected:
    void pamet(int typ, int pocet, int spravne) {
        fixture.db().insertRow(
            QStringLiteral("slovnik_ltm"),
            {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
            {fixture::kHouse, fixture::kPetr, typ, 5, fixture::kDnes, fixture::kDnes, pocet, spravne, 50.0});
    }
    void odpoved(const QString& text, bool spravne, int user = fixture::kPetr) {
        fixture.db().insertRow(
            QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
            {fixture::kHouse, 1, user, text, fixture::kDnes, platform::db::Value::boolean(spravne)});
    }
    // Opens the house's card and runs the action on it.
    void karta(std::function<void(frmSlovickoKarta&)> akce) {
        auto seznam = nactiSlova(QString::number(fixture::kHouse));
        ASSERT_EQ(seznam->Count(), 1);
        bool otevreno = false;
        naOkne<frmSlovickoKarta>([&](frmSlovickoKarta& k) {
            otevreno = true;
            akce(k);
            k.reject();
        });
        seznam->Item(0)->Karta();
        EXPECT_TRUE(otevreno);
    }
    static QStringList radky(const controls::StatText& t) {
        QStringList r;
        for (int i = 1; i < t.pocet(); ++i)
            r << t.Polozka1(i) + t.Polozka2(i);
        return r;
    }
};

TEST_F(WordCardPages, EachMemoryKindHasItsOwnRowAndFigures) {
    // Kind k asked a different number of times with a different success.
    const int pocty[][2] = {{4, 1}, {8, 6}, {10, 5}, {20, 3}, {3, 3}};
    for (int k = 1; k <= 5; ++k)
        pamet(k, pocty[k - 1][0], pocty[k - 1][1]);
    karta([](frmSlovickoKarta& k) {
        ASSERT_EQ(k.lstPameti().pocet(), 6);
        EXPECT_TRUE(k.lstPameti().Polozka1(0).isEmpty());
        EXPECT_EQ(radky(k.lstPameti()), (QStringList{"zvuk: 4x 25%", "pravopis: 8x 75%", "význam: 10x 50%",
                                                     "překlad: 20x 15%", "nepravidelné tvary: 3x 100%"}));
    });
}

// The wrong answers, most frequent first and in the order first given among equals; right and empty
// answers and another user's are not wrong forms of this user.
TEST_F(WordCardPages, WrongFormsAreListedMostFrequentFirstAsTyped) {
    const std::pair<const char*, int> spatne[] = {
        {"h&use", 1}, {"<b>hous</b>", 3}, {"hou;se", 2}, {"\"house\"", 2}, {"dům's", 1}};
    for (const auto& [text, kolikrat] : spatne)
        for (int i = 0; i < kolikrat; ++i)
            odpoved(QString::fromUtf8(text), false);
    odpoved(QStringLiteral("house"), true);
    odpoved(QString(), false);
    odpoved(QStringLiteral("jiný"), false, fixture::kJana);
    karta([](frmSlovickoKarta& k) {
        EXPECT_EQ(k.radky(), (QStringList{"info", "stat", "pameti", "preklepy", "note"}));
        EXPECT_EQ(radky(k.lstPreklepy()), (QStringList{"<b>hous</b>: 3x", "hou;se: 2x", "\"house\": 2x",
                                                       "h&use: 1x", QStringLiteral("dům's: 1x")}));
    });
}

TEST_F(WordCardPages, EachRowOfThePageListShowsItsOwnPage) {
    odpoved(QStringLiteral("hous"), false);
    fixture.db().insertRow(
        QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk", "user"},
        {fixture::kHouse, QStringLiteral("houses"), 3, QString(), QStringLiteral("<none>"), 0});
    karta([](frmSlovickoKarta& k) {
        EXPECT_EQ(k.viditelnaStranka(), QStringLiteral("info"));
        const QStringList radky = k.radky();
        ASSERT_EQ(radky, (QStringList{"info", "tvary", "stat", "pameti", "preklepy", "note"}));
        // Backwards, so that no page is the one shown before its row.
        for (auto radek = radky.rbegin(); radek != radky.rend(); ++radek) {
            Q_EMIT k.OptionSetting1().Click(*radek);
            EXPECT_EQ(k.viditelnaStranka(), *radek);
        }
    });
}

} // namespace
