// The lesson dialog, opened through the lesson's Edituj: a new lesson hides its groups and is stored only
// with a name or a changed description; a stored lesson's groups are added and removed at once and stay
// when the dialog is cancelled.
#include "learning/c_skupina.h"
#include "learning/c_stitky.h"
#include "lesson_windows_fixture.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "ui/controls/button_w.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/frm_stitky_add.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace testsupport;
using namespace testsupport::fixture;
using windows::frmSkupina;
using windows::frmStitkyAdd;

// Drives the lesson dialog from inside with simulated keys and clicks, then checks what is left in
// memory and in the database. Each test hands edituj an action, which runs while Edituj has the
// dialog open; the checks after it see the state once the dialog has closed. An action must
// therefore end with the dialog closed, by the save button, Esc or a guard. Results are read from
// the edited lesson object, from a second object loaded with Nacti, and from the number of Petr's
// rows in clanky.
class LessonDialog : public LessonWindowsFixture {
protected:
    // The action has to be registered before Edituj is called, because it runs during that call;
    // the other way round there would be nothing to operate the dialog.
    void edituj(C_skupina& lekce, std::function<void(frmSkupina&)> akce) {
        naOkne<frmSkupina>(std::move(akce));
        lekce.Edituj();
    }
    // Counts rows in the table directly, so a stored lesson shows up whatever the lesson objects
    // say. The tests compare it with an earlier count, not a fixed number.
    int pocetLekci() {
        return fixture.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ?"), {kPetr})
            .toInt();
    }
    // Reloads the lesson list and returns a reference into it, not a copy, so a test sees what the
    // dialog does to that very object. If the animals are missing it throws, as there is no object
    // to refer to.
    C_skupina& zvirata() {
        nactiLekce();
        for (int32_t i = 0; i < lekce().Count(); ++i)
            if (lekce().Item(i)->IdCislo() == kAnimals)
                return *lekce().Item(i);
        throw std::logic_error("no animals");
    }
};

TEST_F(LessonDialog, ANewLessonHidesItsGroupsAndIsStoredWithItsNameUnderANewId) {
    C_skupina nova;
    const int predtim = pocetLekci();
    edituj(nova, [](frmSkupina& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Editace lekce"));
        // The list type is spelled out because the four controls have different classes and would
        // not deduce to one pointer type.
        for (QWidget* w : std::initializer_list<QWidget*>{&okno.lstSoucasne(), &okno.lblSkupiny(),
                                                          &okno.cmdAdd(), &okno.cmdDel()})
            EXPECT_FALSE(w->isVisible());
        QTest::keyClicks(&okno.txtNazev(), QStringLiteral("Moje fraze"));
        QTest::keyClick(&okno.txtNazev(), Qt::Key_Return);
        EXPECT_EQ(okno.focusWidget(), &okno.txtPopis());
        // Typing goes to whichever box has the focus, so these keys also depend on Enter having
        // moved on from the name.
        QTest::keyClicks(okno.focusWidget(), QStringLiteral("Vety o'clock"));
        QTest::keyClick(okno.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(okno.focusWidget(), &okno.cmdOK()) << "Enter in the description moves to \"Uložit\"";
        // The exact comparison also shows that Enter left no line break in the description.
        EXPECT_EQ(okno.txtPopis().toPlainText(), QStringLiteral("Vety o'clock"));
        klik(okno.cmdOK());
    });
    EXPECT_GE(nova.IdCislo(), C_skupina::kPrvniUzivatelska);
    EXPECT_NE(nova.IdCislo(), kPetrsLesson);
    EXPECT_EQ(pocetLekci(), predtim + 1);
    // A second object loaded by the new id shows what was really stored; nova could hold the texts
    // in memory alone.
    C_skupina ulozena;
    ulozena.setID(nova.ID());
    ulozena.Nacti();
    EXPECT_EQ(ulozena.Nazev(), QStringLiteral("Moje fraze"));
    EXPECT_EQ(ulozena.Popis(), QStringLiteral("Vety o'clock"));
}

TEST_F(LessonDialog, ANewLessonWithoutNameOrDescriptionIsNotStored) {
    C_skupina nova;
    const int predtim = pocetLekci();
    // Two ways to store nothing, on the same object: saving with both boxes untouched, then typing
    // a name and leaving with Esc. The id must still be "0" after both.
    edituj(nova, [](frmSkupina& okno) { klik(okno.cmdOK()); });
    edituj(nova, [](frmSkupina& okno) {
        QTest::keyClicks(&okno.txtNazev(), QStringLiteral("Zrusena"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(nova.ID(), QStringLiteral("0"));
    EXPECT_TRUE(nova.Nazev().isEmpty());
    EXPECT_EQ(pocetLekci(), predtim);
}

TEST_F(LessonDialog, GroupsChangeAtOnceAndStayWhenTheDialogIsCancelled) {
    C_skupina& zvire = zvirata();
    edituj(zvire, [](frmSkupina& okno) {
        EXPECT_TRUE(okno.lstSoucasne().isVisible());
        EXPECT_EQ(polozky(okno.lstSoucasne()), (QStringList{"Oblíbené", "Čísla"}));
        // Gives Esc an unsaved name to discard, so that the check after the dialog closes means
        // something.
        okno.txtNazev().setText(QStringLiteral("Přejmenovaná"));

        // The group choice opens from the click on cmdAdd, so its action is registered first,
        // nested inside the action of the outer dialog.
        naOkne<frmStitkyAdd>([](frmStitkyAdd& pridani) {
            QTest::keyClicks(&pridani.txtStitek(), QStringLiteral("o'clock"));
            QTest::keyClick(&pridani.txtStitek(), Qt::Key_Return);
        });
        QTest::mouseClick(&okno.cmdAdd(), Qt::LeftButton);
        EXPECT_EQ(polozky(okno.lstSoucasne()), (QStringList{"Oblíbené", "Čísla", "o'clock"}));

        naOkne<frmStitkyAdd>([](frmStitkyAdd& pridani) { QTest::keyClick(&pridani, Qt::Key_Escape); });
        QTest::mouseClick(&okno.cmdAdd(), Qt::LeftButton);
        EXPECT_EQ(okno.lstSoucasne().count(), 3) << "a cancelled choice adds nothing";

        okno.lstSoucasne().setFocus(); // the focus gives a current entry but selects none
        QTest::mouseClick(&okno.cmdDel(), Qt::LeftButton);
        EXPECT_EQ(okno.lstSoucasne().count(), 3) << "with no group selected nothing is removed";
        // Rows count from zero: of "Oblíbené", "Čísla" and "o'clock", row 1 is "Čísla", and the
        // other two remain.
        klikNaRadek(okno.lstSoucasne(), 1);
        QTest::mouseClick(&okno.cmdDel(), Qt::LeftButton);
        EXPECT_EQ(polozky(okno.lstSoucasne()), (QStringList{"Oblíbené", "o'clock"}));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(zvire.Nazev(), QStringLiteral("Moje zvířata")) << "Esc writes no name";
    // Sorted so that the comparison does not depend on the order skupiny returns. The sort is
    // case-sensitive, which puts "Oblíbené" before "o'clock". "Čísla", removed from this lesson,
    // is no longer listed at all.
    QStringList vsechny = skupiny();
    vsechny.sort();
    EXPECT_EQ(vsechny, (QStringList{"Oblíbené:2", "o'clock:1"}));
}

TEST_F(LessonDialog, AStoredLessonIsStoredByEverySaveEvenWithAnEmptiedName) {
    edituj(zvirata(), [](frmSkupina& okno) {
        okno.txtNazev().clear();
        // The keypad's Enter moves on as the main one does.
        QTest::keyClick(&okno.txtNazev(), Qt::Key_Enter, Qt::KeypadModifier);
        // The focus is in the description by now, so this second Enter tests the step from there
        // to the groups.
        QTest::keyClick(okno.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(okno.focusWidget(), &okno.lstSoucasne()) << "a stored lesson's Enter goes to its groups";
        klik(okno.cmdOK());
    });
    C_skupina ulozena;
    ulozena.setID(QString::number(kAnimals));
    ulozena.Nacti();
    // Qt treats a null and an empty QString as equal, so this holds whichever of the two the load
    // gives.
    EXPECT_EQ(ulozena.Nazev(), QString());
    EXPECT_EQ(ulozena.IdCislo(), kAnimals);
}

// Enter held down walks one box on and no further: from the name to the description, and from the
// description on to "Uložit" for a new lesson or to the groups of a stored one. The repeats neither press
// "Uložit" nor open the group choice, so nothing is stored and the dialog stays open.
TEST_F(LessonDialog, AHeldEnterWalksOneBoxOnAndStoresNothing) {
    // One case of the walk: which lesson, which box Enter is held in, and the control expected to
    // have the focus afterwards. The target is a function because the controls exist only once the
    // dialog is open.
    struct Pripad {
        const char* nazev;
        bool ulozena;
        bool zPopisu; // held in the description, else in the name
        QWidget& (*kam)(frmSkupina&);
    };
    // The explicit QWidget& return type lets each lambda convert to the plain function pointer in
    // kam, although the controls have different classes.
    const Pripad pripady[] = {
        {"a new lesson's name", false, false, [](frmSkupina& o) -> QWidget& { return o.txtPopis(); }},
        {"a new lesson's description", false, true, [](frmSkupina& o) -> QWidget& { return o.cmdOK(); }},
        {"a stored lesson's name", true, false, [](frmSkupina& o) -> QWidget& { return o.txtPopis(); }},
        {"a stored lesson's description", true, true,
         [](frmSkupina& o) -> QWidget& { return o.lstSoucasne(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Declared inside the loop so that each new-lesson case starts from an unstored lesson.
        C_skupina nova;
        C_skupina& lekce = p.ulozena ? zvirata() : nova;
        const int predtim = pocetLekci();
        edituj(lekce, [&p](frmSkupina& okno) {
            // Comes before the ASSERTs because a failed one returns from the lambda at once, and
            // no later step closes the dialog either.
            const ZavriNaKonci zavri(okno);
            // QApplication::focusWidget is null while no window of the application is active, so
            // the dialog is activated before the focus is checked.
            ASSERT_TRUE(aktivuj(okno));
            ASSERT_EQ(QApplication::focusWidget(), &okno.txtNazev());
            okno.txtNazev().setText(QStringLiteral("Přejmenovaná"));
            if (p.zPopisu)
                okno.txtPopis().setFocus();
            // Declared before the key is held, so that it is in place for the whole series of
            // repeats.
            const ZadneOknoBehem bezSkupin(frmStitkyAdd::staticMetaObject);
            drzKlavesu(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), &p.kam(okno));
            EXPECT_TRUE(okno.isVisible());
        });
        // The count reveals a new lesson being stored, but saving an existing one would leave it
        // unchanged; the name check below covers that case.
        EXPECT_EQ(pocetLekci(), predtim);
        EXPECT_NE(lekce.Nazev(), QStringLiteral("Přejmenovaná"));
    }
}

} // namespace
