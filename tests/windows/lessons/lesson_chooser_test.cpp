// The lesson chooser, page 0, on the real page in the real frame: filters, groups, the tool bar, the
// detail panel, lesson actions and the start of a test.
#include "app/frm_main.h"
#include "core/c_filesystem.h"
#include "core/hand_off_poll.h"
#include "gif_writer.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/lesson_fakes.h"
#include "platform/random_source.h"
#include "learning/zavreny_vyber_typu.h"
#include "lesson_page_fixture.h"
#include "support/enter_keys.h"
#include "support/held_key.h"
#include "support/keyboard_walk.h"
#include "support/vybrane_soubory.h"
#include "ui/controls/button_w.h"
#include "ui/controls/link_buttons.h"
#include "ui/list/prehled_geometrie.h"
#include "windows/lessons/frm_vyber_skupiny_detail.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace {

using platform::MsgAnswer;
using testsupport::polozkaRibbonu;
using testsupport::stiskni;
using testsupport::fixture::kAnimals;
using testsupport::fixture::kPetr;
using testsupport::fixture::kPetrsLesson;
using windows::frmVyberSkupiny;

// The delete question word for word. The delete test compares the whole message text with it, so a
// change of wording on the page has to be made here too.
const QString kOdstranit = QStringLiteral("Opravdu chcete vybranou lekci odstranit?");

// Adds one helper to the shared lesson page fixture: a lesson file on disk that the import tests
// hand to the page, through the file choice or through the hand-over between programs.
class LessonChooser : public testsupport::LessonPage {
protected:
    // A lesson file of that name in the program folder, for the import.
    QString souborLekce(const QString& jmeno, const QByteArray& nazev) {
        // The path lies in the fixture's own folder and is returned whole, because the callers
        // pass it on as the chosen or the handed-over file.
        const QString cesta = QDir(fixture.folder()).filePath(jmeno);
        QFile ltx(cesta);
        EXPECT_TRUE(ltx.open(QIODevice::WriteOnly));
        // The name is written byte for byte, without any conversion; the callers pass plain ASCII.
        // The file holds a name and an empty description and no words, which is why the panel
        // later counts 0 words for an imported lesson. The QFile closes as it goes out of scope,
        // so the content is on disk before the path is used.
        ltx.write("<name>" + nazev + "</name>\r\n<ldesc></ldesc>\r\n");
        return cesta;
    }
};

// Changes three things on one page (the filter text, the panel, the current row), closes it, and
// checks that a second page opens with the same three. The stored rows are read in between, so a
// failure shows whether the saving or the loading broke.
TEST_F(LessonChooser, TheTextFilterThePanelAndThePositionSurviveReopening) {
    // Both names hold an apostrophe, so the filter "o'clock" has to pass through the search and
    // the stored setting as plain text.
    lekce(110, QStringLiteral("At six o'clock"));
    lekce(111, QStringLiteral("Five o'clock tea"));
    frmVyberSkupiny& stranka = otevri();
    EXPECT_EQ(nazvy(stranka),
              (QStringList{"At six o'clock", "Five o'clock tea", "Jídlo", "Moje lekce", "Moje zvířata"}));
    // The caption on opening is "Schovat detail lekce", while the one after hiding and showing
    // again is "Skrýt detail lekce". The two texts differ, so each is compared on its own.
    EXPECT_EQ(stranka.cmdShowHide().Caption(), "Schovat detail lekce");
    EXPECT_TRUE(stranka.PicTitlePage().isVisible());

    napis(stranka, QStringLiteral("o'clock"));
    EXPECT_EQ(nazvy(stranka), (QStringList{"At six o'clock", "Five o'clock tea"}));
    // The filter text is stored while the page is still open, not when it closes.
    EXPECT_EQ(radek(kPetr, 4), "o'clock");
    klavesa(stranka, Qt::Key_Down);
    EXPECT_EQ(aktualni(stranka), "Five o'clock tea");

    klik(stranka.cmdShowHide());
    EXPECT_EQ(stranka.cmdShowHide().Caption(), "Zobrazit detail lekce");
    EXPECT_FALSE(stranka.PicTitlePage().isVisible());
    // The width of the list with the panel hidden. It is the measure for two later checks: the
    // list is narrower once the panel is back, and it has exactly this width again on the reopened
    // page.
    const int sirokySeznam = stranka.Prehled1().width();
    klik(stranka.cmdShowHide());
    EXPECT_EQ(stranka.cmdShowHide().Caption(), "Skrýt detail lekce");
    EXPECT_TRUE(stranka.PicTitlePage().isVisible());
    EXPECT_LT(stranka.Prehled1().width(), sirokySeznam);
    // A third click leaves the panel hidden, so that the reopened page has to restore a state
    // other than the one this page opened with.
    klik(stranka.cmdShowHide());
    EXPECT_FALSE(Uzivatel().GetVlastnost(16).toBool());
    EXPECT_FALSE(radek(kPetr, 16).isEmpty()) << "saved at once";
    zavri(stranka);
    // Rows count from 0, so "1" is the second lesson of the filtered list, "Five o'clock tea".
    EXPECT_EQ(radek(kPetr, 26), "1");

    // A new page, with nothing carried over from the first but the stored settings. The width
    // check at the end shows that the list takes the panel's room already on opening, without a
    // click on the link.
    frmVyberSkupiny& znovu = otevri();
    EXPECT_EQ(znovu.MyRibbon1().textovePole()->text(), "o'clock");
    EXPECT_EQ(nazvy(znovu), (QStringList{"At six o'clock", "Five o'clock tea"}));
    EXPECT_EQ(aktualni(znovu), "Five o'clock tea");
    EXPECT_FALSE(znovu.detailZobrazen());
    EXPECT_FALSE(znovu.PicTitlePage().isVisible());
    EXPECT_EQ(znovu.cmdShowHide().Caption(), "Zobrazit detail lekce");
    EXPECT_EQ(znovu.Prehled1().width(), sirokySeznam);
}

// The text box starts with a text of its own, "Text1": a stored filter of that very text filters the list
// like any other.
TEST_F(LessonChooser, TheStoredTextFilterFiltersTheListItOpensWith) {
    // The second lesson has "Text1" in its name, so the filter of that text finds exactly one
    // lesson, and a page that ignored it would list five.
    lekce(110, QStringLiteral("At six o'clock"));
    lekce(111, QStringLiteral("Text1 a Text2"));
    const struct {
        const char* filtr;
        QStringList nazvy;
    } pripady[] = {
        {"", {"At six o'clock", "Jídlo", "Moje lekce", "Moje zvířata", "Text1 a Text2"}},
        {"o'clock", {"At six o'clock"}},
        {"Text1", {"Text1 a Text2"}},
        {"Nic takového", {}},
    };
    for (const auto& p : pripady) {
        Uzivatel().SetVlastnost(4, 2, QString::fromUtf8(p.filtr));
        frmVyberSkupiny& stranka = otevri();
        EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), QString::fromUtf8(p.filtr));
        EXPECT_EQ(nazvy(stranka), p.nazvy) << p.filtr;
        // value(0) gives an empty string for an empty list, so the case that finds nothing expects
        // no current lesson, without a branch of its own.
        EXPECT_EQ(aktualni(stranka), p.nazvy.value(0)) << p.filtr;
        zavri(stranka);
    }
}

// Enter in the tool bar's filter box hands the focus to the filtered list, whichever Enter it is, so the
// next keys move the list's row.
TEST_F(LessonChooser, EnterInTheFilterBoxHandsTheFocusToTheList) {
    frmVyberSkupiny& stranka = otevri();
    QWidget& ram = app::frmmain();
    // Focus belongs to the active window, so the frame is made active and waited for before
    // focusWidget() is compared with anything.
    ram.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
    QLineEdit* filtr = stranka.MyRibbon1().textovePole();
    for (const testsupport::Klavesa& enter : testsupport::kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        QTest::mouseClick(filtr, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), filtr);
        // From the second round on the box still holds "Moje". Selecting it makes the typed text
        // replace it; otherwise the box would hold "Moje" twice and the list would be empty.
        filtr->selectAll();
        QTest::keyClicks(filtr, QStringLiteral("Moje"));
        ASSERT_EQ(nazvy(stranka), (QStringList{"Moje lekce", "Moje zvířata"}));
        QTest::keyClick(filtr, enter.klavesa, enter.modifikatory);
        EXPECT_EQ(QApplication::focusWidget(), &stranka.Prehled1());
        // Home sets the start of the round, as the round before ended on the second lesson. Home
        // and Down go to whatever has the focus, so they move the row only if Enter really handed
        // the focus over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        EXPECT_EQ(aktualni(stranka), "Moje lekce");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(aktualni(stranka), "Moje zvířata");
        EXPECT_EQ(filtr->text(), QStringLiteral("Moje")) << "nothing typed into the filter";
    }
}

// Ctrl+F in the list puts the caret into the filter box as it goes down, also for a quick typist who lets
// Ctrl go before F; the list's row stays where it was.
TEST_F(LessonChooser, CtrlFActsAsItGoesDownEvenWhenCtrlIsLetGoFirst) {
    frmVyberSkupiny& stranka = otevri();
    QWidget& ram = app::frmmain();
    ram.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
    ASSERT_EQ(QApplication::focusWidget(), &stranka.Prehled1());
    // The name of the current lesson, kept for the comparison at the end. Inside this test the
    // local hides the fixture's radek(), which reads a stored setting.
    const QString radek = aktualni(stranka);
    testsupport::rychleCtrlF();
    EXPECT_EQ(QApplication::focusWidget(), stranka.MyRibbon1().textovePole());
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), QString()) << "no F typed into the filter";
    EXPECT_EQ(aktualni(stranka), radek);
}

// Setting 28 holds the stored group. The test starts from a stored "Čísla", walks through the
// group buttons, and checks that the stored value is untouched and comes back on the next opening.
TEST_F(LessonChooser, AStoredGroupComesBackMarkedAndAGroupChosenWithItsButtonDoesNot) {
    Uzivatel().SetVlastnost(28, 2, QStringLiteral("Čísla"), true);
    frmVyberSkupiny& stranka = otevri();
    EXPECT_EQ(nazvy(stranka), QStringList{"Moje zvířata"});
    EXPECT_TRUE(oznaceno(stranka, QStringLiteral("Čísla")));
    EXPECT_FALSE(oznaceno(stranka, QStringLiteral("Oblíbené")));
    EXPECT_TRUE(oznaceno(stranka, QStringLiteral("Filtrovat")));

    // A button of the group that already filters turns the filter off; a button of another group
    // moves the filter there. "Filtrovat" loses its mark together with the group.
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Čísla"))) << "a second click clears it";
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"}));
    EXPECT_FALSE(oznaceno(stranka, QStringLiteral("Čísla")));
    EXPECT_FALSE(oznaceno(stranka, QStringLiteral("Filtrovat")));

    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Oblíbené")));
    EXPECT_EQ(nazvy(stranka), (QStringList{"Moje lekce", "Moje zvířata"}));
    EXPECT_TRUE(oznaceno(stranka, QStringLiteral("Oblíbené")));
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Čísla"))) << "moves the filter to the other";
    EXPECT_EQ(nazvy(stranka), QStringList{"Moje zvířata"});
    EXPECT_FALSE(oznaceno(stranka, QStringLiteral("Oblíbené")));
    // Leaves the page filtered by a group other than the stored one. Had "Čísla" been pressed
    // last, the next check would pass even if the buttons did store their group.
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Oblíbené")));
    EXPECT_EQ(radek(kPetr, 28), "Čísla") << "a button does not store its group";
    zavri(stranka);

    frmVyberSkupiny& znovu = otevri();
    EXPECT_TRUE(oznaceno(znovu, QStringLiteral("Čísla")));
    EXPECT_FALSE(oznaceno(znovu, QStringLiteral("Oblíbené")));
    EXPECT_EQ(nazvy(znovu), QStringList{"Moje zvířata"});
}

// Measures the tool bar twice: on a frame wide enough to reach the limit on group buttons, and on
// a narrow one where the width decides. The commands after the groups, such as "Import", have to
// be there both times.
TEST_F(LessonChooser, ManyGroupsOnAWideFrameLeaveRoomForTheLessonCommands) {
    // Each new group holds one lesson, "Moje zvířata", so these groups rank behind "Oblíbené",
    // which holds two. The padded numbers run from "Skupina 00" to "Skupina 39".
    for (int i = 0; i < 40; ++i)
        fixture.db().insertRow(
            QStringLiteral("stitky"), {"user", "ids", "name"},
            {kPetr, kAnimals, QStringLiteral("Skupina %1").arg(i, 2, 10, QLatin1Char('0'))});
    // The stored frame width is in twips, 15 to a pixel, so this asks for 3840 pixels. It has to
    // be set before the page opens, and the check of the page's width below shows that it took
    // effect.
    Uzivatel().SetVlastnost(40, 1, 3840 * 15);
    frmVyberSkupiny& stranka = otevri();
    ASSERT_EQ(stranka.width(), 3840);
    const controls::MyRibbon& ribbon = stranka.MyRibbon1();
    const int skupiny = polozkaRibbonu(ribbon, QStringLiteral("Skupiny"));
    const int pridat = polozkaRibbonu(ribbon, QStringLiteral("Přidat"));
    ASSERT_GE(skupiny, 0);
    ASSERT_GT(pridat, skupiny);
    // The group buttons stand between the heading "Skupiny" and the command "Přidat", so the
    // difference of the two positions less one is their count: with the heading at 4 and "Přidat"
    // at 10, the buttons are 5 to 9, which is 10 - 4 - 1 = 5.
    EXPECT_EQ(pridat - skupiny - 1, frmVyberSkupiny::kMaxTlacitekSkupin);
    EXPECT_EQ(ribbon.text(skupiny + 1), "Oblíbené") << "the groups with most lessons come first";
    EXPECT_GE(polozkaRibbonu(ribbon, QStringLiteral("Import")), 0);
    // With the most group buttons the bar is exactly full. One more command on it would need
    // kMaxTlacitekSkupin lowered by one to keep within kMaxPolozek.
    EXPECT_EQ(ribbon.pocet(), controls::MyRibbon::kMaxPolozek);

    app::frmmain().resize(900, 700);
    // SirkaPrvku() is in twips as well, so 900 pixels are 13500. The resize alone has to drop
    // buttons; the page is not opened again.
    EXPECT_LE(ribbon.SirkaPrvku(), 900 * 15) << "fewer buttons fit a narrow frame";
    EXPECT_GE(polozkaRibbonu(ribbon, QStringLiteral("Import")), 0);
    EXPECT_LT(polozkaRibbonu(ribbon, QStringLiteral("Přidat")) - skupiny - 1, 34);
}

// Presses Delete twice on the same lesson, answering No and then Yes, so that the first round
// shows the question changes nothing by itself.
TEST_F(LessonChooser, DeleteAsksAndYesRemovesOnlyTheCurrentLesson) {
    frmVyberSkupiny& stranka = otevri();
    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Moje lekce");
    // The answer is prepared before the key, because the question is asked and answered while the
    // key is being handled.
    zpravy.answer(MsgAnswer::No);
    klavesa(stranka, Qt::Key_Delete);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    // Refers to an entry of the recorded messages, so it is read here, before the second Delete
    // adds another message to them.
    const platform::Message& otazka = zpravy.shown()[0];
    EXPECT_EQ(otazka.text, kOdstranit);
    EXPECT_EQ(otazka.title, "Odstranění lekce");
    EXPECT_EQ(otazka.icon, platform::MsgIcon::Question);
    EXPECT_EQ(otazka.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"}));

    zpravy.answer(MsgAnswer::Yes);
    klavesa(stranka, Qt::Key_Delete);
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje zvířata"}));
    // The row stays at position 1, where "Moje zvířata" has moved up into the place of the removed
    // lesson.
    EXPECT_EQ(aktualni(stranka), "Moje zvířata");
    // A removed lesson keeps its row in clanky, marked odstraneno. Collecting every marked row of
    // the user, and not just looking for the expected one, shows that no other lesson was marked
    // along with it.
    QStringList smazane;
    for (auto r = fixture.db().query(QStringLiteral("SELECT link FROM clanky WHERE user = ? AND odstraneno"),
                                     {kPetr});
         !r.eof(); r.moveNext())
        smazane << r.field(0).toString();
    EXPECT_EQ(smazane, QStringList{QString::number(kPetrsLesson)});
}

TEST_F(LessonChooser, WithoutACurrentLessonTheLessonActionsAndTheStartDoNothing) {
    // A stored position of -1 opens the page with no row current, although the list has three
    // lessons. That differs from an empty list: here the actions have lessons at hand and still
    // must not pick one.
    Uzivatel().SetVlastnost(26, 1, -1, true);
    frmVyberSkupiny& stranka = otevri();
    ASSERT_EQ(stranka.Prehled1().ListIndex(), -1);
    EXPECT_FALSE(stranka.PicTitlePage().isVisible());
    klavesa(stranka, Qt::Key_Delete, {});
    klik(stranka.cmdPokracovat());
    // stiskni() returning true shows that the button is there and was pressed, so the checks below
    // speak of a press that did nothing and not of a missing button.
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Přidat")));
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Editovat")));
    EXPECT_TRUE(zpravy.shown().empty());
    EXPECT_EQ(zkouseni.Count(), 0);
    EXPECT_EQ(Main_hlavni::AktualniFormular(), &stranka);
    EXPECT_EQ(nazvy(stranka).size(), 3);
    zavri(stranka);
    EXPECT_EQ(radek(kPetr, 26), "-1") << "no current lesson keeps the stored position";
}

// Runs the failing import twice, with no reader at all and with a reader that fails, and compares
// the whole state of the page before and after.
TEST_F(LessonChooser, AToolBarImportThatFailsKeepsTheFiltersAndThePosition) {
    testsupport::VybraneSoubory vyber(souborLekce(QStringLiteral("Nova.LTX"), "Nova lekce"));

    for (const bool sCteckou : {false, true}) {
        SCOPED_TRACE(sCteckou ? "a reader that fails" : "no reader");
        Uzivatel().SetVlastnost(28, 2, QStringLiteral("Oblíbené"), true);
        frmVyberSkupiny& stranka = otevri();
        napis(stranka, QStringLiteral("Moje"));
        klavesa(stranka, Qt::Key_Down);
        const QString predtim = stav(stranka);
        // The state is written as text filter, group, listed lessons and current lesson, divided
        // by "|". Checking it here makes sure that both filters are on and that the second row is
        // current, so a reset of any of them would show.
        ASSERT_EQ(predtim, "Moje|Oblíbené|Moje lekce,Moje zvířata|Moje zvířata");

        // The reader exists in the second round alone, and goes away at the end of that round. The
        // optional lets it be made inside the branch and still live through the import below.
        std::optional<testsupport::FakeCteckyLekci> ctecky;
        if (sCteckou) {
            ctecky.emplace();
            ctecky->precte = false;
        } else {
            // Without a reader the page itself reports the failure, so an answer has to be ready
            // for that message.
            zpravy.answer(MsgAnswer::Ok);
        }
        ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Import")));
        EXPECT_EQ(stav(stranka), predtim);
        EXPECT_TRUE(oznaceno(stranka, QStringLiteral("Oblíbené")));
        EXPECT_EQ(radek(kPetr, 4), "Moje");
        zavri(stranka);
    }
    // One message for both rounds: the one from the round without a reader. After a reader that
    // fails, the page adds no message of its own.
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, "Import neproběhl v pořádku");
}

TEST_F(LessonChooser, AToolBarImportSelectsTheNewLessonClearingTheTextFilterThatHidesIt) {
    testsupport::VybraneSoubory vyber(souborLekce(QStringLiteral("Nova.LTX"), "Nova lekce"));
    testsupport::FakeCteckyLekci ctecky;
    frmVyberSkupiny& stranka = otevri();
    // "Nova lekce" does not contain "Moje", so the new lesson would be imported and not listed.
    // The page clears the text to be able to select it, and stores the cleared text too.
    napis(stranka, QStringLiteral("Moje"));
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Import")));
    EXPECT_EQ(aktualni(stranka), "Nova lekce");
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), "");
    EXPECT_EQ(radek(kPetr, 4), "");
}

// The detail panel follows the current lesson: to the imported one, and back to the current one when its
// row is clicked again.
TEST_F(LessonChooser, TheDetailPanelShowsTheImportedLessonAndAClickOnTheCurrentRowShowsItAfresh) {
    testsupport::VybraneSoubory vyber(souborLekce(QStringLiteral("Nova.LTX"), "Nova lekce"));
    testsupport::FakeCteckyLekci ctecky;
    frmVyberSkupiny& stranka = otevri();
    const windows::DetailLekce& panel = stranka.PicTitlePage();
    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Moje lekce");
    ASSERT_EQ(panel.LessonName().text(), "Moje lekce");
    // The word counts of "Moje lekce", kept to show that the import replaced the panel's numbers
    // along with its name.
    const QString predtim = panel.lblSkupinaInfo().text();

    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Import")));
    ASSERT_EQ(aktualni(stranka), "Nova lekce");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.LessonName().text(), "Nova lekce");
    EXPECT_EQ(panel.lblSkupinaInfo().text(), "Celkem slovíček: 0 | již použito: 0 | průměrná znalost 0%");
    EXPECT_NE(panel.lblSkupinaInfo().text(), predtim);

    // Puts a wrong name into the panel by hand. The clicked row is already the current one, so
    // without this the panel would look right even if the click refreshed nothing.
    panel.LessonName().setText(QStringLiteral("Moje lekce"));
    const PrehledGeometrie g = stranka.Prehled1().geometrie();
    const int32_t radek = stranka.Prehled1().ListIndex();
    // The middle of the current row in pixels: the row's edges are in twips, so their mean is
    // divided by 15. A row from 600 to 1200 has its middle at 900, which is pixel 60.
    const QPoint kde(50, static_cast<int>((g.horni(radek) + g.dolni(radek)) / 2 / 15));
    QTest::mouseClick(&stranka.Prehled1().plocha(), Qt::LeftButton, Qt::NoModifier, kde);
    ASSERT_EQ(aktualni(stranka), "Nova lekce");
    EXPECT_EQ(panel.LessonName().text(), "Nova lekce");
}

// Starts a test on two selected lessons and closes the test-type chooser without a choice. The
// selection, the list and the current row have to be as before, while the running test keeps the
// words it was given.
TEST_F(LessonChooser, WithoutThePreviewTheChooserOpensFromThePageAndEscLeavesItsListAndFlags) {
    Uzivatel().SetVlastnost(1, 0, false, true);
    testsupport::ZavrenyVyberTypu okna;
    // Declared after okna, so it is destroyed first and never outlives the object it refers to.
    ScopedOknaZkouseni instalace(okna);
    frmVyberSkupiny& stranka = otevri();
    // Space selects the first lesson, Ctrl+Down moves the row without dropping that selection, and
    // the second Space adds "Moje lekce".
    klavesa(stranka, Qt::Key_Space);
    klavesa(stranka, Qt::Key_Down, Qt::ControlModifier);
    klavesa(stranka, Qt::Key_Space);
    ASSERT_EQ(stranka.Prehled1().SelectedCount(), 2);

    klik(stranka.cmdPokracovat());
    // The list has one entry for each opening of the chooser, so a single 3 says both that it
    // opened once and that it got three words, two from the first lesson and one from the second.
    EXPECT_EQ(okna.slovicekVeVyberu, QList<int>{3}) << "tea and sugar, and Petr's Dog";
    EXPECT_EQ(Main_hlavni::AktualniFormular(), &stranka);
    EXPECT_EQ(nazvy(stranka), (QStringList{"Jídlo", "Moje lekce", "Moje zvířata"}));
    EXPECT_EQ(stranka.Prehled1().SelectedCount(), 2);
    EXPECT_TRUE(stranka.Prehled1().Selected(0));
    EXPECT_TRUE(stranka.Prehled1().Selected(1));
    EXPECT_EQ(aktualni(stranka), "Moje lekce");
    EXPECT_EQ(zkouseni.Count(), 3) << "the words stay in the running test";
}

TEST_F(LessonChooser, WithThePreviewTheStartHandsTheCurrentLessonToThePreviewPage) {
    frmVyberSkupiny& stranka = otevri();
    // The page is deleted during the test, so its reference must not be used after that. The
    // guarded pointer turns null by itself and can still be asked.
    QPointer<frmVyberSkupiny> vyber(&stranka);
    klavesa(stranka, Qt::Key_End);
    klik(stranka.cmdPokracovat());
    // The page is deleted through a posted event, and no event loop runs here to deliver it.
    // Without this line the pointer below would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Main_hlavni::AktualniFormular(), nullptr);
    EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), "frmNahledZkouseni");
    EXPECT_TRUE(vyber.isNull()) << "the page unloads itself";
    EXPECT_EQ(zkouseni.Count(), 3) << "Moje zvířata: dog, cat and the house, without the horse";
    EXPECT_EQ(radek(kPetr, 26), "2");
}

// Without the chooser the remembered type (setting 5) asks only words with irregular forms, and "Moje
// zvířata" has none: every road to the start says so, as the revision page does, and the page stays with
// the words in the running test. A lesson without words says the same.
TEST_F(LessonChooser, AStartThatFindsNoWordTheRememberedTypeCanAskSaysSo) {
    // The type has to be in the table before the collection below is read, since its position
    // there is looked up by name and stored as the remembered type.
    fixture.db().insertRow(
        QStringLiteral("zkouseni"), {"idz_puvodni", "user", "nazev", "FiltrNepravidelne"},
        {0, 0, QStringLiteral("Tvary nepravidelných slov"), platform::db::Value::boolean(true)});
    // The name sorts before the other lessons, so Home reaches the lesson without words and End
    // reaches "Moje zvířata".
    lekce(990, QStringLiteral("Abeceda bez slov"));
    const C_zkouseni_kolekce typy;
    int tvary = -1;
    for (int i = 0; i < typy.Count(); ++i)
        if (typy.Item(i)->Nazev() == QStringLiteral("Tvary nepravidelných slov"))
            tvary = i;
    ASSERT_GE(tvary, 0);
    Uzivatel().SetVlastnost(1, 0, false, true);
    Uzivatel().SetVlastnost(2, 0, false, true);
    Uzivatel().SetVlastnost(5, 1, tvary, true);
    testsupport::ZavrenyVyberTypu okna;
    ScopedOknaZkouseni instalace(okna);
    // The start draws each word's share of chance before it looks for a word to ask.
    platform::FixedRandom nahoda({0.5});
    // Installs a whole set of services for the scope, so the clock, messages and shell of the
    // fixture are named again beside the fixed random numbers. The messages still arrive in
    // zpravy, where the loop counts them.
    const platform::ScopedServices sNahodou(
        {.clock = &hodiny, .random = &nahoda, .messages = &zpravy, .shell = &shell});
    const auto tlacitko = [](frmVyberSkupiny& stranka) { klik(stranka.cmdPokracovat()); };
    const struct {
        const char* nazev;
        Qt::Key lekce; // Home or End: the first or the last lesson
        std::function<void(frmVyberSkupiny&)> spust;
        int slovicek;
    } pripady[] = {
        {"Spustit zkoušení", Qt::Key_End, tlacitko, 3},
        {"the tool bar's Spustit", Qt::Key_End,
         [](frmVyberSkupiny& stranka) {
             ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Spustit")));
         },
         3},
        {"Enter on the list", Qt::Key_End, [](frmVyberSkupiny& stranka) { klavesa(stranka, Qt::Key_Return); },
         3},
        {"a lesson without words", Qt::Key_Home, tlacitko, 0},
    };
    frmVyberSkupiny& stranka = otevri();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        klavesa(stranka, p.lekce);
        ASSERT_EQ(aktualni(stranka), p.lekce == Qt::Key_End ? "Moje zvířata" : "Abeceda bez slov");
        // Messages gather over all the rounds, so each round compares with the count it started
        // from.
        const size_t predtim = zpravy.shown().size();
        zpravy.answer(MsgAnswer::Ok);
        p.spust(stranka);
        ASSERT_EQ(zpravy.shown().size(), predtim + 1);
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Nebyla vybrána žádná slovíčka."));
        EXPECT_EQ(zpravy.shown().back().icon, platform::MsgIcon::Information);
        EXPECT_EQ(Main_hlavni::AktualniFormular(), &stranka);
        // Each start fills the running test anew: the count stays at 3 through three starts on the
        // same lesson, and falls to 0 for the lesson without words.
        EXPECT_EQ(zkouseni.Count(), p.slovicek) << "the words stay in the running test";
    }
    EXPECT_TRUE(okna.slovicekVeVyberu.isEmpty()) << "the chooser is off";
}

// The real test-type chooser, counted; the rest of a test's windows written down only.
struct SkutecnyVyberTypu final : OknaZkouseni {
    VolbaTypu VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany, bool pouzeHry,
                               bool zobrazitHry) override {
        // Counted before the call, because the chooser is modal and the call does not return until
        // it is closed.
        ++vyberu;
        return windows::frmNastaveniZkouseniVyber::VyberTypZkouseni(zkouseni, typy, predvybrany, pouzeHry,
                                                                    zobrazitHry);
    }
    // This window and the ones below note their name and open nothing, so a repeated key that got
    // past the chooser shows up in dalsi.
    void NastaveniZkouseni(C_zkouseni&) override { dalsi << QStringLiteral("nastaveni"); }
    void NastaveniPameti(C_zkouseni&) override { dalsi << QStringLiteral("pamet"); }
    void PrehledZkouseni(C_zkouseni&) override { dalsi << QStringLiteral("prehled"); }
    void ZobrazTest(C_zkouseni&) override { dalsi << QStringLiteral("test"); }
    void KonecZkouseni(C_zkouseni&) override { dalsi << QStringLiteral("konec"); }
    void ZobrazStranku(int, C_zkouseni&) override { dalsi << QStringLiteral("stranka"); }

    int vyberu = 0;
    QStringList dalsi; // the windows after the chooser
};

// A key held down on the lesson list acts once. Enter starts one test: without the preview the test-type
// chooser opens once and the repeats, which reach it, choose nothing there; with the preview "Náhled
// zkoušení" opens, and the repeats do not press its "Spustit", which has the focus. Delete asks its question
// once and removes the current lesson alone.
TEST_F(LessonChooser, AKeyHeldOnTheListStartsOrRemovesOnce) {
    struct Pripad {
        const char* nazev;
        bool nahled; // setting 1: the preview before a test
        Qt::Key klavesa;
        int vyberu;          // the openings of the test-type chooser
        const char* stranka; // the page current afterwards
        QStringList lekce;   // the lessons listed afterwards, on the lesson page
    };
    // The order matters, as the rounds share one database: the Delete round removes "Moje lekce"
    // for good, and the Enter rounds before it need that lesson.
    const Pripad pripady[] = {
        {"Enter", false, Qt::Key_Return, 1, "frmVyberSkupiny", {"Jídlo", "Moje lekce", "Moje zvířata"}},
        {"Enter to the preview", true, Qt::Key_Return, 0, "frmNahledZkouseni", {}},
        {"Delete", false, Qt::Key_Delete, 0, "frmVyberSkupiny", {"Jídlo", "Moje zvířata"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Uzivatel().SetVlastnost(1, 0, p.nahled, true);
        SkutecnyVyberTypu okna;
        const ScopedOknaZkouseni instalace(okna);
        frmVyberSkupiny& stranka = otevri();
        QWidget& ram = app::frmmain();
        ram.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
        ASSERT_EQ(QApplication::focusWidget(), &stranka.Prehled1());
        klavesa(stranka, Qt::Key_Home);
        klavesa(stranka, Qt::Key_Down);
        ASSERT_EQ(aktualni(stranka), "Moje lekce");

        const size_t otazek = p.klavesa == Qt::Key_Delete ? 1 : 0;
        const size_t predtim = zpravy.shown().size();
        if (otazek)
            zpravy.answer(MsgAnswer::Yes);
        const testsupport::DrzenaKlavesa drzena{p.klavesa};
        if (p.vyberu) {
            // The first press does not return while the modal chooser is open, so the repeats are
            // sent from inside, by a function set up before the press.
            naOkne<windows::frmNastaveniZkouseniVyber>([&](windows::frmNastaveniZkouseniVyber& vyber) {
                drzena.opakuj();
                EXPECT_TRUE(vyber.isVisible()) << "the repeats chose nothing";
                // Closes the chooser without a choice; until it closes, the press below does not
                // return.
                vyber.reject();
            });
            drzena.stiskni();
        } else {
            // No chooser may open in these cases. The watch is set up before the key goes down and
            // stays to the end of the block, so it covers the press and its repeats.
            const testsupport::ZadneOknoBehem bezVyberu(windows::frmNastaveniZkouseniVyber::staticMetaObject);
            drzena.drz();
        }
        EXPECT_EQ(okna.vyberu, p.vyberu);
        EXPECT_TRUE(okna.dalsi.isEmpty()) << okna.dalsi.join(u',').toStdString();
        EXPECT_EQ(zpravy.shown().size() - predtim, otazek);
        windows::Stranka* ted = Main_hlavni::AktualniFormular();
        ASSERT_NE(ted, nullptr);
        EXPECT_EQ(ted->objectName(), p.stranka);
        // The list is read when the lesson page is still the current one. In the preview round
        // another page has taken its place, which is why that case lists no lessons.
        if (ted == &stranka) {
            EXPECT_EQ(nazvy(stranka), p.lekce);
        }
        // Closes whichever page is current and delivers its posted deletion, so the next round
        // opens a new page and not one left from this round.
        ted->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Compares two lessons on the panel: one without a picture, shown over "none.jpg" with its whole
// name, and one whose picture is found, shown with the short title in the place and colour set for
// it.
TEST_F(LessonChooser, TheTitlePageWritesTheShortTitleOverAFoundPictureAndTheWholeNameOverNone) {
    QImage obrazek(300, 270, QImage::Format_RGB32);
    obrazek.fill(QColor(40, 90, 160));
    // The file bears the lesson's name without its last part, "Food", so the picture is found only
    // by cutting the name short. The title drops the other end: "Headway ELE - Unit 3 - Food"
    // becomes "Unit 3 - Food".
    ASSERT_TRUE(skinart::zapisGif(
        obrazek, QDir(fixture.folder()).filePath(QStringLiteral("Titlepage/Headway ELE - Unit 3.gif"))));
    lekce(120, QStringLiteral("Headway ELE - Unit 3 - Food"), QStringLiteral("Jídlo a pití"));
    lekce(121, QStringLiteral("Animals 1"), QStringLiteral("Zvířata na statku"));
    frmVyberSkupiny& stranka = otevri();
    const windows::DetailLekce& panel = stranka.PicTitlePage();

    klavesa(stranka, Qt::Key_Home);
    ASSERT_EQ(aktualni(stranka), "Animals 1");
    EXPECT_EQ(panel.LessonName().text(), "Animals 1");
    EXPECT_EQ(panel.lblLessonDesc().text(), "Zvířata na statku");
    EXPECT_EQ(panel.LessonName().geometry(), QRect(72, 133, 200, 47)) << "row \"none\"";
    EXPECT_EQ(panel.titulniObrazek().size(), QSize(300, 270)) << "none.jpg";

    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Headway ELE - Unit 3 - Food");
    EXPECT_EQ(panel.LessonName().text(), "Unit 3 - Food");
    EXPECT_TRUE(panel.LessonName().isVisible());
    EXPECT_EQ(panel.lblLessonDesc().text(), "Jídlo a pití");
    EXPECT_EQ(panel.LessonName().geometry(), QRect(144, 5, 193, 33)) << "row \"Headway ELE\"";
    EXPECT_EQ(panel.LessonName().palette().color(QPalette::WindowText), QColor(0x40, 0, 0));
    // The drawn picture and "none.jpg" are both 300 by 270, so the size cannot tell them apart;
    // the fill colour does.
    EXPECT_EQ(panel.titulniObrazek().pixelColor(10, 10), QColor(40, 90, 160));
    EXPECT_EQ(panel.lblSkupinaInfo().text(), "Celkem slovíček: 0 | již použito: 0 | průměrná znalost 0%");
}

TEST_F(LessonChooser, ALessonsOwnTitlePageFoundUnderItsWholeNameStandsAloneWithoutTheTexts) {
    // 327 by 303 is a size "none.jpg" does not have, so the size alone tells which of the two the
    // panel shows.
    QImage obrazek(327, 303, QImage::Format_RGB32);
    obrazek.fill(QColor(200, 220, 240));
    ASSERT_TRUE(
        skinart::zapisGif(obrazek, QDir(fixture.folder()).filePath(QStringLiteral("Titlepage/Ovoce.gif"))));
    lekce(120, QStringLiteral("Ovoce"), QStringLiteral("Nejběžnější druhy ovoce."));
    lekce(121, QStringLiteral("Ovoce a zelenina"), QStringLiteral("Z trhu"));
    frmVyberSkupiny& stranka = otevri();
    const windows::DetailLekce& panel = stranka.PicTitlePage();

    napis(stranka, QStringLiteral("Ovoce"));
    ASSERT_EQ(nazvy(stranka), (QStringList{"Ovoce", "Ovoce a zelenina"}));
    klavesa(stranka, Qt::Key_Home);
    ASSERT_EQ(aktualni(stranka), "Ovoce");
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.titulniObrazek().size(), QSize(327, 303));
    EXPECT_EQ(panel.titulniObrazek().pixelColor(100, 100), QColor(200, 220, 240));
    EXPECT_FALSE(panel.LessonName().isVisible());
    EXPECT_FALSE(panel.lblLessonDesc().isVisible());

    // Cut short, "Ovoce a zelenina" leads to the same file, but that page belongs to another
    // lesson. The panel has to fall back to "none.jpg" and show the two texts again, which the row
    // before had hidden.
    klavesa(stranka, Qt::Key_Down);
    ASSERT_EQ(aktualni(stranka), "Ovoce a zelenina");
    EXPECT_EQ(panel.titulniObrazek().size(), QSize(300, 270))
        << "none.jpg, not the page of \"Ovoce\" found under the name cut short";
    EXPECT_TRUE(panel.LessonName().isVisible());
    EXPECT_EQ(panel.LessonName().text(), "Ovoce a zelenina");
    EXPECT_EQ(panel.lblLessonDesc().text(), "Z trhu");
}

// A lesson imported under a taken name is numbered, and its name cut short finds the title page of the
// lesson it was numbered after, with that lesson's name and description in it. The card shows the new
// lesson alone: its texts over "none.jpg", nothing of the other lesson's page beneath them; and so it
// stays when the current row goes away and comes back.
TEST_F(LessonChooser, AnImportedLessonNumberedAfterALessonWithItsOwnTitlePageGetsACardOfItsOwn) {
    // One flat colour for the whole page, so that any part of it left on the card can be found by
    // comparing pixels.
    const QColor barvaStrany(200, 40, 40);
    QImage strana(327, 303, QImage::Format_RGB32);
    strana.fill(barvaStrany);
    ASSERT_TRUE(
        skinart::zapisGif(strana, QDir(fixture.folder()).filePath(QStringLiteral("Titlepage/Ovoce.gif"))));
    lekce(120, QStringLiteral("Ovoce"), QStringLiteral("Nejběžnější druhy ovoce."));
    testsupport::VybraneSoubory vyber(souborLekce(QStringLiteral("Ovoce.LTX"), "Ovoce"));
    testsupport::FakeCteckyLekci ctecky;
    frmVyberSkupiny& stranka = otevri();
    const windows::DetailLekce& panel = stranka.PicTitlePage();
    napis(stranka, QStringLiteral("Ovoce"));
    klavesa(stranka, Qt::Key_Home);
    ASSERT_EQ(aktualni(stranka), "Ovoce");
    ASSERT_TRUE(panel.isVisible());
    ASSERT_FALSE(panel.LessonName().isVisible()) << "the lesson's own page stands alone";

    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Import")));
    // The added number is left open: the test asks just for "Ovoce " at the start. The new name
    // still matches the text filter, so both lessons are listed, the old one reached with Home and
    // the new one with End.
    const QString nova = aktualni(stranka);
    ASSERT_TRUE(nova.startsWith(QStringLiteral("Ovoce ")) && nova != QStringLiteral("Ovoce"))
        << nova.toStdString();
    for (const bool znovu : {false, true}) {
        SCOPED_TRACE(znovu ? "the row left and chosen again" : "after the import");
        if (znovu) {
            klavesa(stranka, Qt::Key_Home);
            ASSERT_EQ(aktualni(stranka), "Ovoce");
            klavesa(stranka, Qt::Key_End);
            ASSERT_EQ(aktualni(stranka), nova);
        }
        ASSERT_TRUE(panel.isVisible());
        EXPECT_TRUE(panel.LessonName().isVisible());
        EXPECT_EQ(panel.LessonName().text(), nova);
        EXPECT_EQ(panel.titulniObrazek().size(), QSize(300, 270)) << "none.jpg";
        // Draws the panel with its labels as the user sees it. titulniObrazek() gives the picture
        // alone and would miss remains of the old page around or beneath the texts.
        const QImage karta = const_cast<windows::DetailLekce&>(panel).grab().toImage();
        int zStrany = 0;
        for (int y = 0; y < karta.height(); ++y)
            for (int x = 0; x < karta.width(); ++x)
                zStrany += karta.pixelColor(x, y) == barvaStrany ? 1 : 0;
        EXPECT_EQ(zStrany, 0) << "nothing of the page of \"Ovoce\" under the new lesson's texts";
    }
}

TEST_F(LessonChooser, AHandedOverLessonIsSelectedOnlyOnceTheOpenModalWindowHasClosed) {
    const QString soubor = souborLekce(QStringLiteral("Predana.LTX"), "Predana");
    testsupport::FakeCteckyLekci ctecky;
    frmVyberSkupiny& stranka = otevri();
    // The frame's own poll runs on real time and could take the value before the window opens: the test
    // polls by hand, once the window is up.
    app::frmmain().Timer1().stop();
    // Moves off the first row, so that a reload which put the row back to the top would be noticed
    // while the window is open.
    klavesa(stranka, Qt::Key_Down);
    // The test polls by hand: the frame's own timer would take the file whenever a loaded machine lets it.
    app::frmmain().Timer1().stop();
    ASSERT_TRUE(handOver(soubor));
    zpravy.answer(MsgAnswer::Ok);

    QDialog okno;
    // Set up before exec(), which blocks until the window closes; the function then runs with the
    // window open and ends it with accept().
    testsupport::naOkne<QDialog>([&](QDialog& otevrene) {
        // The import itself goes through under the open window, and its message is shown. What
        // waits for the window to close is the reload of the list and the selection of the new
        // lesson.
        app::frmmain().Timer1().poll();
        EXPECT_EQ(zpravy.shown().size(), 1u) << "Import proběhl";
        EXPECT_EQ(nazvy(stranka).size(), 3) << "the list is not reloaded under the open window";
        EXPECT_EQ(aktualni(stranka), "Moje lekce");
        otevrene.accept();
    });
    okno.exec();
    // The frame waits for the closed window on its own timer, which ticks here as the test says.
    EXPECT_NE(aktualni(stranka), "Predana");
    // Moves the test's timers on by 100 ms, enough for the waiting frame to notice that the window
    // has closed and to select the lesson.
    casovace.advanceMs(100);
    EXPECT_EQ(aktualni(stranka), "Predana");
    EXPECT_TRUE(handedOver().isEmpty());
}

// The page opens with the focus on its list, so the first key is the list's: Down moves the row and Enter
// starts the test road. Tab then walks the page in reading order, round.
TEST_F(LessonChooser, TheFirstKeyGoesToTheListAndTabWalksThePageInReadingOrder) {
    Uzivatel().SetVlastnost(1, 0, true);
    // The panel has to be shown, as its button is one of the stops Tab is expected to make.
    Uzivatel().SetVlastnost(16, 0, true);
    frmVyberSkupiny& stranka = otevri();
    QWidget& ram = app::frmmain();
    ram.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
    ASSERT_EQ(QApplication::focusWidget(), &stranka.Prehled1());

    // The walk starts from the list, and the list is also the last stop here, so the seventh Tab
    // shows that the order closes into a circle.
    const QList<QWidget*> poradi{&stranka.cmdShowHide(),   &stranka.PicTitlePage().cmdZobrazit(),
                                 &stranka.cmdPokracovat(), &stranka.menu(),
                                 &stranka.MyRibbon1(),     stranka.MyRibbon1().textovePole(),
                                 &stranka.Prehled1()};
    for (QWidget* dalsi : poradi) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dalsi) << dalsi->metaObject()->className();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), stranka.MyRibbon1().textovePole());
    // Brings the focus back to the list after the step backwards, as the keys below are sent to
    // whichever widget has it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    const int radek = stranka.Prehled1().ListIndex();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(stranka.Prehled1().ListIndex(), radek + 1);
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), QString()) << "nothing typed into the filter";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), QStringLiteral("frmNahledZkouseni"));
    EXPECT_GT(zkouseni.Count(), 0) << "the lesson's words went to the preview";
}

} // namespace
