// The new word dialog's three check boxes and the settings they stand for (31 Czech, 32 pronunciation, 33
// explanation, and 34, hidden, kept as loaded): each box opens on its own setting and enables its own box;
// each one changed alone is stored in its own setting as the dialog closes, the others as they were.
#include "lesson_windows_fixture.h"
#include "support/option_click.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/lessons/frm_slovicko_pridat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using testsupport::fixture::kPetr;
using windows::frmSkupinaPridat;
using windows::frmSlovickoPridat;

class NewWordSettings : public LessonWindowsFixture {
protected:
    void uloz(int slot, bool hodnota) {
        Uzivatel().SetVlastnost(static_cast<int16_t>(slot), 0, hodnota, true);
    }
    QString ulozene() {
        QStringList s;
        for (int slot = 31; slot <= 34; ++slot)
            s << radek(kPetr, slot);
        return s.join(u' ');
    }
    // Opens the new word dialog from "Vytvořit" of the add-word window, runs the action in it, and answers
    // whether it opened.
    bool vDialogu(const std::function<void(frmSlovickoPridat&)>& akce) {
        std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
        bool otevreno = false;
        naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& okno) {
            naOkne<frmSlovickoPridat>([&](frmSlovickoPridat& nove) {
                otevreno = true;
                akce(nove);
            });
            klikNaTlacitko(okno.ribbon(), QStringLiteral("Vytvořit"));
            okno.reject();
        });
        jidlo->PridatSlovickoForm(QString());
        return otevreno;
    }
};

// The marks of the three boxes and whether their entries take input: Czech, pronunciation, explanation.
QString stavPoli(frmSlovickoPridat& nove) {
    QString s;
    for (QCheckBox* c : {&nove.chcCesky(), &nove.chcVyslovnost(), &nove.chcVysvetleni()})
        s += c->isChecked() ? u'x' : u'-';
    s += u' ';
    for (QWidget* w :
         std::initializer_list<QWidget*>{&nove.txtCesky(), &nove.txtVyslovnost(), &nove.txtVysvetleni()})
        s += w->isEnabled() ? u'e' : u'-';
    return s;
}

TEST_F(NewWordSettings, EachBoxOpensOnItsOwnSettingAndEnablesItsOwnEntry) {
    const struct {
        int slot;
        const char* videt;
    } pripady[] = {{0, "xxx eee"}, {31, "-xx -ee"}, {32, "x-x e-e"}, {33, "xx- ee-"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.slot);
        for (int slot = 31; slot <= 34; ++slot)
            uloz(slot, slot != p.slot);
        EXPECT_TRUE(vDialogu([&p](frmSlovickoPridat& nove) {
            EXPECT_EQ(stavPoli(nove), QString::fromLatin1(p.videt));
            nove.reject();
        }));
    }
}

TEST_F(NewWordSettings, EachBoxChangedAloneIsStoredInItsOwnSettingAsTheDialogCloses) {
    const struct {
        const char* nazev;
        QCheckBox& (frmSlovickoPridat::*box)() const;
        const char* ulozeno;
        const char* videt;
    } pripady[] = {
        {"Czech", &frmSlovickoPridat::chcCesky, "False True True False", "-xx -ee"},
        {"pronunciation", &frmSlovickoPridat::chcVyslovnost, "True False True False", "x-x e-e"},
        {"explanation", &frmSlovickoPridat::chcVysvetleni, "True True False False", "xx- ee-"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (int slot = 31; slot <= 33; ++slot)
            uloz(slot, true);
        uloz(34, false);
        EXPECT_TRUE(vDialogu([&p](frmSlovickoPridat& nove) {
            klikNaVolbu((nove.*p.box)());
            EXPECT_EQ(stavPoli(nove), QString::fromLatin1(p.videt))
                << "the box enables its own entry at once";
            QTest::keyClick(&nove, Qt::Key_Escape);
        }));
        EXPECT_EQ(ulozene(), QString::fromLatin1(p.ulozeno));
    }
}

} // namespace
