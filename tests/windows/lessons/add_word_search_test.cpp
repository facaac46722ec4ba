// The add-word window's search as the user meets it: a search without a result says so, an emptied box lists
// nothing and asks for a search, Enter in it opens the new word dialog with nothing typed, and each language
// button searches the last text that was not empty again in its own language, the box staying empty.
#include "lesson_windows_fixture.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "support/typed_text.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/lessons/frm_slovicko_pridat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using windows::frmSkupinaPridat;
using windows::frmSlovickoPridat;

class AddWordSearch : public LessonWindowsFixture {};

QStringList nalezenaSlova(frmSkupinaPridat& okno) {
    QStringList s;
    for (int i = 0; i < okno.Vysledky().Count(); ++i)
        s << okno.Vysledky().Item(i)->Anglicky();
    return s;
}

TEST_F(AddWordSearch, EachLanguageButtonSearchesTheLastTextAgainAndAnEmptyBoxCreatesFromNothing) {
    std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
    bool otevreno = false;
    naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& okno) {
        otevreno = true;
        QLineEdit* pole = okno.ribbon().textovePole();
        EXPECT_EQ(okno.focusWidget(), pole) << "the first key searches";
        napisText(pole, QStringLiteral("ča"));
        EXPECT_TRUE(nalezenaSlova(okno).isEmpty());
        EXPECT_EQ(okno.prehled().NicNenalezeno(), QStringLiteral("Nebylo nalezeno žádné slovíčko."));

        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_Backspace);
        EXPECT_TRUE(nalezenaSlova(okno).isEmpty());
        EXPECT_EQ(okno.prehled().NicNenalezeno(), QStringLiteral("Vyhledejte nebo vytvořte nové slovíčko."));
        naOkne<frmSlovickoPridat>([](frmSlovickoPridat& nove) {
            EXPECT_TRUE(nove.txtAnglicky().text().isEmpty());
            EXPECT_TRUE(nove.txtCesky().text().isEmpty());
            nove.reject();
        });
        QTest::keyClick(pole, Qt::Key_Return);

        klikNaTlacitko(okno.ribbon(), QStringLiteral("česky"));
        EXPECT_TRUE(okno.Vysledky().FiltrCesky());
        EXPECT_EQ(nalezenaSlova(okno), QStringList{"tea"}) << "\"čaj\" begins with \"ča\"";
        EXPECT_EQ(okno.prehled().ListIndex(), 0);
        EXPECT_TRUE(pole->text().isEmpty()) << "the box stays empty";

        klikNaTlacitko(okno.ribbon(), QStringLiteral("anglicky"));
        EXPECT_FALSE(okno.Vysledky().FiltrCesky());
        EXPECT_TRUE(nalezenaSlova(okno).isEmpty());
        EXPECT_TRUE(pole->text().isEmpty());

        QTest::keyClicks(pole, QStringLiteral("su"));
        EXPECT_EQ(nalezenaSlova(okno), QStringList{"sugar"});
        klikNaTlacitko(okno.ribbon(), QStringLiteral("česky"));
        EXPECT_TRUE(nalezenaSlova(okno).isEmpty()) << "no Czech meaning begins with \"su\"";
        EXPECT_EQ(pole->text(), QStringLiteral("su"));
        okno.reject();
    });
    jidlo->PridatSlovickoForm(QString());
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(nactiLekci(fixture::kFood)->Count(), 2) << "nothing was added";
}

// Enter held down in "Vytvořit nové slovíčko" creates one word, from the English box with no other box
// checked as from the explanation, whose Enter creates. The dialog closes on it and the add-word window
// behind takes the focus back into its emptied search box, where the repeats open no second dialog.
TEST_F(AddWordSearch, AHeldEnterCreatesOneWordAndOpensNoOtherDialog) {
    for (const bool zVysvetleni : {false, true}) {
        SCOPED_TRACE(zVysvetleni ? "the explanation" : "the English box");
        const int pred = nactiLekci(fixture::kFood)->Count();
        std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
        naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& okno) {
            naOkne<frmSlovickoPridat>([&](frmSlovickoPridat& nove) {
                const ZavriNaKonci zavri(nove);
                ASSERT_TRUE(aktivuj(nove));
                ASSERT_EQ(QApplication::focusWidget(), &nove.txtAnglicky());
                nove.chcCesky().setChecked(false);
                nove.chcVyslovnost().setChecked(false);
                nove.chcVysvetleni().setChecked(zVysvetleni);
                QTest::keyClicks(&nove.txtAnglicky(), QStringLiteral("kettle"));
                if (zVysvetleni) {
                    nove.txtVysvetleni().setFocus();
                    QTest::keyClicks(&nove.txtVysvetleni(), QStringLiteral("a pot"));
                }
                poZavreniAktivuj(nove, okno);
                const ZadneOknoBehem jedenDialog(frmSlovickoPridat::staticMetaObject);
                drzKlavesu(Qt::Key_Return);
                EXPECT_FALSE(nove.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), okno.ribbon().textovePole());
            });
            klikNaTlacitko(okno.ribbon(), QStringLiteral("Vytvořit"));
            okno.reject();
        });
        jidlo->PridatSlovickoForm(QString());
        EXPECT_EQ(nactiLekci(fixture::kFood)->Count(), pred + 1);
    }
}

} // namespace
