// The group windows on Petr's groups ("Oblíbené" with two lessons, "Čísla" with one): the add dialog's
// narrowing list and its answer (none after Esc), the manager's commands acting at once, renaming that
// keeps a one-letter name out and merges onto an existing group, and the lessons of a group.
#include "learning/c_stitky.h"
#include "lesson_windows_fixture.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"
#include "windows/lessons/frm_stitky_lekce.h"
#include "windows/lessons/frm_stitky_rename.h"

#include <QLineEdit>

namespace {

using namespace testsupport;
using namespace testsupport::fixture;
using windows::frmStitky;
using windows::frmStitkyAdd;
using windows::frmStitkyLekce;
using windows::frmStitkyRename;

class GroupDialogs : public LessonWindowsFixture {
protected:
    // The add dialog opened for a list, the action run in it; answers the list's Add.
    QString pridani(std::function<void(frmStitkyAdd&)> akce) {
        naOkne<frmStitkyAdd>(std::move(akce));
        stitky().AddForm();
        return stitky().Add();
    }
    // The manager opened on all of Petr's groups, the action run in it.
    void spravce(std::function<void(frmStitky&)> akce) {
        stitky().NactiVsechnyStitky();
        naOkne<frmStitky>(std::move(akce));
        stitky().Spravce();
    }
    void skupina(const QString& nazev, std::initializer_list<int> lekce) {
        for (int id : lekce)
            fixture.db().insertRow(QStringLiteral("stitky"), {"user", "ids", "name"}, {kPetr, id, nazev});
    }

    // The caller's group list, made once Petr's database is open.
    C_Stitky& stitky() {
        if (!m_stitky)
            m_stitky.emplace();
        return *m_stitky;
    }

private:
    std::optional<C_Stitky> m_stitky;
};

TEST_F(GroupDialogs, APickedOrTypedNameIsTheAnswerAndEscAnswersNone) {
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) {
                  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přidání do skupiny"));
                  EXPECT_TRUE(okno.txtStitek().text().isEmpty());
                  EXPECT_EQ(polozky(okno.List1()), (QStringList{"Čísla", "Oblíbené"})) << "by name";
                  QTest::keyClicks(&okno.txtStitek(), QStringLiteral("o'clock"));
                  EXPECT_EQ(okno.List1().count(), 0);
                  klik(okno.cmdOk());
              }),
              QStringLiteral("o'clock"));

    // The lesson page files the flagged lessons into the answered group, which then holds both.
    nactiLekce();
    for (int i : {0, 1})
        lekce().Item(i)->AddKeyWord(stitky().Add());
    QStringList vsechny = skupiny();
    vsechny.sort();
    EXPECT_EQ(vsechny, (QStringList{"Oblíbené:2", "o'clock:2", "Čísla:1"}));

    // A second showing closed with Esc answers no group, not the one chosen before.
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) { QTest::keyClick(&okno, Qt::Key_Escape); }), QString());
    // "Ok" with an empty box chooses no group either.
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) { klik(okno.cmdOk()); }), QString());
}

TEST_F(GroupDialogs, TypingNarrowsTheListAndAnEntryIsPickedByClickDoubleClickOrKeys) {
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) {
                  QTest::keyClicks(&okno.txtStitek(), QStringLiteral("o"));
                  EXPECT_EQ(polozky(okno.List1()), QStringList{"Oblíbené"});
                  QTest::keyClick(&okno.txtStitek(), Qt::Key_Backspace);
                  EXPECT_EQ(okno.List1().count(), 2);
                  klikNaRadek(okno.List1(), 1);
                  EXPECT_EQ(okno.txtStitek().text(), QStringLiteral("Oblíbené"));
                  EXPECT_EQ(polozky(okno.List1()), QStringList{"Oblíbené"});
                  QTest::keyClick(&okno.txtStitek(), Qt::Key_Return);
              }),
              QStringLiteral("Oblíbené"));
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) { klikNaRadek(okno.List1(), 0, true); }),
              QStringLiteral("Čísla"));
    EXPECT_EQ(pridani([](frmStitkyAdd& okno) {
                  QTest::keyClick(&okno.txtStitek(), Qt::Key_Down);
                  QTest::keyClick(okno.focusWidget(), Qt::Key_Down);
                  // The keypad's Enter picks as the main one does.
                  QTest::keyClick(okno.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
              }),
              QStringLiteral("Oblíbené"));
}

TEST_F(GroupDialogs, TheManagerDeletesAtOnceAndTheFirstGroupBecomesCurrent) {
    spravce([](frmStitky& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Správce skupin"));
        EXPECT_EQ(skupiny(), (QStringList{"Oblíbené:2", "Čísla:1"}));
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
        ASSERT_EQ(okno.Prehled1().ListIndex(), 1);
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Odstranit"));
        EXPECT_EQ(skupiny(), QStringList{"Oblíbené:2"});
        EXPECT_EQ(okno.Prehled1().ListIndex(), 0);
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Odstranit"));
        EXPECT_EQ(okno.Prehled1().GetAktualId(), QString()) << "no group is current";
        EXPECT_EQ(okno.Prehled1().NicNenalezeno(), QStringLiteral("Nemáte vytvořeny žádné skupiny."));
        // With no group the commands do nothing and open nothing.
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Přejmenovat"));
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Zobrazit"));
        EXPECT_EQ(QApplication::activeModalWidget(), &okno);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_TRUE(skupiny().isEmpty());
    EXPECT_EQ(stitky().Count(), 0) << "the caller's list comes back reloaded";
}

TEST_F(GroupDialogs, RenamingToOneLetterOrCancellingKeepsTheOldName) {
    spravce([](frmStitky& okno) {
        naOkne<frmStitkyRename>([](frmStitkyRename& prejmenovani) {
            EXPECT_EQ(prejmenovani.windowTitle(), QStringLiteral("Přejmenování skupiny"));
            EXPECT_EQ(prejmenovani.txtName().text(), QStringLiteral("Oblíbené"));
            prejmenovani.txtName().clear();
            QTest::keyClicks(&prejmenovani.txtName(), QStringLiteral("X"));
            klik(prejmenovani.cmdOK());
        });
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Přejmenovat"));
        EXPECT_EQ(skupiny(), (QStringList{"Oblíbené:2", "Čísla:1"}));
        naOkne<frmStitkyRename>([](frmStitkyRename& prejmenovani) {
            QTest::keyClicks(&prejmenovani.txtName(), QStringLiteral(" 2"));
            QTest::keyClick(&prejmenovani, Qt::Key_Escape);
        });
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Přejmenovat"));
        EXPECT_EQ(skupiny(), (QStringList{"Oblíbené:2", "Čísla:1"}));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

TEST_F(GroupDialogs, RenamingOntoAnotherGroupMergesThemIntoOneEntry) {
    fixture.db().execute(QStringLiteral("DELETE FROM stitky"));
    skupina(QStringLiteral("Alfa"), {kAnimals, kFood});
    skupina(QStringLiteral("Beta"), {kFood, kPetrsLesson, kTenWords});
    spravce([](frmStitky& okno) {
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Down); // "Beta" has more lessons and comes first
        naOkne<frmStitkyRename>([](frmStitkyRename& prejmenovani) {
            EXPECT_EQ(prejmenovani.txtName().text(), QStringLiteral("Alfa"));
            prejmenovani.txtName().setText(QStringLiteral("Beta"));
            QTest::keyClick(&prejmenovani.txtName(), Qt::Key_Return);
        });
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Přejmenovat"));
        EXPECT_EQ(skupiny(), QStringList{"Beta:4"});
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

TEST_F(GroupDialogs, TakingTheLastLessonOutOfAGroupMakesTheGroupDisappear) {
    spravce([](frmStitky& okno) {
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
        naOkne<frmStitkyLekce>([](frmStitkyLekce& okno) {
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lekce ve skupině: Čísla"));
            ASSERT_EQ(okno.lekce().Count(), 1);
            EXPECT_EQ(okno.lekce().Item(0)->Nazev(), QStringLiteral("Moje zvířata"));
            klik(okno.cmdOdstranit());
            EXPECT_EQ(okno.lekce().Count(), 0);
            klik(okno.cmdOdstranit()); // an empty group only reloads
            EXPECT_EQ(okno.lekce().Count(), 0);
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Zobrazit"));
        EXPECT_EQ(okno.Prehled1().ListIndex(), 0);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(skupiny(), QStringList{"Oblíbené:2"});
    EXPECT_EQ(stitky().Count(), 1);
}

} // namespace
