// The lesson chooser's lesson and group commands on the real page, with the program's dialogs: the filter
// dialog and what the page reloads after it, "Přidat" filing the flagged lessons into a group that then
// gets its button, the group manager, the lesson dialog from F2 and "Nová", and group buttons of long names.
#include "learning/c_skupina.h"
#include "lesson_page_fixture.h"
#include "support/keyboard_walk.h"
#include "ui/controls/button_w.h"
#include "ui/controls/ttt2.h"
#include "windows/lessons/frm_filtr.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace testsupport;
using testsupport::fixture::kAnimals;
using testsupport::fixture::kPetr;
using testsupport::fixture::kPetrsLesson;
using windows::frmFiltr;
using windows::frmSkupina;
using windows::frmStitky;
using windows::frmStitkyAdd;
using windows::frmVyberSkupiny;

// The tests press real buttons and keys of the page, and the dialogs these open are modal: the
// press returns once the dialog has closed. So the action for a dialog is registered before the
// press, and it has to close the dialog itself.
class LessonCommands : public LessonPage {
protected:
    // The page with two more delivered lessons, the last lesson current.
    frmVyberSkupiny& otevriSLekcemi() {
        // With these two the page lists five lessons, two of them with "o'clock" in the name. They
        // go in before the page opens, so its first list already holds them.
        lekce(110, QStringLiteral("At six o'clock"));
        lekce(111, QStringLiteral("Five o'clock tea"));
        frmVyberSkupiny& stranka = otevri();
        // End moves to "Moje zvířata", the last by name. A test can then tell a reload, which
        // makes the first lesson current, from a list left alone.
        klavesa(stranka, Qt::Key_End);
        return stranka;
    }
    // Presses the tool bar button; the action runs in the first modal window of type T it opens.
    template <class T>
    static void vOkne(frmVyberSkupiny& stranka, const QString& tlacitko, std::function<void(T&)> akce) {
        // Registered first, since the press below does not return while the window is open. T is
        // named at the call, because it cannot be deduced from a lambda.
        naOkne<T>(std::move(akce));
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run and may fail as a consequence.
        ASSERT_TRUE(stiskni(stranka.MyRibbon1(), tlacitko)) << tlacitko.toStdString();
    }
    // Petr's lessons of that group, by name, as the page lists them.
    static QStringList lekceSkupiny(const QString& skupina) {
        // A collection of its own does the reading, so the page's list and its current lesson stay
        // as the test left them.
        C_skupina_kolekce vSkupine;
        vSkupine.setKeyWord(skupina);
        vSkupine.NactiVse();
        QStringList n;
        for (int i = 0; i < vSkupine.Count(); ++i)
            n << vSkupine.Item(i)->Nazev();
        return n;
    }
};

// In the order of the page's list, by name, because the tests compare whole lists and not sets.
const QStringList kVsechny{"At six o'clock", "Five o'clock tea", "Jídlo", "Moje lekce", "Moje zvířata"};

// One run of the filter dialog from the page: what is done in it, then the lessons listed, the
// current lesson and whether "Filtrovat" is marked afterwards. The name becomes part of the test's
// name, so it must be unique and made of ASCII letters and digits.
struct FiltrPripad {
    const char* nazev;
    std::function<void(frmFiltr&)> akce;
    QStringList lekce;
    QString aktualni;
    bool filtrovatOznaceno;
};

// GoogleTest finds this by argument type and prints the case by name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const FiltrPripad& pripad, std::ostream* os) {
    *os << pripad.nazev;
}

// The fixture already brings its test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second one.
class FilterFromThePage : public LessonCommands, public ::testing::WithParamInterface<FiltrPripad> {};

// The current lesson shows whether the page reloaded. It starts as the last one: "OkAlone" ends on
// "At six o'clock", the first of the same five lessons, while "EscAlone" stays on "Moje zvířata".
TEST_P(FilterFromThePage, ThePageReloadsAfterOkOrAChangedTextAndMarksFiltrovatForAGroupOrLevel) {
    const FiltrPripad& p = GetParam();
    frmVyberSkupiny& stranka = otevriSLekcemi();
    ASSERT_EQ(nazvy(stranka), kVsechny);
    ASSERT_EQ(aktualni(stranka), "Moje zvířata");
    vOkne<frmFiltr>(stranka, QStringLiteral("Filtrovat"), p.akce);
    EXPECT_EQ(nazvy(stranka), p.lekce);
    EXPECT_EQ(aktualni(stranka), p.aktualni);
    // The mark follows the applied filter and not the listed lessons: "GroupThenEsc" still lists
    // all five yet is marked, and a text alone leaves the button unmarked.
    EXPECT_EQ(oznaceno(stranka, QStringLiteral("Filtrovat")), p.filtrovatOznaceno);
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), stranka.lekce().Filtr())
        << "the box shows setting 4";
    // Together with the check above, the text box, the page's collection and the stored setting
    // must all hold the same text.
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), radek(kPetr, 4));
}

// The apostrophe is deliberate: the text has to pass through storing and through the list's query
// without breaking either.
void pisOclock(frmFiltr& okno) {
    QTest::keyClicks(&okno.txtFiltr(), QStringLiteral("o'clock"));
}
// End picks the last of the seven entries, which is level 6.
void posledniUroven(frmFiltr& okno) {
    okno.cmbUroven().setFocus();
    QTest::keyClick(&okno.cmbUroven(), Qt::Key_End);
}
// Row 0 is "zobrazit vše", which clears the group, so row 1 is the first real group, "Oblíbené".
void oblibene(frmFiltr& okno) {
    klikNaRadek(okno.lstStitky(), 1);
}
// An action has to end with this or with ok(), or the dialog stays open and the button press does
// not return.
void esc(frmFiltr& okno) {
    QTest::keyClick(&okno, Qt::Key_Escape);
}
void ok(frmFiltr& okno) {
    klik(okno.cmdOk());
}

INSTANTIATE_TEST_SUITE_P(LessonChooser, FilterFromThePage,
                         ::testing::Values(
                             // The dialog reloads nothing; the rebuilt tool bar's text box does.
                             FiltrPripad{"TextThenEsc",
                                         [](frmFiltr& o) {
                                             pisOclock(o);
                                             esc(o);
                                         },
                                         {"At six o'clock", "Five o'clock tea"},
                                         "At six o'clock",
                                         false},
                             FiltrPripad{"LevelThenEsc",
                                         [](frmFiltr& o) {
                                             // The level is applied and stored at the change, so
                                             // Esc does not take it back: the button gets marked
                                             // while the five lessons and the current one stay.
                                             posledniUroven(o);
                                             esc(o);
                                         },
                                         kVsechny, "Moje zvířata", true},
                             FiltrPripad{"GroupThenEsc",
                                         [](frmFiltr& o) {
                                             oblibene(o);
                                             esc(o);
                                         },
                                         kVsechny, "Moje zvířata", true},
                             FiltrPripad{"GroupThenOk",
                                         [](frmFiltr& o) {
                                             // "Ok" makes the page reload with the group, which
                                             // leaves its two lessons and makes the first of them,
                                             // "Moje lekce", current.
                                             oblibene(o);
                                             ok(o);
                                         },
                                         {"Moje lekce", "Moje zvířata"},
                                         "Moje lekce",
                                         true},
                             FiltrPripad{"TextThenOk",
                                         [](frmFiltr& o) {
                                             // Expects the same result as "TextThenEsc": with a
                                             // changed text it makes no difference how the dialog
                                             // is closed.
                                             pisOclock(o);
                                             ok(o);
                                         },
                                         {"At six o'clock", "Five o'clock tea"},
                                         "At six o'clock",
                                         false},
                             FiltrPripad{"OkAlone", ok, kVsechny, "At six o'clock", false},
                             FiltrPripad{"EscAlone", esc, kVsechny, "Moje zvířata", false}),
                         [](const ::testing::TestParamInfo<FiltrPripad>& info) {
                             return std::string(info.param.nazev);
                         });

TEST_F(LessonCommands, AGroupChosenInTheDialogMarksItsButtonAndComesBackAtTheNextOpening) {
    frmVyberSkupiny& stranka = otevriSLekcemi();
    vOkne<frmFiltr>(stranka, QStringLiteral("Filtrovat"), [](frmFiltr& o) {
        oblibene(o);
        ok(o);
    });
    EXPECT_TRUE(oznaceno(stranka, QStringLiteral("Oblíbené")));
    EXPECT_FALSE(oznaceno(stranka, QStringLiteral("Čísla")));
    // The group must come back from the stored settings, so the page is closed and opened anew;
    // the checks after this use the new page.
    zavri(stranka);
    frmVyberSkupiny& znovu = otevri();
    EXPECT_TRUE(oznaceno(znovu, QStringLiteral("Oblíbené")));
    EXPECT_EQ(nazvy(znovu), (QStringList{"Moje lekce", "Moje zvířata"}));
}

TEST_F(LessonCommands, PridatFilesTheFlaggedLessonsIntoANewGroupWithItsOwnButtonAndEscFilesNothing) {
    frmVyberSkupiny& stranka = otevri();
    klavesa(stranka, Qt::Key_Space);
    // Ctrl+Down moves to the second lesson and keeps the flag on the first, so the next Space
    // brings the count to two.
    klavesa(stranka, Qt::Key_Down, Qt::ControlModifier);
    klavesa(stranka, Qt::Key_Space);
    ASSERT_EQ(stranka.Prehled1().SelectedCount(), 2);
    // An index of -1 means that the bar has no such item; the group must not exist yet for the
    // later button to prove anything.
    ASSERT_EQ(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Na caj o'clock")), -1);

    vOkne<frmStitkyAdd>(stranka, QStringLiteral("Přidat"), [](frmStitkyAdd& okno) {
        QTest::keyClicks(&okno.txtStitek(), QStringLiteral("Na caj o'clock"));
        klik(okno.cmdOk());
    });
    EXPECT_EQ(lekceSkupiny(QStringLiteral("Na caj o'clock")), (QStringList{"Jídlo", "Moje lekce"}));
    // The larger group comes first: "Čísla" with one lesson follows the two groups of two.
    EXPECT_EQ(skupiny(), (QStringList{"Na caj o'clock:2", "Oblíbené:2", "Čísla:1"}));
    const int tlacitko = polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Na caj o'clock"));
    // The new button must stand after the "Skupiny" item and before "Přidat". A missing button
    // would give -1 and fail here.
    EXPECT_GT(tlacitko, polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Skupiny")));
    EXPECT_LT(tlacitko, polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Přidat")));
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"})) << "not reloaded";
    EXPECT_EQ(stranka.Prehled1().SelectedCount(), 2);

    // Esc chooses no group, not the one chosen last time.
    vOkne<frmStitkyAdd>(stranka, QStringLiteral("Přidat"),
                        [](frmStitkyAdd& okno) { QTest::keyClick(&okno, Qt::Key_Escape); });
    EXPECT_EQ(skupiny(), (QStringList{"Na caj o'clock:2", "Oblíbené:2", "Čísla:1"}));

    // Pressing the group's button does reload: three lessons become the two that were filed.
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Na caj o'clock")));
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce"}));
}

TEST_F(LessonCommands, WithNoLessonFlaggedPridatFilesTheCurrentLesson) {
    frmVyberSkupiny& stranka = otevri();
    // "Moje zvířata" is in "Čísla" from the start, so filing it there again must change nothing.
    klavesa(stranka, Qt::Key_End);
    // Row 0 is "Čísla", as the dialog lists the groups by name, and the double click both picks it
    // and closes the dialog.
    vOkne<frmStitkyAdd>(stranka, QStringLiteral("Přidat"),
                        [](frmStitkyAdd& okno) { klikNaRadek(okno.List1(), 0, true); });
    EXPECT_EQ(lekceSkupiny(QStringLiteral("Čísla")), QStringList{"Moje zvířata"}) << "already in it";
    // "Jídlo", the first lesson, is not in the group yet, so the same steps now add it.
    klavesa(stranka, Qt::Key_Home);
    vOkne<frmStitkyAdd>(stranka, QStringLiteral("Přidat"),
                        [](frmStitkyAdd& okno) { klikNaRadek(okno.List1(), 0, true); });
    EXPECT_EQ(lekceSkupiny(QStringLiteral("Čísla")), (QStringList{"Jídlo", "Moje zvířata"}));
}

TEST_F(LessonCommands, TheManagerDeletesAGroupAndItsButtonGoes) {
    frmVyberSkupiny& stranka = otevri();
    ASSERT_GE(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Čísla")), 0);
    vOkne<frmStitky>(stranka, QStringLiteral("Správce"), [](frmStitky& okno) {
        // The manager puts the larger group first, so one Down goes from "Oblíbené" to "Čísla".
        // The deletion acts at once and the Esc after it does not undo it.
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
        klikNaTlacitko(okno.MyRibbon1(), QStringLiteral("Odstranit"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(skupiny(), QStringList{"Oblíbené:2"});
    EXPECT_EQ(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Čísla")), -1);
    EXPECT_GE(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Oblíbené")), 0);
}

// The manager opens on its list; Tab reaches its tool bar and goes round, and the bar's keys press its
// buttons as a click does.
TEST_F(LessonCommands, TheManagersToolBarIsReachedByTabAndItsKeysPressItsButtons) {
    frmVyberSkupiny& stranka = otevri();
    vOkne<frmStitky>(stranka, QStringLiteral("Správce"), [](frmStitky& okno) {
        // An ASSERT below can leave this action before the Escape at its end, and a modal window
        // left open would hold up the whole test.
        const ZavriNaKonci zavri(okno);
        ASSERT_TRUE(aktivuj(okno));
        ASSERT_EQ(QApplication::focusWidget(), &okno.Prehled1()) << "the first key is the list's";
        // The walk ends on the tool bar, where the next line needs the focus.
        ocekavejTab({&okno.MyRibbon1(), &okno.Prehled1(), &okno.MyRibbon1()});
        EXPECT_EQ(tlacitkaKlavesami(okno.MyRibbon1()), (QStringList{"rename", "show", "del"}));
        // Back to the list to make "Čísla" current, then Tab to the bar again, so the deletion
        // runs by keys alone.
        QTest::keyClick(&okno.MyRibbon1(), Qt::Key_Backtab);
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Tab);
        ASSERT_TRUE(stiskniKlavesou(okno.MyRibbon1(), QStringLiteral("Odstranit"), Qt::Key_Enter,
                                    Qt::KeypadModifier));
        ASSERT_TRUE(aktivuj(okno));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Checked inside the action, so that it is the Escape that closed the window and not the
        // end of the scope.
        EXPECT_FALSE(okno.isVisible());
    });
    EXPECT_EQ(skupiny(), QStringList{"Oblíbené:2"});
}

TEST_F(LessonCommands, NovaStoresANamedLessonUnderAUserIdAndMakesItCurrentEvenWhenTheTextFilterHidIt) {
    frmVyberSkupiny& stranka = otevri();
    napis(stranka, QStringLiteral("Moje"));
    ASSERT_EQ(nazvy(stranka), (QStringList{"Moje lekce", "Moje zvířata"}));

    // Esc leaves the list untouched.
    vOkne<frmSkupina>(stranka, QStringLiteral("Nová"),
                      [](frmSkupina& okno) { QTest::keyClick(&okno, Qt::Key_Escape); });
    EXPECT_EQ(nazvy(stranka), (QStringList{"Moje lekce", "Moje zvířata"}));

    // A named lesson goes on to its words window, which is closed here.
    bool slovaOtevrena = false;
    // The flag is set inside the second window's action. If that window did not open, the action
    // would not run and nothing in it could fail, so the flag is checked afterwards.
    vOkne<frmSkupina>(stranka, QStringLiteral("Nová"), [&](frmSkupina& okno) {
        EXPECT_TRUE(okno.txtNazev().text().isEmpty());
        QTest::keyClicks(&okno.txtNazev(), QStringLiteral("Fraze o'clock"));
        // Registered inside the first action and before the click on "OK", because that click
        // opens the words window.
        naOkne<windows::frmSkupinaSlovicka>([&](windows::frmSkupinaSlovicka& slova) {
            slovaOtevrena = true;
            slova.reject();
        });
        klik(okno.cmdOK());
    });
    EXPECT_TRUE(slovaOtevrena);
    const platform::db::Value id =
        fixture.db().scalar(QStringLiteral("SELECT link FROM clanky WHERE user = ? AND titulek = ?"),
                            {kPetr, QStringLiteral("Fraze o'clock")});
    // A null value means that no such lesson was stored for Petr; the test stops here before the
    // id is read as a number.
    ASSERT_FALSE(id.isNull());
    // The new id must lie in the range for users' own lessons and must not reuse the id of Petr's
    // existing one.
    EXPECT_GE(id.toInt64(), C_skupina::kPrvniUzivatelska);
    EXPECT_NE(id.toInt64(), kPetrsLesson);
    // "Fraze o'clock" does not contain "Moje", so it can be listed and current just because the
    // page dropped the text filter.
    EXPECT_EQ(aktualni(stranka), "Fraze o'clock");
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), "") << "the text filter hid it";
    EXPECT_TRUE(nazvy(stranka).contains(QStringLiteral("Fraze o'clock")));
}

TEST_F(LessonCommands, F2EditsTheCurrentLessonAndAGroupAddedThereGetsItsButton) {
    frmVyberSkupiny& stranka = otevri();
    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Moje lekce");
    naOkne<frmSkupina>([](frmSkupina& okno) {
        EXPECT_EQ(okno.txtNazev().text(), QStringLiteral("Moje lekce"));
        // Three levels deep: F2 opens the lesson dialog, whose add button opens the group dialog.
        // Each action is registered before the key or click that opens its window.
        naOkne<frmStitkyAdd>([](frmStitkyAdd& pridani) {
            QTest::keyClicks(&pridani.txtStitek(), QStringLiteral("Opakovat"));
            klik(pridani.cmdOk());
        });
        QTest::mouseClick(&okno.cmdAdd(), Qt::LeftButton);
        // The lesson dialog is left with Esc, yet the group stays: adding a group takes effect at
        // once and does not wait for "OK".
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    klavesa(stranka, Qt::Key_F2);
    EXPECT_EQ(lekceSkupiny(QStringLiteral("Opakovat")), QStringList{"Moje lekce"});
    EXPECT_GE(polozkaRibbonu(stranka.MyRibbon1(), QStringLiteral("Opakovat")), 0);
}

// Groups named at length keep the width of every tool bar button, their names shortened there and whole in
// the tip, so all four get their button on a bar that also holds the lesson commands.
TEST_F(LessonCommands, LongGroupNamesKeepTheButtonWidthSoEveryGroupHasItsButton) {
    fixture.db().execute(QStringLiteral("DELETE FROM stitky"));
    // This local list hides the fixture's skupiny() helper within the test.
    const QStringList skupiny{QStringLiteral("Velmi dlouhý název skupiny pro zkoušku šířky tlačítka v pásu"),
                              QStringLiteral("Druhá skupina s opravdu dlouhým jménem"),
                              QStringLiteral("Třetí skupina s opravdu dlouhým jménem"),
                              QStringLiteral("Čtvrtá skupina, jejíž jméno se na tlačítko také nevejde")};
    // All four groups hold the same single lesson, so pressing any of their buttons must list just
    // "Moje zvířata".
    for (const QString& nazev : skupiny)
        fixture.db().insertRow(QStringLiteral("stitky"), {"user", "ids", "name"}, {kPetr, kAnimals, nazev});
    frmVyberSkupiny& stranka = otevri();
    controls::MyRibbon& lista = stranka.MyRibbon1();
    for (const QString& nazev : skupiny) {
        SCOPED_TRACE(nazev.toStdString());
        const int i = polozkaRibbonu(lista, nazev);
        ASSERT_GE(i, 0) << "the group has its button";
        EXPECT_EQ(lista.sirka(i), 825);
        // 400 from the left edge is well inside a button 825 wide, so the pointer rests on this
        // group's button and brings up its tip.
        mys::pohyb(lista, lista.levy(i) + 400, 500);
        ASSERT_NE(lista.tip(), nullptr);
        EXPECT_EQ(lista.tip()->Title(), nazev);
        // The pointer leaves the bar before the next round, so the next tip comes from its own
        // button.
        mys::odchod(lista);
    }
    EXPECT_GE(polozkaRibbonu(lista, QStringLiteral("Import")), 0);
    // The bar measures in twips and the page in pixels, hence the conversion; all the items
    // together must fit the page's width.
    EXPECT_LE(lista.SirkaPrvku(), platform::pixelsToTwips(stranka.width()));

    // The button is found by the group's whole name although its caption is shortened, and it
    // filters by that whole name too.
    ASSERT_TRUE(stiskni(lista, skupiny[3]));
    EXPECT_TRUE(oznaceno(stranka, skupiny[3]));
    EXPECT_EQ(nazvy(stranka), QStringList{"Moje zvířata"});
}

} // namespace
