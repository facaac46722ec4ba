// The lesson chooser's current lesson on the real page: a list that empties and fills again under the group
// buttons has its current lesson, shown in the detail panel, and every way of starting a test starts it;
// the stored lesson of an opening is placed once the list has its size, at the top only when it has to be.
#include "app/frm_main.h"
#include "learning/okna_zkouseni.h"
#include "learning/zavreny_vyber_typu.h"
#include "lesson_page_fixture.h"
#include "ui/controls/button_w.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/srol.h"
#include "ui/list/prehled_geometrie.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_rename.h"
#include "windows/lessons/frm_vyber_skupiny_detail.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

using namespace testsupport;
using windows::frmStitky;
using windows::frmStitkyRename;
using windows::frmVyberSkupiny;

class LessonChooserCurrent : public LessonPage {
protected:
    void SetUp() override {
        LessonPage::SetUp();
        fixture.db().execute(QStringLiteral("DELETE FROM stitky"));
        for (const auto& [nazev, lekce] :
             {std::pair{"A", fixture::kFood}, std::pair{"B", fixture::kPetrsLesson}})
            fixture.db().insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                                   {fixture::kPetr, lekce, QString::fromUtf8(nazev)});
        Uzivatel().SetVlastnost(1, 0, false, true);
    }

    // The current lesson is framed, the panel shows it, and "Spustit zkoušení", the tool bar's "Spustit"
    // and Enter on the list each start a test on its words.
    void spousteniAktualni(frmVyberSkupiny& stranka, const QString& nazev) {
        ASSERT_EQ(aktualni(stranka), nazev);
        EXPECT_TRUE(stranka.PicTitlePage().isVisible());
        EXPECT_EQ(stranka.PicTitlePage().LessonName().text(), nazev);
        const QStringList slova = slovaLekce(stranka);
        ZavrenyVyberTypu okna;
        const ScopedOknaZkouseni instalace(okna);
        const std::function<void()> cesty[] = {
            [&] {
                // The frame active again, as it is after a dialog closes, has its focus on the list.
                QWidget& ram = app::frmmain();
                ram.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
                ASSERT_EQ(QApplication::focusWidget(), &stranka.Prehled1());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            [&] { klik(stranka.cmdPokracovat()); },
            [&] { ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Spustit"))); },
        };
        int otevreni = 0;
        for (const auto& cesta : cesty) {
            cesta();
            EXPECT_EQ(okna.slovicekVeVyberu.size(), ++otevreni) << "the test-type chooser opens";
            EXPECT_EQ(okna.slova, slova);
        }
    }
    // The words of the page's current lesson, as a test on it holds them.
    static QStringList slovaLekce(const frmVyberSkupiny& stranka) {
        C_zkouseni test;
        test.RestoreSet();
        test.PridatSkupinu(stranka.Prehled1().GetAktualId());
        return ZavrenyVyberTypu::slovaTestu(test);
    }
};

TEST_F(LessonChooserCurrent, AfterTheLastLessonOfAGroupIsRemovedAnotherGroupsListHasItsCurrentLesson) {
    frmVyberSkupiny& stranka = otevri();
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("A")));
    ASSERT_EQ(nazvy(stranka), QStringList{"Jídlo"});
    zpravy.answer(platform::MsgAnswer::Yes);
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Odstranit")));
    ASSERT_TRUE(nazvy(stranka).isEmpty());
    ASSERT_EQ(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("A")), -1) << "the emptied group goes";

    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("B")));
    ASSERT_EQ(nazvy(stranka), QStringList{"Moje lekce"});
    spousteniAktualni(stranka, QStringLiteral("Moje lekce"));
}

// The manager renames the group that filters the list: the list empties, as the filter keeps the old name.
// The renamed group's button then fills it, and a second click shows every lesson.
TEST_F(LessonChooserCurrent, AfterTheFilteringGroupIsRenamedItsButtonFillsTheListWithACurrentLesson) {
    frmVyberSkupiny& stranka = otevri();
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("A")));
    naOkne<frmStitky>([](frmStitky& okno) {
        naOkne<frmStitkyRename>([](frmStitkyRename& prejmenovani) {
            ASSERT_EQ(prejmenovani.txtName().text(), QStringLiteral("A"));
            prejmenovani.txtName().setText(QStringLiteral("Cé"));
            klik(prejmenovani.cmdOK());
        });
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Přejmenovat"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Správce")));
    ASSERT_EQ(skupiny(), (QStringList{"B:1", "Cé:1"}));
    ASSERT_TRUE(nazvy(stranka).isEmpty());

    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Cé")));
    ASSERT_EQ(nazvy(stranka), QStringList{"Jídlo"});
    spousteniAktualni(stranka, QStringLiteral("Jídlo"));
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Cé")));
    ASSERT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"}));
    spousteniAktualni(stranka, QStringLiteral("Jídlo"));
}

// Enough lessons that the list scrolls. The stored lesson that fits the first rows leaves the list at its
// top; one further down is brought into view at the bottom, with the lessons above it shown.
TEST_F(LessonChooserCurrent, TheStoredLessonIsScrolledIntoViewOnceTheListHasItsSize) {
    for (int i = 0; i < 30; ++i)
        lekce(200 + i, QStringLiteral("Lekce %1").arg(i, 2, 10, QLatin1Char('0')));
    frmVyberSkupiny& prvni = otevri();
    const PrehledGeometrie g = prvni.Prehled1().geometrie();
    const int vis = g.viditelnych();
    const int pocet = prvni.lekce().Count();
    const int max = prvni.Prehled1().srol1().Max();
    zavri(prvni);
    ASSERT_GT(vis, 3);
    ASSERT_LT(vis + 4, pocet) << "the list does not fit";

    for (const int ulozena : {0, vis - 2, vis - 1, vis + 3, pocet - 1}) {
        SCOPED_TRACE(ulozena);
        Uzivatel().SetVlastnost(26, 1, ulozena, true);
        frmVyberSkupiny& stranka = otevri();
        ASSERT_EQ(stranka.Prehled1().ListIndex(), ulozena);
        const int vDohledu = ulozena + 2 <= vis ? 0 : std::min(4 * (ulozena - vis + 1) + 2, max);
        EXPECT_EQ(stranka.Prehled1().srol1().Value(), vDohledu);
        EXPECT_EQ(stranka.PicTitlePage().LessonName().text(), aktualni(stranka));
        zavri(stranka);
    }
}

} // namespace
