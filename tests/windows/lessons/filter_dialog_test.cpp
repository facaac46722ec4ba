// The lesson filter dialog on Petr's lesson list: filling shows each filter in its own control and applies
// and stores nothing (a group filter that names a deleted group stays), every change applies all four
// filters and stores settings 4, 28, 29 and 30 at once, Esc keeps what was applied without reloading, and
// "Ok" asks the caller to reload.
#include "core/windows/dialog_okna.h"
#include "lesson_windows_fixture.h"
#include "ui/controls/button_w.h"
#include "windows/lessons/frm_filtr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace testsupport;
using testsupport::fixture::kPetr;
using windows::frmFiltr;

class FilterDialog : public LessonWindowsFixture {
protected:
    // The four stored filters: text, group, level, edit state.
    QStringList ulozene() { return {radek(kPetr, 4), radek(kPetr, 28), radek(kPetr, 29), radek(kPetr, 30)}; }
    QStringList filtry() {
        return {lekce().Filtr(), lekce().KeyWord(), QString::number(lekce().FiltrUroven()),
                QString::number(lekce().FiltrEdit())};
    }
    // Opens the dialog on the list, runs the action in it and answers whether "Ok" closed it.
    bool vOkne(std::function<void(frmFiltr&)> akce) {
        naOkne<frmFiltr>(std::move(akce));
        return windows::ZobrazFiltr(lekce());
    }
};

TEST_F(FilterDialog, FillingShowsTheFiltersAndNeitherAppliesNorStoresAnything) {
    lekce().setFiltr(QStringLiteral("zví"));
    lekce().setKeyWord(QStringLiteral("Smazaná"));
    lekce().setFiltrUroven(3);
    lekce().setFiltrEdit(7);
    const QString predtim = radky();
    const bool ok = vOkne([](frmFiltr& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Filtr"));
        EXPECT_EQ(okno.palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(okno.txtFiltr().text(), QStringLiteral("zví"));
        EXPECT_EQ(polozky(okno.lstStitky()),
                  (QStringList{"zobrazit vše", "Oblíbené", "Čísla"}));
        EXPECT_TRUE(okno.lstStitky().selectedItems().isEmpty()) << "the group is gone: nothing selected";
        EXPECT_TRUE(okno.optEditAdd().isChecked()) << "an unknown edit state shows as the user's own";
        EXPECT_EQ(okno.cmbUroven().currentText(), QStringLiteral("PRE-INTERMEDIATE"));
        EXPECT_EQ(okno.cmbUroven().count(), 7);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(filtry(), (QStringList{"zví", "Smazaná", "3", "7"}));
    EXPECT_EQ(radky(), predtim);
}

// Each filter in its own control, with values other than the defaults and different from each other.
TEST_F(FilterDialog, FillingShowsEachFilterInItsOwnControl) {
    const struct {
        const char* text;
        const char* skupina;
        int16_t uroven;
        int32_t edit;
        int radek;
        const char* urovenText;
        QRadioButton& (frmFiltr::*volba)();
    } pripady[] = {
        {"", "", 0, 0, 0, "vše", &frmFiltr::optEditAll},
        {"tea; <b>&", "Čísla", 6, 1, 2, "ADVANCED", &frmFiltr::optEditEdit},
        {"žlutý \"kůň\"", "Oblíbené", 1, 2, 1, "STARTER", &frmFiltr::optEditAdd},
        {"", "Oblíbené", 2, 0, 1, "ELEMENTARY", &frmFiltr::optEditAll},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        lekce().setFiltr(QString::fromUtf8(p.text));
        lekce().setKeyWord(QString::fromUtf8(p.skupina));
        lekce().setFiltrUroven(p.uroven);
        lekce().setFiltrEdit(p.edit);
        EXPECT_FALSE(vOkne([&p](frmFiltr& okno) {
            EXPECT_EQ(okno.txtFiltr().text(), QString::fromUtf8(p.text));
            EXPECT_EQ(okna::vybranyRadek(okno.lstStitky()), p.radek);
            EXPECT_TRUE((okno.*p.volba)().isChecked());
            EXPECT_EQ(okno.cmbUroven().currentText(), QString::fromUtf8(p.urovenText));
            QTest::keyClick(&okno, Qt::Key_Escape);
        }));
    }
}

TEST_F(FilterDialog, EveryChangeAppliesAndStoresAllFourFiltersAtOnce) {
    lekce().setKeyWord(QStringLiteral("Smazaná"));
    lekce().setFiltrEdit(7);
    vOkne([this](frmFiltr& okno) {
        // The first change of any control clears the lost group and makes the unknown edit state 2.
        QTest::keyClicks(&okno.txtFiltr(), QStringLiteral("o'clock"));
        EXPECT_EQ(filtry(), (QStringList{"o'clock", "", "0", "2"}));
        EXPECT_EQ(ulozene(), (QStringList{"o'clock", "", "0", "2"}));

        klikNaRadek(okno.lstStitky(), 2);
        EXPECT_EQ(filtry(), (QStringList{"o'clock", "Čísla", "0", "2"}));
        EXPECT_EQ(ulozene(), (QStringList{"o'clock", "Čísla", "0", "2"}));

        QTest::mouseClick(&okno.optEditEdit(), Qt::LeftButton);
        EXPECT_EQ(ulozene(), (QStringList{"o'clock", "Čísla", "0", "1"}));

        okno.cmbUroven().setFocus();
        QTest::keyClick(&okno.cmbUroven(), Qt::Key_Down);
        EXPECT_EQ(ulozene(), (QStringList{"o'clock", "Čísla", "1", "1"}));

        klikNaRadek(okno.lstStitky(), 0);
        EXPECT_EQ(filtry(), (QStringList{"o'clock", "", "1", "1"})) << "\"zobrazit vše\" clears the group";
        EXPECT_EQ(ulozene(), filtry());
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

TEST_F(FilterDialog, EscKeepsWhatWasAppliedAndLeavesTheListAsItWas) {
    nactiLekce();
    const int32_t vsechny = lekce().Count();
    ASSERT_GT(vsechny, 0);
    // Only the level: applied and stored, but the list keeps its content until the next reload.
    EXPECT_FALSE(vOkne([](frmFiltr& okno) {
        okno.cmbUroven().setFocus();
        QTest::keyClick(&okno.cmbUroven(), Qt::Key_End);
        QTest::keyClick(&okno, Qt::Key_Escape);
    }));
    EXPECT_EQ(lekce().FiltrUroven(), 6);
    EXPECT_EQ(radek(kPetr, 29), QStringLiteral("6"));
    EXPECT_EQ(lekce().Count(), vsechny);

    // A text with an apostrophe: applied and stored, and the list reloads with it without failing.
    EXPECT_FALSE(vOkne([](frmFiltr& okno) {
        QTest::keyClicks(&okno.txtFiltr(), QStringLiteral("o'clock"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    }));
    EXPECT_EQ(radek(kPetr, 4), QStringLiteral("o'clock"));
    EXPECT_EQ(lekce().Count(), vsechny);
    lekce().NactiVse();
    EXPECT_EQ(lekce().Count(), 0);
}

TEST_F(FilterDialog, OkAsksForTheReloadAndTheGroupThenFiltersTheList) {
    nactiLekce();
    EXPECT_TRUE(vOkne([](frmFiltr& okno) {
        klikNaRadek(okno.lstStitky(), 1);
        klik(okno.cmdOk());
    }));
    EXPECT_EQ(lekce().KeyWord(), QStringLiteral("Oblíbené"));
    lekce().NactiVse();
    EXPECT_EQ(lekce().Count(), 2);

    // Without a change "Ok" still asks for the reload and stores nothing.
    const QString predtim = radky();
    EXPECT_TRUE(vOkne([](frmFiltr& okno) { klik(okno.cmdOk()); }));
    EXPECT_EQ(radky(), predtim);
}

} // namespace
