/*
 * Plays whole turns of the word game without windows: letters are laid on the board, Vyhodnot
 * finds, checks and scores the words, and PripravDalsi closes the turn, takes back rejected
 * letters and fills the rack. The results of a turn are read between those two calls. Several
 * tests also follow the letters through bag, racks and board, where the total must not change. The
 * points table and the countdown are tested on their own.
 */
#include "support/scrable_fixture.h"

namespace {

using games::C_hry_scrable;
using testsupport::ScrableFixture;
using Mista = std::vector<std::pair<int, int>>;

// TOE is listed so that its rejection in the crossing cases comes from the word it crosses and not
// from the dictionary. XAQ, EQ and QE are left out to serve as the wrong words.
const QSet<QString> kSlovnik{QStringLiteral("CAT"),  QStringLiteral("CATS"), QStringLiteral("OX"),
                             QStringLiteral("TAN"),  QStringLiteral("TOE"),  QStringLiteral("PAT")};

struct Pripad {
    const char* nazev;
    QString pismena;
    // Column and row of each letter, in the order of pismena. The row grows downwards, so {5, 5}
    // and {5, 6} stand one above the other.
    Mista mista;
    // Vertical words come before horizontal ones, as in TAN, EQ, TOE.
    QStringList slova;      // the word list, in order
    QList<bool> prijata;    // whether each counts
    int16_t body;
    // Kept apart from the number of words, because a word that crosses a wrong one can be rejected
    // unasked: OX and XAQ are two words but one look-up.
    int hledani;            // dictionary look-ups
    // Letters come back column by column from the left, and downwards within a column, which gives
    // TOQE in the case where Q lies above E.
    QString naStojanu;      // the rack after the turn is closed (before the refill of one player is seen)
};

class Vyhodnoceni : public ScrableFixture, public ::testing::WithParamInterface<Pripad> {};

TEST_P(Vyhodnoceni, FindsChecksAndScoresTheWords) {
    const Pripad& p = GetParam();
    spust(7, 1, kSlovnik);
    // The centre square holds an A before the first turn, and the cases build their words through
    // it.
    ASSERT_EQ(hra.ZobrazPismenko(6, 6), QStringLiteral("A"));
    poloz(p.pismena, p.mista);
    hra.Vyhodnot();
    QStringList slova;
    QList<bool> prijata;
    for (int i = 0; i < hra.VypisSlovPocet(); ++i) {
        slova << hra.VypisSlovSlovo(i);
        prijata << hra.VypisSlovSpravne(i);
    }
    EXPECT_EQ(slova, p.slova);
    EXPECT_EQ(prijata, p.prijata);
    EXPECT_EQ(hra.ScoreTahu(), p.body);
    // This is the first turn, so the player's total must equal the points of the turn.
    EXPECT_EQ(hra.ZobrazScoreAktualnihoHrace(), p.body);
    EXPECT_EQ(hledana.size(), p.hledani) << hledana.join(u',').toStdString();
    // Emptying the rack before the turn is closed leaves only the returned letters to be seen on
    // it.
    hra.PodvodSPismenky(QString());
    hra.setPocetPismen(0); // no refill: the rack shows what came back
    hra.PripravDalsi();
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), p.naStojanu);
}

INSTANTIATE_TEST_SUITE_P(
    Tahy, Vyhodnoceni,
    ::testing::Values(
        Pripad{"CatAcrossTheCentre", "CT", {{5, 6}, {7, 6}}, {"CAT"}, {true}, 3, 2, ""},
        Pripad{"CatAwayFromTheCentre", "CAT", {{1, 2}, {2, 2}, {3, 2}}, {"CAT"}, {false}, 0, 2, "CAT"},
        // XAQ across the centre is wrong; the vertical OX through its X is recorded wrong unasked.
        Pripad{"CrossingAWrongWord", "XQO", {{5, 6}, {7, 6}, {5, 5}}, {"OX", "XAQ"}, {false, false}, 0, 1,
               "OXQ"},
        // TOE crosses the accepted TAN at TAN's first square and the wrong EQ: TAN still counts, its T
        // goes back.
        Pripad{"CrossingAboveTheLink",
               "TNOEQ",
               {{6, 5}, {6, 7}, {7, 5}, {8, 5}, {8, 6}},
               {"TAN", "EQ", "TOE"},
               {true, false, false},
               3,
               3,
               "TOEQ"},
        // TOE crosses PAT at PAT's last square: PAT no longer counts, though its P stays linked.
        Pripad{"CrossingAtTheLastSquare",
               "PTOQE",
               {{6, 5}, {6, 7}, {7, 7}, {8, 6}, {8, 7}},
               {"PAT", "QE", "TOE"},
               {false, false, false},
               0,
               3,
               "TOQE"},
        Pripad{"NoNewLetter", "", {}, {}, {}, 0, 0, ""}),
    [](const ::testing::TestParamInfo<Pripad>& info) { return std::string(info.param.nazev); });

TEST_F(ScrableFixture, ExtendingAFixedWordScoresTheWholeRun) {
    spust(7, 1, kSlovnik);
    poloz(QStringLiteral("CT"), {{5, 6}, {7, 6}});
    hra.Vyhodnot();
    hra.PripravDalsi();
    // Closing the turn fixes the accepted letters on their squares, so the next turn has a word to
    // extend.
    ASSERT_TRUE(hra.JeVyhodnoceny(5, 6));
    poloz(QStringLiteral("S"), {{8, 6}});
    hra.Vyhodnot();
    ASSERT_EQ(hra.VypisSlovPocet(), 1);
    EXPECT_EQ(hra.VypisSlovSlovo(0), QStringLiteral("CATS"));
    // The run counts as a whole, four letters for 4 points, although only S is new. With the 3 for
    // CAT the total is 7.
    EXPECT_EQ(hra.ScoreTahu(), 4);
    EXPECT_EQ(hra.ZobrazScoreAktualnihoHrace(), 7);
}

TEST(ScrableBody, GrowWithTheLength) {
    // Up to four letters a word is worth its length. From the fifth on each letter adds one point
    // more than the one before: 2, 3, 4 and so on, which leads from 13 at seven letters to 58 at
    // thirteen.
    const std::vector<std::pair<int, int>> body{{2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 9}, {7, 13}, {13, 58}};
    for (const auto& [delka, ocekavane] : body)
        EXPECT_EQ(C_hry_scrable::BodyZaDelku(delka), ocekavane) << delka;
}

TEST_F(ScrableFixture, TwoPlayersDrawTheirRacksOnTheirOwnTurns) {
    spust(7, 2, kSlovnik);
    // The bag starts with 101 letters and only the first player has drawn 7.
    EXPECT_EQ(hra.Zasobnik().size(), 94);
    EXPECT_EQ(hra.ZobrazPismenkaHrace(0).size(), 7);
    EXPECT_TRUE(hra.ZobrazPismenkaHrace(1).isEmpty());
    EXPECT_TRUE(hra.JeVyhodnoceny(6, 6));
    EXPECT_EQ(okna.desek, 1);
    EXPECT_EQ(okna.naTahu, QStringList{QStringLiteral("Petr")});
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());

    // Lay two letters of the rack, take one back, evaluate and pass on: the letters still add up.
    const QString stojan = hra.ZobrazPismenkaAktualnihoHrace();
    // Whatever letter is drawn, together with the A in the centre it forms no word of the list, so
    // it returns to the rack when the turn closes.
    ASSERT_TRUE(hra.ZapisPismenko(stojan.mid(0, 1), 5, 6));
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
    ASSERT_TRUE(hra.ZapisPismenko(stojan.mid(1, 1), 7, 6));
    ASSERT_TRUE(hra.ZapisPismenko(QString(), 7, 6));
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
    hra.Vyhodnot();
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
    hra.PripravDalsi();
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
    EXPECT_EQ(hra.AktualniHrac(), 1);
    EXPECT_EQ(okna.naTahu.last(), QStringLiteral("Jana"));
    EXPECT_EQ(hra.ZobrazPismenkaHrace(1).size(), 7);
    // Only the second player's rack has been filled since: 94 - 7 = 87.
    EXPECT_EQ(hra.Zasobnik().size(), 87);
    EXPECT_EQ(hra.ZobrazScoreHrace(1), QStringLiteral("0"));
}

TEST_F(ScrableFixture, AnEmptyBagLeavesTheRackShort) {
    spust(9, 1, kSlovnik);
    // The bag holds 92 after the first rack, and each pass takes 9 more, down to 11. The X then
    // leaves room for 8, so exactly 3 remain.
    while (hra.Zasobnik().size() > 11) {
        hra.PodvodSPismenky(QString());
        hra.DoplnPismenka();
    }
    hra.PodvodSPismenky(QStringLiteral("X"));
    hra.DoplnPismenka();
    ASSERT_EQ(hra.Zasobnik().size(), 3);
    ASSERT_TRUE(zpravy.shown().empty());
    // The answer is queued before the refill that shows the message. Four letters and the last 3
    // make 7 of the 9 wanted.
    zpravy.answer(platform::MsgAnswer::Ok);
    hra.PodvodSPismenky(QStringLiteral("ABCD"));
    hra.DoplnPismenka();
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace().size(), 7);
    EXPECT_TRUE(hra.Zasobnik().isEmpty());
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("V zásobníku již došla písmenka"));
    EXPECT_EQ(zpravy.shown()[0].icon, platform::MsgIcon::Information);
}

TEST_F(ScrableFixture, AnExchangeRefillsTheRackOnTheNextTurn) {
    okna.scrableVymena = [](C_hry_scrable& h) {
        // The rack is copied first, because each removal shortens it and would shift the second
        // letter.
        const QString stojan = h.ZobrazPismenkaAktualnihoHrace();
        h.OdstranPismenko(stojan.mid(0, 1), true);
        h.OdstranPismenko(stojan.mid(1, 1), true);
    };
    spust(6, 1, kSlovnik);
    hra.VymenPismenka();
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace().size(), 4);
    // The true in the script's calls sends the two letters back to the bag. The rack is not
    // refilled until the turn is closed.
    EXPECT_EQ(hra.Zasobnik().size(), 101 - 6 + 2);
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
    hra.Vyhodnot();
    EXPECT_EQ(hra.VypisSlovPocet(), 0);
    hra.PripravDalsi();
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace().size(), 6);
    EXPECT_EQ(vsechnaPismena(), ocekavanaPismena());
}

TEST_F(ScrableFixture, LettersMoveOnlyBetweenTheRackAndUnfixedSquares) {
    spust(7, 1, kSlovnik);
    hra.PodvodSPismenky(QStringLiteral("TEEK"));
    ASSERT_TRUE(hra.ZapisPismenko(QStringLiteral("t"), 5, 6));
    // Laying E on the square sends the T that was there to the end of the rack, which turns EK
    // into EKT.
    ASSERT_TRUE(hra.ZapisPismenko(QStringLiteral("E"), 5, 6));
    EXPECT_EQ(hra.ZobrazPismenko(5, 6), QStringLiteral("E"));
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), QStringLiteral("EKT"));
    // A fixed square and a letter that is not on the rack change nothing.
    EXPECT_FALSE(hra.ZapisPismenko(QStringLiteral("K"), 6, 6));
    EXPECT_FALSE(hra.ZapisPismenko(QStringLiteral("Z"), 4, 6));
    EXPECT_FALSE(hra.OdstranPismenko(QStringLiteral("Z"), true));
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), QStringLiteral("EKT"));
    EXPECT_EQ(hra.ZobrazPismenko(6, 6), QStringLiteral("A"));
    // Clearing an empty square changes nothing.
    EXPECT_TRUE(hra.ZapisPismenko(QString(), 3, 3));
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace(), QStringLiteral("EKT"));
}

TEST_F(ScrableFixture, TheCountdownStartsOnceThePlayerChangeIsClosed) {
    hra.setTimeLimit(60);
    spust(7, 2, kSlovnik);
    EXPECT_TRUE(hra.odpocet().bezi());
    // The test stops the countdown by hand before it evaluates the turn.
    hra.odpocet().Zastav();
    hra.Vyhodnot();
    hra.PripravDalsi();
    // One entry for each change of player, the first at the start of the game and the second here.
    // Both must be false, so that a player loses no time while that window is open.
    EXPECT_EQ(okna.odpocetBehemStridani, (QList<bool>{false, false}));
    EXPECT_TRUE(hra.odpocet().bezi());
    EXPECT_EQ(hra.odpocet().Procenta(), 100);
}

TEST(ScrableOdpocet, CountsTheTicksOfATurn) {
    games::OdpocetTahu odpocet;
    using Krok = games::OdpocetTahu::Krok;
    EXPECT_EQ(odpocet.Tick(), Krok::Nic);
    odpocet.Spust(60);
    EXPECT_EQ(odpocet.Procenta(), 100);
    for (int tick = 1; tick <= 60; ++tick)
        ASSERT_EQ(odpocet.Tick(), Krok::Procenta) << tick;
    EXPECT_EQ(odpocet.Procenta(), 2);
    // After 60 ticks the countdown still runs at 2 percent, and the next tick ends the turn.
    EXPECT_EQ(odpocet.Tick(), Krok::KonecTahu);
    EXPECT_FALSE(odpocet.bezi());
    odpocet.Spust(0);
    // A limit of 0 means no countdown, so a tick reports nothing, just as before the first start.
    EXPECT_EQ(odpocet.Tick(), Krok::Nic);
}

} // namespace
