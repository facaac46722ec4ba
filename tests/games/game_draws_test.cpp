// The games' random draws at both ends of the random range (0 and just below 1): the Hangman and X-Word
// secret words come from the first and the last usable word, never from an unusable one; the centre of the
// "RazeDiverer" board gets the vowel of each fifth of the range; and "Náhodně" of "Zuvu'd er o Rizo?"
// takes only a word of 7 or more characters without a blank, a comma or an apostrophe.
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_scrable.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"
#include "support/scripted_game_windows.h"

namespace {

// Just below 1, as far as a random value reaches.
constexpr double kSkoroJedna = 0.9999999;

class GameDraws : public enginetest::EngineFixture {
protected:
    // The test's words: only the middle three can be a secret word of either game.
    void slova() {
        pridej(1, QStringLiteral("ice cream"));
        pridej(2, QStringLiteral("cat"));
        pridej(3, QStringLiteral("dog"));
        pridej(4, QStringLiteral("bird"));
        pridej(5, QStringLiteral("don't"));
    }
    testsupport::ScriptedOknaHer herni;
    games::ScopedOknaHer m_herni{herni};
};

TEST_F(GameDraws, TheSecretWordsComeFromTheFirstAndTheLastUsableWord) {
    slova();
    const std::pair<double, const char*> konce[] = {{0.0, "cat"}, {kSkoroJedna, "bird"}};
    for (const auto& [r, slovo] : konce) {
        SCOPED_TRACE(r);
        nahoda({r});
        games::C_otazkovac otazkovac;
        games::c_Hry_skupiny_slovicek bezSkupin{QString()};
        games::c_hry_obesenec obesenec{otazkovac, bezSkupin};
        obesenec.setKolekce(&zk.Kolekce_slovicek());
        for (int i = 0; i < zk.Count(); ++i)
            zk.Item(i)->SetPouzitoVeHre(false);
        ASSERT_TRUE(obesenec.GenerujDalsiSlovicko());
        EXPECT_EQ(obesenec.Slovicko()->Anglicky(), QString::fromLatin1(slovo)) << "Hangman";

        games::c_hry_Krizovka krizovka;
        krizovka.setZkouseni(&zk);
        ASSERT_TRUE(krizovka.NovaKrizovka());
        ASSERT_NE(krizovka.Tajenka(), nullptr);
        EXPECT_EQ(krizovka.Tajenka()->Anglicky(), QString::fromLatin1(slovo)) << "X-Word";
    }
}

// k = Int(r × 5) gives "A" for 0, "E" for 1, "U" for 2, "I" for 3 and "O" for 4.
TEST_F(GameDraws, TheCentreOfTheBoardGetsTheVowelOfEachFifthOfTheRange) {
    const std::pair<double, const char*> pripady[] = {{0.0, "A"}, {0.19, "A"},       {0.2, "E"},
                                                      {0.4, "U"}, {0.6, "I"},        {0.79, "I"},
                                                      {0.8, "O"}, {kSkoroJedna, "O"}};
    for (const auto& [r, samohlaska] : pripady) {
        SCOPED_TRACE(r);
        platform::FixedRandom nahodne({r});
        games::C_hry_scrable hra{nahodne, [](const QString&) { return true; }};
        hra.setPocetPismen(7);
        hra.NastavPocetHracu(1);
        hra.Spustit();
        EXPECT_EQ(hra.ZobrazPismenko(6, 6), QString::fromLatin1(samohlaska));
        EXPECT_EQ(hra.ZobrazPismenkaHrace(0).size(), 7);
    }
}

TEST_F(GameDraws, NahodneTakesOnlyAWordOfSevenOrMoreWithoutABlankACommaOrAnApostrophe) {
    // Every stored word is replaced: the refused texts and one that may be drawn.
    const char* odmitnute[] = {"ice cream", "o'clocks", "abc,defg", "sixsix"};
    const char* pripustne[] = {"seventy", "well-being-of-all"};
    for (const char* pripustny : pripustne) {
        SCOPED_TRACE(pripustny);
        db().execute(QStringLiteral("DELETE FROM slovnik"));
        QStringList texty;
        for (const char* text : odmitnute)
            texty << QString::fromLatin1(text);
        texty << QString::fromLatin1(pripustny);
        for (int idw = 1; idw <= texty.size(); ++idw)
            db().insertRow(QStringLiteral("slovnik"),
                           {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk",
                            "obsahujeobrazek", "obsahujezvuk", "uroven", "druh", "forma", "anglictina"},
                           {idw, idw, 0, texty[idw - 1], QStringLiteral("x"), QStringLiteral("<none>"),
                            QStringLiteral("<none>"), platform::db::Value::boolean(false),
                            platform::db::Value::boolean(false), 1, 1, 0, 0});
        for (const double r : {0.0, 0.5, kSkoroJedna}) {
            nahoda({r});
            EXPECT_EQ(games::c_hry_cojevkrabici::NahodneSlovo(), QString::fromLatin1(pripustny)) << r;
        }
    }
}

} // namespace
