// The word editor and its sentence and form dialogs on the real windows: what Ok stores, what Esc
// leaves, the typed pronunciation, forms and sentences stored at once, and an emptied shipped set.
#include "core/database_schema.h"
#include "core/db_init.h"
#include "lesson_windows_fixture.h"
#include "ui/controls/option_setting.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/frm_slovicko_poznamky.h"
#include "windows/lessons/frm_slovicko_tvar.h"
#include "windows/lessons/frm_slovicko_veta.h"
#include "windows/lessons/obrazek_vyslovnosti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace testsupport;
using windows::frmSlovicko;

// Each test registers a handler through naOkne before the call that opens the window, because
// Edituj returns only once the window has closed. The handler therefore has to close the window
// itself, by Ok, Esc or reject. Checks after Edituj then compare the word in memory with a list
// loaded anew.
class WordEditorTest : public LessonWindowsFixture {
protected:
    // The house as a fresh list loads it.
    std::unique_ptr<C_slovicko_kolekce> dum() { return nactiSlova(QString::number(fixture::kHouse)); }
};

TEST_F(WordEditorTest, EveryFieldRoundTripsThroughOk) {
    // The list is kept in a local for the whole test because s refers to an item inside it.
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        EXPECT_EQ(e.Menu().Count(), 6);
        e.txtAnglicky().setText(QStringLiteral("home"));
        e.txtCesky().setText(QStringLiteral("domov, dům"));
        e.txtVysvetleni().setPlainText(QStringLiteral("where one lives"));
        e.txtObrazek().setText(QStringLiteral("home.jpg"));
        e.txtZvuk().setText(QStringLiteral("home.wav"));
        // The four list positions differ from one another, so a mix-up between two fields would
        // show. The same numbers are expected back from Uroven, SlovniDruh, Forma and Anglictina
        // below: the position in the list is the stored value.
        e.cmbUroven().setCurrentIndex(7);
        e.cmbSlovniDruh().setCurrentIndex(9);
        e.cmbForma().setCurrentIndex(4);
        e.cmbAnglictina().setCurrentIndex(2);
        klik(e.cmdOK());
    });
    s.Edituj();
    // Loaded again so that the checks read what was stored and not the object the editor has just
    // changed. The count of one also shows that the edit did not leave a second entry for the same
    // word.
    auto znovu = dum();
    ASSERT_EQ(znovu->Count(), 1);
    const C_slovicko& u = *znovu->Item(0);
    EXPECT_EQ(u.Anglicky(), QStringLiteral("home"));
    EXPECT_EQ(u.Cesky(), QStringLiteral("domov, dům"));
    EXPECT_EQ(u.Vysvetleni(), QStringLiteral("where one lives"));
    EXPECT_EQ(u.ObrazekStr(), QStringLiteral("home.jpg"));
    EXPECT_EQ(u.ZvukStr(), QStringLiteral("home.wav"));
    EXPECT_EQ(u.Uroven(), 7);
    EXPECT_EQ(u.SlovniDruh(), 9);
    EXPECT_EQ(u.Forma(), 4);
    EXPECT_EQ(u.Anglictina(), 2);
    // The editor shows them again as stored.
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        EXPECT_EQ(e.txtAnglicky().text(), QStringLiteral("home"));
        EXPECT_EQ(e.cmbSlovniDruh().currentText(), QStringLiteral("částice"));
        EXPECT_EQ(e.cmbForma().currentText(), QStringLiteral("knižní / básnické"));
        e.reject();
    });
    znovu->Item(0)->Edituj();
}

TEST_F(WordEditorTest, EscChangesNothing) {
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        e.txtAnglicky().setText(QStringLiteral("changed"));
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    s.Edituj();
    EXPECT_EQ(s.Anglicky(), QStringLiteral("house"));
    EXPECT_EQ(dum()->Item(0)->Anglicky(), QStringLiteral("house"));
    // No row of this word may exist under Petr's number. This catches a cancelled edit that stores
    // an unchanged copy for him, which the text checks above would not notice.
    EXPECT_EQ(fixture.db()
                  .query(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE idw = ? AND user = ?"),
                         {fixture::kHouse, fixture::kPetr})
                  .field(0)
                  .toInt(),
              0);
}

TEST_F(WordEditorTest, TypedPronunciationConvertsAndAnUntouchedOneIsKept) {
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    // The code is set and stored without the editor, so the first half of the test starts from a
    // value that did not pass through the conversion of typed text.
    s.SetVyslovnost(QStringLiteral("bak"));
    ASSERT_TRUE(s.Uloz());
    // Untouched: the label and the glyphs show the stored code, and Ok keeps it byte for byte.
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        EXPECT_EQ(e.lblVyslovnost(), QStringLiteral("bak"));
        EXPECT_EQ(e.PicVyslovnost().vyslovnost(), QStringLiteral("bak"));
        klik(e.cmdOK());
    });
    s.Edituj();
    EXPECT_EQ(dum()->Item(0)->Vyslovnost(), QStringLiteral("bak"));
    // Typed: converted at once and stored converted.
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        e.ZobrazStranku(QStringLiteral("obr"));
        // Emptied first, otherwise the keys would be added to the stored "bak".
        e.txtVyslovnost().clear();
        // Sent as single key presses, so the conversion has to work while the text grows. Six
        // letters end as four signs: "th" becomes ť, "ae" becomes @, "n" becomes ň here and "k"
        // stays.
        QTest::keyClicks(&e.txtVyslovnost(), QStringLiteral("thaenk"));
        EXPECT_EQ(e.lblVyslovnost(), QStringLiteral("ť@ňk"));
        EXPECT_EQ(e.PicVyslovnost().vyslovnost(), QStringLiteral("ť@ňk"));
        klik(e.cmdOK());
    });
    s.Edituj();
    EXPECT_EQ(dum()->Item(0)->Vyslovnost(), QStringLiteral("ť@ňk"));
}

// A word holds at most eleven irregular forms and eleven example sentences: "Nový" opens the eleventh and
// no twelfth.
TEST_F(WordEditorTest, AWordTakesElevenFormsAndElevenSentencesAndNoMore) {
    auto seznam = nactiSlova(QString::number(fixture::kGo));
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        // Forms and sentences follow the same rule, so one loop tests both. Each row holds
        // references to the button and the list in the open editor, and the meta object of the
        // dialog that the button opens.
        const struct {
            const char* nazev;
            QPushButton& nove;
            QListWidget& seznam;
            const QMetaObject& okno;
        } radky[] = {{"forms", e.cmdNove(), e.Tvary(), windows::frmSlovickoTvar::staticMetaObject},
                     {"sentences", e.cmdVetyNove(), e.PrikladoveVety(), windows::frmSlovickoVeta::staticMetaObject}};
        for (const auto& r : radky) {
            SCOPED_TRACE(r.nazev);
            // Starts from however many rows the word already has. With the two forms of this word
            // the loop runs nine times, from 2 to 11. The one constant serves as the limit for
            // both lists.
            while (r.seznam.count() < C_slovicko::kNejviceVet) {
                const int pred = r.seznam.count();
                // Registered anew before each click, since each click opens another dialog.
                // Rejecting it is enough to fill the list, because a cancelled new entry still
                // leaves its row.
                HlidacOken::sleduj(r.okno, [](QWidget& okno) { static_cast<QDialog&>(okno).reject(); }, true);
                r.nove.click();
                // An assertion that leaves the handler, because a click that adds no row would
                // otherwise keep the loop running for ever.
                ASSERT_EQ(r.seznam.count(), pred + 1);
            }
            // The plain number pins the limit itself; a changed constant would pass the loop but
            // fail here.
            EXPECT_EQ(r.seznam.count(), 11);
            zadneOkno(r.okno);
            r.nove.click();
            EXPECT_EQ(r.seznam.count(), 11);
        }
        e.reject();
    });
    s.Edituj();
}

TEST_F(WordEditorTest, ANewFormIsStoredAtOnceAlsoWhenTheEditorIsCancelled) {
    auto seznam = nactiSlova(QString::number(fixture::kGo));
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        ASSERT_EQ(e.Tvary().count(), 2);
        EXPECT_EQ(e.Tvary().item(0)->text(), QStringLiteral("(1)went []"));
        naOkne<windows::frmSlovickoTvar>([](windows::frmSlovickoTvar& t) {
            EXPECT_EQ(t.cmbTyp().count(), 5);
            // The last of the five types. The reloaded word is asked for type 4 below, so the
            // position in this list is the type's number.
            t.cmbTyp().setCurrentIndex(4);
            t.txtTvar().setText(QStringLiteral("goes"));
            // The same two letters would turn into ť in the word editor's own box.
            QTest::keyClicks(&t.txtVyslovnost(), QStringLiteral("th"));
            // The form's pronunciation is taken as typed.
            EXPECT_EQ(t.PicVyslovnost().vyslovnost(), QStringLiteral("th"));
            // Enter is a new line in the note; in the form it goes on to the pronunciation, so only "Ok"
            // confirms.
            QTest::keyClick(&t.txtPopis(), Qt::Key_Return);
            EXPECT_TRUE(t.isVisible());
            QTest::keyClick(&t.txtTvar(), Qt::Key_Return);
            EXPECT_TRUE(t.isVisible());
            klik(t.cmdOk());
            EXPECT_FALSE(t.isVisible());
        });
        e.cmdNove().click();
        EXPECT_EQ(e.Tvary().count(), 3);
        // A cancelled new form leaves an empty row until the editor closes; it is never stored.
        naOkne<windows::frmSlovickoTvar>([](windows::frmSlovickoTvar& t) { t.reject(); });
        e.cmdNove().click();
        EXPECT_EQ(e.Tvary().count(), 4);
        // With no row chosen, "Upravit" and "Odstranit" do nothing.
        e.Tvary().setCurrentRow(-1);
        e.cmdDel().click();
        EXPECT_EQ(e.Tvary().count(), 4);
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    s.Edituj();
    // The list showed four rows, but the row of the cancelled form is gone from the word in memory
    // once the editor closes: two original forms plus "goes".
    EXPECT_EQ(s.NepravidelnyTvarPocet(), 3);
    auto znovu = nactiSlova(QString::number(fixture::kGo));
    C_slovicko& u = *znovu->Item(0);
    ASSERT_EQ(u.NepravidelnyTvarPocet(), 3);
    const C_slovicko_tvary* goes = u.NepravidelnyTvarPodleTypu(4);
    // Stops here when the form is missing, since the next lines use the pointer.
    ASSERT_NE(goes, nullptr);
    EXPECT_EQ(goes->Tvar(), QStringLiteral("goes"));
    EXPECT_EQ(goes->Vyslovnost(), QStringLiteral("th"));
}

TEST_F(WordEditorTest, RemovingTheOnlyShippedSentenceSticksForThisUserOnly) {
    auto seznam = nactiSlova(QString::number(fixture::kDog));
    C_slovicko& s = *seznam->Item(0);
    // Petr's own sentence replaces the shipped one; he removes his, then gets the shipped set back only
    // once: removing that too leaves none.
    fixture.db().execute(QStringLiteral("DELETE FROM vety WHERE user = ?"), {fixture::kPetr});
    // The word was loaded before Petr's sentence was deleted, so its sentences have to be read
    // again for the shipped one to appear.
    s.NactiVety();
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        ASSERT_EQ(e.PrikladoveVety().count(), 1);
        EXPECT_EQ(e.PrikladoveVety().item(0)->text(), QStringLiteral("The dog barks."));
        e.PrikladoveVety().setCurrentRow(0);
        e.cmdVetyOdstranit().click();
        EXPECT_EQ(e.PrikladoveVety().count(), 0);
        // The editor is left without Ok, so the removal must already have been stored by the
        // button.
        e.reject();
    });
    s.Edituj();
    // Petr has no sentence of his own now, which earlier brought the shipped one back. Zero here
    // means that his removal is remembered.
    EXPECT_EQ(nactiSlova(QString::number(fixture::kDog))->Item(0)->PrikladovaVetaPocet(), 0);
    // Words are loaded for the user who is logged in, so the same query now shows Jana's view,
    // where the shipped sentence must remain.
    Uzivatel().Login(static_cast<int16_t>(fixture::kJana));
    EXPECT_EQ(nactiSlova(QString::number(fixture::kDog))->Item(0)->PrikladovaVetaPocet(), 1);
}

TEST_F(WordEditorTest, ANewSentenceRoundTripsThroughItsDialog) {
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        // Registered inside the editor's handler and before the click on "Nový", because that
        // click does not return until the sentence dialog has closed.
        naOkne<windows::frmSlovickoVeta>([](windows::frmSlovickoVeta& v) {
            // The space at the end is deliberate: the reloaded sentence must still have it.
            v.txtVeta().setText(QStringLiteral("A big house. "));
            v.txtpreklad().setText(QStringLiteral("Velký dům."));
            // Enter in the translation, the last box, presses "Ok".
            QTest::keyClick(&v.txtpreklad(), Qt::Key_Return);
            EXPECT_FALSE(v.isVisible());
        });
        e.cmdVetyNove().click();
        ASSERT_EQ(e.PrikladoveVety().count(), 1);
        klik(e.cmdOK());
    });
    s.Edituj();
    auto znovu = dum();
    ASSERT_EQ(znovu->Item(0)->PrikladovaVetaPocet(), 1);
    EXPECT_EQ(znovu->Item(0)->PrikladovaVeta(0)->Veta(), QStringLiteral("A big house. "));
    EXPECT_EQ(znovu->Item(0)->PrikladovaVeta(0)->Preklad(), QStringLiteral("Velký dům."));
}

TEST_F(WordEditorTest, ANewWordOffersFourPagesAndOutOfRangeListsKeepTheirValue) {
    C_slovicko nove;
    nove.SetAnglicky(QStringLiteral("brand-new"));
    // A level the list has no entry for. The box then shows no choice, index -1, and Ok must keep
    // 12 instead of storing -1.
    nove.SetUroven(12);
    naOkne<frmSlovicko>([](frmSlovicko& e) {
        EXPECT_EQ(e.Menu().Count(), 4);
        EXPECT_EQ(e.cmbUroven().currentIndex(), -1);
        klik(e.cmdOK());
    });
    nove.Edituj();
    // A word saved for the first time gets its number from the range that starts at this constant.
    EXPECT_GE(nove.ID().toLongLong(), C_slovicko::kPrvniUzivatelske);
    EXPECT_EQ(nove.Uroven(), 12);
}

TEST_F(WordEditorTest, TheNoteDialogStepsItsIconAndStoresOnSave) {
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    naOkne<windows::frmSlovickoPoznamky>([](windows::frmSlovickoPoznamky& p) {
        EXPECT_EQ(p.IkonaPoznamky(), 0);
        p.cmdPrev().click();
        // One step back from 0 goes round to 8, so the icons run from 0 to 8 and the next step
        // forward returns to 0. The two further steps lead to the 2 expected after saving.
        EXPECT_EQ(p.IkonaPoznamky(), 8);
        p.cmdNext().click();
        EXPECT_EQ(p.IkonaPoznamky(), 0);
        p.cmdNext().click();
        p.cmdNext().click();
        p.txtPoznamka().setPlainText(QStringLiteral("pozor"));
        p.cmdUlozit().click();
    });
    s.ZobrazPoznamku();
    auto znovu = dum();
    EXPECT_EQ(znovu->Item(0)->Poznamka(), QStringLiteral("pozor"));
    EXPECT_EQ(znovu->Item(0)->PoznamkaIco(), 2);
}

TEST_F(WordEditorTest, AFailedSaveOpensTheEditorAgainOnWhatWasTyped) {
    auto seznam = dum();
    C_slovicko& s = *seznam->Item(0);
    // Another program holds the file for writing.
    DB_Init::Databaze().scalar(QStringLiteral("PRAGMA busy_timeout = 100"));
    platform::db::Connection druhy;
    druhy.open(fixture.path(), core::kConnectString);
    // Takes the write lock at once, without waiting for a first change. The save then fails after
    // the short wait set above, while the word can still be read.
    druhy.execute(QStringLiteral("BEGIN IMMEDIATE"));
    zpravy.answer(platform::MsgAnswer::Ok);
    QString znovuNapsano;
    // Two levels are needed: Ok in the first editor fails, reports it and opens a second editor,
    // whose handler must be waiting before that click. It copies the text out to the local
    // variable and leaves with Esc, which ends the chain of attempts.
    naOkne<frmSlovicko>([&znovuNapsano](frmSlovicko& e) {
        e.txtAnglicky().setText(QStringLiteral("domek"));
        naOkne<frmSlovicko>([&znovuNapsano](frmSlovicko& znovu) {
            znovuNapsano = znovu.txtAnglicky().text();
            QTest::keyClick(&znovu, Qt::Key_Escape);
        });
        klik(e.cmdOK());
    });
    s.Edituj();
    EXPECT_EQ(znovuNapsano, QStringLiteral("domek")) << "the editor opened again on what was typed";
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(zpravy.shown()[0].text.contains(QStringLiteral("(RTE: 5)")))
        << zpravy.shown()[0].text.toStdString();
    // Closed without a save: the word is as it is stored.
    EXPECT_EQ(s.Anglicky(), QStringLiteral("house"));
    // The lock is given up before the last check, which confirms that the failed save left nothing
    // in the database.
    druhy.execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(dum()->Item(0)->Anglicky(), QStringLiteral("house"));
}

} // namespace
