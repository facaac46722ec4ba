// The lesson chooser as it opens and as the user types: the stored level and edit-state filters (set to two
// different values, so that each must reach its own filter) filter the list and mark "Filtrovat"; a stored
// position past the end makes the last lesson current; a typed text that keeps the number of lessons keeps
// the current lesson, one that changes it makes the first current, and the detail panel follows each change,
// showing a name and a description that hold markup, an ampersand or quotes as they are.
#include "app/frm_main.h"
#include "lesson_page_fixture.h"
#include "platform/numerics.h"
#include "support/ribbon_press.h"
#include "support/shown_text.h"
#include "support/typed_text.h"
#include "ui/controls/link_buttons.h"
#include "ui/skin/c_skiny.h"
#include "windows/lessons/frm_vyber_skupiny_detail.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

using testsupport::fixture::kPetr;
using windows::frmVyberSkupiny;

class LessonChooserOpening : public testsupport::LessonPage {};

TEST_F(LessonChooserOpening, TheStoredLevelAndEditFiltersReachTheirOwnFiltersAndMarkFiltrovat) {
    testsupport::fillLessonCases(fixture.db());
    const struct { int uroven, edit; } pripady[] = {{0, 0}, {2, 0}, {0, 1}, {0, 2}, {2, 1}, {1, 2}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << "level " << p.uroven << ", edit " << p.edit);
        Uzivatel().SetVlastnost(29, 1, p.uroven, true);
        Uzivatel().SetVlastnost(30, 1, p.edit, true);
        C_skupina_kolekce ocekavane;
        ocekavane.setFiltrUroven(static_cast<int16_t>(p.uroven));
        ocekavane.setFiltrEdit(p.edit);
        ocekavane.NactiVse();
        QStringList nazvyOcekavane;
        for (int i = 0; i < ocekavane.Count(); ++i)
            nazvyOcekavane << ocekavane.Item(i)->Nazev();

        frmVyberSkupiny& stranka = otevri();
        EXPECT_EQ(stranka.lekce().FiltrUroven(), p.uroven);
        EXPECT_EQ(stranka.lekce().FiltrEdit(), p.edit);
        EXPECT_EQ(nazvy(stranka), nazvyOcekavane);
        EXPECT_EQ(oznaceno(stranka, QStringLiteral("Filtrovat")), p.uroven != 0 || p.edit != 0);
        zavri(stranka);
        EXPECT_EQ(radek(kPetr, 29), QString::number(p.uroven)) << "opening stores nothing";
        EXPECT_EQ(radek(kPetr, 30), QString::number(p.edit));
    }
}

TEST_F(LessonChooserOpening, AStoredPositionPicksItsLessonAndOnePastTheEndTheLast) {
    const struct {
        int ulozena;
        const char* aktualni;
    } pripady[] = {
        {0, "Jídlo"}, {2, "Moje zvířata"}, {3, "Moje zvířata"}, {99, "Moje zvířata"}, {1, "Moje lekce"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozena);
        Uzivatel().SetVlastnost(26, 1, p.ulozena, true);
        frmVyberSkupiny& stranka = otevri();
        ASSERT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"}));
        EXPECT_EQ(aktualni(stranka), QString::fromUtf8(p.aktualni));
        EXPECT_EQ(stranka.PicTitlePage().LessonName().text(), QString::fromUtf8(p.aktualni));
        zavri(stranka);
        EXPECT_EQ(radek(kPetr, 26), QString::number(std::min(p.ulozena, 2))) << "closing stores the position";
    }
}

// Each character typed filters again: the current lesson stays while the number of lessons does, the first
// becomes current when it changes, and the detail panel shows the current lesson after every step.
TEST_F(LessonChooserOpening, TypingKeepsTheCurrentLessonWhileTheCountStaysAndThePanelFollows) {
    lekce(110, QStringLiteral("At six o'clock"), QStringLiteral("Hodiny"));
    lekce(111, QStringLiteral("Five o'clock tea"), QStringLiteral("Čaj o páté"));
    frmVyberSkupiny& stranka = otevri();
    ASSERT_EQ(nazvy(stranka),
              (QStringList{"At six o'clock", "Five o'clock tea", "Jídlo", "Moje lekce", "Moje zvířata"}));
    klavesa(stranka, Qt::Key_Down);
    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Jídlo");
    QLineEdit* pole = stranka.MyRibbon1().textovePole();
    // Keys typed into the box (a text to add, or none for Ctrl+A and Backspace), the box's text, the number
    // of lessons and the current lesson then; then Down keys on the list.
    const struct {
        const char* pridat;
        int dolu;
        const char* text;
        int pocet;
        const char* aktualni;
    } kroky[] = {
        {"o", 0, "o", 5, "Jídlo"},              // every lesson holds an "o": the count and the lesson stay
        {"'", 1, "o'", 2, "At six o'clock"},    // fewer lessons: the first is current
        {"c", 0, "o'c", 2, "Five o'clock tea"}, // as many as before: the lesson moved to stays
        {nullptr, 0, "", 5, "At six o'clock"},
        {"páté", 0, "páté", 1, "Five o'clock tea"}, // found in the description alone
        {nullptr, 0, "", 5, "At six o'clock"},
        {"<&;\"", 0, "<&;\"", 0, ""},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.text);
        if (k.pridat) {
            testsupport::napisText(pole, QString::fromUtf8(k.pridat));
        } else {
            QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(pole, Qt::Key_Backspace);
        }
        EXPECT_EQ(pole->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(radek(kPetr, 4), QString::fromUtf8(k.text));
        EXPECT_EQ(stranka.lekce().Count(), k.pocet);
        EXPECT_EQ(aktualni(stranka), QString::fromUtf8(k.aktualni));
        if (k.pocet > 0) {
            EXPECT_EQ(stranka.PicTitlePage().LessonName().text(), aktualni(stranka));
        }
        for (int i = 0; i < k.dolu; ++i)
            klavesa(stranka, Qt::Key_Down);
        if (k.pocet > 0) {
            EXPECT_EQ(stranka.PicTitlePage().LessonName().text(), aktualni(stranka));
        }
    }
    zavri(stranka);
}

TEST_F(LessonChooserOpening, TheDetailPanelShowsANameAndDescriptionThatLookLikeMarkupAsTheyAre) {
    const QString nazev = QStringLiteral("<b>Tučná</b> & \"spol.\"");
    const QString popis = QStringLiteral("<i>šikmá</i> &amp; <br>; 'x'");
    lekce(110, nazev, popis);
    frmVyberSkupiny& stranka = otevri();
    napis(stranka, QStringLiteral("Tučná"));
    ASSERT_EQ(aktualni(stranka), nazev);
    const windows::DetailLekce& panel = stranka.PicTitlePage();
    EXPECT_EQ(testsupport::zobrazenyText(panel.LessonName()), nazev);
    EXPECT_EQ(testsupport::zobrazenyText(panel.lblLessonDesc()), popis);
    zavri(stranka);
}

// The list, the detail panel and the links keep the skin's margin to the page's edges and to each other, on
// a small frame and on a large one, with the panel shown and hidden.
TEST_F(LessonChooserOpening, TheListPanelAndLinksKeepTheMarginToEachEdgeOfThePage) {
    const int okraj = platform::twipsToPixels(OkrajSkinu());
    for (const QSize velikost : {QSize(1000, 700), QSize(1500, 1000)}) {
        for (const bool detail : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << velikost.width() << "x" << velikost.height() << (detail ? " panel" : ""));
            Uzivatel().SetVlastnost(16, 0, detail, true);
            app::frmmain().resize(velikost);
            frmVyberSkupiny& stranka = otevri();
            QApplication::processEvents();
            const QRect strana = stranka.rect();
            const QRect seznam = stranka.Prehled1().geometry();
            const QRect pokracovat = stranka.cmdPokracovat().geometry();
            const QRect odkaz = stranka.cmdShowHide().geometry();
            const QRect lista = stranka.MyRibbon1().geometry();
            EXPECT_NEAR(seznam.left(), okraj, 1);
            EXPECT_NEAR(seznam.top(), lista.bottom() + 1 + okraj, 1);
            EXPECT_NEAR(pokracovat.right() + 1, strana.right() + 1 - okraj, 1);
            EXPECT_NEAR(pokracovat.top(), seznam.bottom() + 1, 1);
            EXPECT_NEAR(pokracovat.bottom(), strana.bottom(), 1);
            EXPECT_NEAR(odkaz.right() + 1, strana.right() + 1 - okraj, 1);
            EXPECT_LE(lista.bottom(), odkaz.top());
            EXPECT_LE(odkaz.bottom(), seznam.top());
            EXPECT_EQ(stranka.PicTitlePage().isVisible(), detail);
            if (detail) {
                const QRect panel = stranka.PicTitlePage().geometry();
                EXPECT_NEAR(panel.right() + 1, strana.right() + 1 - okraj, 1);
                EXPECT_NEAR(panel.left(), seznam.right() + 1 + okraj, 1);
                EXPECT_NEAR(panel.top(), seznam.top(), 1);
                EXPECT_NEAR(panel.bottom(), seznam.bottom(), 2);
            } else {
                EXPECT_NEAR(seznam.right() + 1, strana.right() + 1 - okraj, 1);
            }
            zavri(stranka);
        }
    }
}

} // namespace
