// The "RazeDiverer" board page on the real frame and windows: the countdown's last tick ends the turn and
// the letter in hand goes back to the rack for good; an evaluated board takes no press; ending the game
// asks first.
#include "app/games_fixture.h"
#include "games/windows/frm_hry_scrable_vymena.h"
#include "support/keyboard_walk.h"
#include "support/scrable_fixture.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_timer.h"
#include "vocabulary/mdb_existence.h"
#include "windows/testing/time_left.h"

#include <QLineEdit>

namespace {

using testsupport::klik;
using testsupport::mys;

class ScrableBoard : public testsupport::GamesRoad {
protected:
    // A one-player game of 7 letters and a minute a turn; its board is the frame's current page.
    games::frmHryScrable* spust() {
        auto* hra = new games::C_hry_scrable(m_nahoda, MDB_Existence::ExistujeSlovo);
        hra->Zkouseni(&m_zkouseni);
        hra->setPocetPismen(7);
        hra->NastavPocetHracu(1);
        hra->NastavJmenaHracu(QStringLiteral("Kateřina"), 0);
        hra->setTimeLimit(60);
        hra->Spustit();
        return qobject_cast<games::frmHryScrable*>(Main_hlavni::AktualniFormular());
    }
    // One second more on the clock, as the board's timer sees it.
    void tik(games::frmHryScrable& deska) {
        m_hodiny.advanceMs(1000);
        deska.MyTimer1().poll();
    }
    // The board's letters and marks and the rack, in one text.
    static QString stav(games::frmHryScrable& deska) {
        const games::C_hry_scrable& hra = deska.hra();
        QString text = hra.ZobrazPismenkaAktualnihoHrace() + u'|';
        for (int y = 0; y < games::C_hry_scrable::kVelikost; ++y)
            for (int x = 0; x < games::C_hry_scrable::kVelikost; ++x)
                if (!hra.ZobrazPismenko(x, y).isEmpty())
                    text += QStringLiteral("%1%2%3%4%5 ")
                                .arg(hra.ZobrazPismenko(x, y))
                                .arg(x)
                                .arg(y)
                                .arg(hra.JeVyhodnoceny(x, y))
                                .arg(hra.JeSpravne(x, y));
        return text;
    }
};

TEST_F(ScrableBoard, TheTickAfterTheLimitEndsTheTurnAndTheLetterInHandStaysOnTheRack) {
    games::frmHryScrable* deska = spust();
    ASSERT_NE(deska, nullptr);
    games::C_hry_scrable& hra = deska->hra();
    const QString stojan = hra.ZobrazPismenkaAktualnihoHrace();
    ASSERT_EQ(stojan.size(), 7);

    // A letter lifted from the rack and held over the board while the time runs out.
    mys(deska->Pismenka(), QEvent::MouseButtonPress, naStojanu(*deska, 0), Qt::LeftButton);
    mys(deska->Pismenka(), QEvent::MouseMove, naDesce(*deska, 6, 7), Qt::LeftButton);
    ASSERT_EQ(deska->pismenoVRuce().toUpper(), stojan.left(1));
    // The first tick comes with the clock as it is, each later one a second on.
    deska->MyTimer1().poll();
    for (int sekunda = 2; sekunda <= 60; ++sekunda)
        tik(*deska);
    EXPECT_FALSE(deska->vyhodnoceno());
    EXPECT_EQ(deska->TimeLeft1().Procenta(), 2);
    tik(*deska);
    ASSERT_TRUE(deska->vyhodnoceno());
    EXPECT_TRUE(deska->pismenoVRuce().isEmpty());
    EXPECT_EQ(deska->seznamSlov().Count(), 0);
    EXPECT_TRUE(deska->Prehled1().isVisible());
    EXPECT_EQ(deska->Prehled1().NicNenalezeno(), QStringLiteral("Nevložili jste žádné slovo"));

    klik(deska->cmdPokracovat());
    // The drag begun in the last turn lets go over the board: nothing is laid.
    mys(deska->Pismenka(), QEvent::MouseButtonRelease, naDesce(*deska, 6, 7), Qt::NoButton);
    EXPECT_TRUE(hra.ZobrazPismenko(6, 7).isEmpty());
    EXPECT_EQ(hra.ZobrazPismenkaAktualnihoHrace().size(), 7);
    EXPECT_EQ(testsupport::vsechnaPismena(hra), testsupport::ocekavanaPismena(hra));
    EXPECT_FALSE(deska->vyhodnoceno());
}

TEST_F(ScrableBoard, AnEvaluatedBoardTakesNoPressOrDrop) {
    games::frmHryScrable* deska = spust();
    ASSERT_NE(deska, nullptr);
    games::C_hry_scrable& hra = deska->hra();
    hra.PodvodSPismenky(QStringLiteral("CTX"));
    deska->Pismenka().setPismenka(hra.ZobrazPismenkaAktualnihoHrace());
    pretahni(*deska, 0, 5, 6);
    pretahni(*deska, 0, 7, 6);
    klik(deska->cmdVyhodnotit());
    ASSERT_TRUE(deska->vyhodnoceno());
    ASSERT_TRUE(hra.JeSpravne(7, 6)) << stav(*deska).toStdString();
    const QString pred = stav(*deska);

    // Presses on the accepted word, on the centre and on an empty square, each dragged and let go elsewhere.
    const struct { int x, y; } mista[] = {{5, 6}, {6, 6}, {7, 6}, {3, 3}};
    for (const auto& m : mista) {
        mys(deska->PicDeska(), QEvent::MouseButtonPress, naDesce(*deska, m.x, m.y), Qt::LeftButton);
        mys(deska->PicDeska(), QEvent::MouseMove, naDesce(*deska, 9, 9), Qt::LeftButton);
        mys(deska->PicDeska(), QEvent::MouseButtonRelease, naDesce(*deska, 9, 9), Qt::NoButton);
        EXPECT_TRUE(deska->pismenoVRuce().isEmpty()) << m.x << ',' << m.y;
        EXPECT_EQ(stav(*deska), pred) << m.x << ',' << m.y;
    }
    // The rack's last letter dragged onto the board.
    pretahni(*deska, 0, 8, 6);
    EXPECT_TRUE(deska->pismenoVRuce().isEmpty());
    EXPECT_EQ(stav(*deska), pred);
}

TEST_F(ScrableBoard, EndingTheGameIsAQuestionAndNoKeepsTheBoard) {
    games::frmHryScrable* deska = spust();
    ASSERT_NE(deska, nullptr);
    m_zpravy.answer(platform::MsgAnswer::No);
    Q_EMIT deska->MyRibbon1().Click(QStringLiteral("end"));
    ASSERT_EQ(m_zpravy.shown().size(), 1U);
    EXPECT_EQ(m_zpravy.shown().back().text, QStringLiteral("Opravdu chcete ukončit hru?"));
    EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Question);
    EXPECT_EQ(m_zpravy.shown().back().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(Main_hlavni::AktualniFormular(), deska);
    EXPECT_FALSE(deska->vyhodnoceno());
}

// The page opens with the focus on its tool bar, the first of its controls to read (the board and the rack
// take the pointer only), and Tab reads on: the
// developer's box and button under the bar when they are there, the turn's button, and round; after the
// evaluation the word list comes before the turn's button. The bar's keys press its buttons as a click
// does: "Vyměnit" with Space exchanges the rack and ends the turn, "Ukončit" with either Enter asks first.
TEST_F(ScrableBoard, TabReachesTheToolBarWhoseKeysPressItsButtons) {
    for (const bool vyvojar : {false, true}) {
        SCOPED_TRACE(vyvojar ? "developer" : "user");
        Main_hlavni::RezimVyvojare = vyvojar;
        games::frmHryScrable* deska = spust();
        ASSERT_NE(deska, nullptr);
        ASSERT_TRUE(testsupport::aktivuj(app::frmmain()));
        controls::MyRibbon& ribbon = deska->MyRibbon1();
        ASSERT_EQ(QApplication::focusWidget(), &ribbon);
        QList<QWidget*> poradi;
        if (vyvojar) {
            poradi << deska->findChild<QLineEdit*>();
            for (controls::ButtonW* b : deska->findChildren<controls::ButtonW*>())
                if (b->caption() == QStringLiteral("Podvod"))
                    poradi << b;
            ASSERT_EQ(poradi.size(), 2);
        }
        testsupport::ocekavejTab(poradi + QList<QWidget*>{&deska->cmdVyhodnotit(), &ribbon});
        EXPECT_EQ(testsupport::tlacitkaKlavesami(ribbon), (QStringList{"end", "change"}));

        bool vymena = false;
        testsupport::naOkne<games::frmHryScrableVymena>([&](games::frmHryScrableVymena& okno) {
            vymena = true;
            klik(okno.cmdOk());
        });
        ASSERT_TRUE(testsupport::stiskniKlavesou(ribbon, QStringLiteral("Vyměnit"), Qt::Key_Space));
        EXPECT_TRUE(vymena);
        EXPECT_TRUE(deska->vyhodnoceno());
        ASSERT_TRUE(testsupport::aktivuj(app::frmmain()));
        ribbon.setFocus();
        testsupport::ocekavejTab(poradi +
                                 QList<QWidget*>{&deska->Prehled1(), &deska->cmdPokracovat(), &ribbon});

        const std::pair<Qt::Key, Qt::KeyboardModifiers> klavesy[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                     {Qt::Key_Enter, Qt::KeypadModifier}};
        for (const auto& [klavesa, modifikator] : klavesy) {
            m_zpravy.answer(platform::MsgAnswer::No);
            const size_t pred = m_zpravy.shown().size();
            ASSERT_TRUE(
                testsupport::stiskniKlavesou(ribbon, QStringLiteral("Ukončit"), klavesa, modifikator));
            ASSERT_EQ(m_zpravy.shown().size(), pred + 1) << klavesa;
            EXPECT_EQ(m_zpravy.shown().back().text, QStringLiteral("Opravdu chcete ukončit hru?"));
            EXPECT_EQ(Main_hlavni::AktualniFormular(), deska);
        }
        deska->close();
    }
}

} // namespace
