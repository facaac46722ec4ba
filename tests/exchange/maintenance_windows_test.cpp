// The developers' windows on a fixture database: the irregular-form preparation (rows stored, the INSERT
// text, apostrophes, the line limit, the last line without a line end), the recording-name conversion,
// and the benches of the pie, the answer history line, the rich entry and the answer box.
#include "core/c_user.h"
#include "exchange/frm_kontrola_preklepu.h"
#include "exchange/frm_prevod_test.h"
#include "exchange/frm_test.h"
#include "exchange/prevod_tvaru.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "support/delivery_state.h"
#include "support/fixture_database.h"
#include "support/hostile_texts.h"
#include "support/scripted_messages.h"
#include "ui/controls/kolac.h"
#include "ui/controls/txt_rich.h"
#include "windows/statistics/slovicka_znalost.h"
#include "windows/testing/answer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace testsupport;
using namespace testsupport::fixture;

namespace {

using Aktualizace::frmPrevodTest;

// A word of Petr's own also called "go": its id needs more than 16 bits.
constexpr int kPetrsGo = 1000001;

// Googletest builds a new object of this class for each test, so a test starts with its own
// database, its own message script and its own snapshot of the forms table. Rows written by one
// test are not there for the next.
class MaintenanceWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.logInProgramUser(kPetr);
        // Petr's row gives the spelling "go" a second id beside kGo. The conversion tests depend
        // on this: a completed triple of "go" has to yield rows for both ids, so without this row
        // the expected text and the row counts would be wrong.
        fixture.db().insertRow(
            QStringLiteral("slovnik"),
            {"idw", "idw_puvodni", "user", "slovo", "obrazek", "zvuk", "forma", "anglictina"},
            {kPetrsGo, kPetrsGo, kPetr, QStringLiteral("go"), QStringLiteral("<none>"),
             QStringLiteral("<none>"), 0, 0});
        // Taken after the fixture is filled and before a window runs, so that newForms() can tell
        // the rows a conversion stored from those that were there already.
        m_formsBefore = tableRows(fixture.db(), QStringLiteral("ntvary"));
    }
    // What the conversion of the verb list wrote into the text and, beyond the fixture's rows, into ntvary.
    QString convert(frmPrevodTest& window, const QString& verbs, const QString& forms) {
        window.Text1().setPlainText(verbs);
        window.Text2().setPlainText(forms);
        // The leftover entry makes the count below meaningful: an empty list after the click shows
        // that the conversion cleared it, not that it was empty from the start.
        window.List1().addItem(QStringLiteral("old"));
        QTest::mouseClick(&window.cmdPrevod(), Qt::LeftButton);
        EXPECT_EQ(window.List1().count(), 0);
        return window.Text3().toPlainText();
    }
    // Rows stored since SetUp, found by taking the snapshot away from the present content. Each
    // old row removes one match only, so a new row with the same text as an old one would still be
    // reported.
    QStringList newForms() {
        QStringList rows = tableRows(fixture.db(), QStringLiteral("ntvary"));
        for (const QString& row : m_formsBefore)
            rows.removeOne(row);
        return rows;
    }

    // The order of these members matters. Members are constructed from top to bottom and destroyed
    // in reverse, and services holds a pointer to messages, so messages has to be declared before
    // it.
    FixtureDatabase fixture;
    ScriptedMessages messages;
    platform::ScopedServices services{{.messages = &messages}};

private:
    QStringList m_formsBefore;
};

// The forms list: each form, a line between, the recording and the pronunciation.
const QString kForms = QStringLiteral("went\r\n-\r\nwent_r\r\nwent_p\r\ngone\r\n-\r\ngone_r\r\n'a'b");

TEST_F(MaintenanceWindowsTest, AVerbAndItsTwoFormsBecomeTwoRowsPerIdAndTheInsertText) {
    frmPrevodTest window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Převod nepravidelných sloves - testovací formulář"));
    const QString text = convert(window, QStringLiteral("go\n+went\n+gone"), kForms);
    // One id takes both rows, and arg() fills both %1 places with it. Type 1 is the first form
    // after the verb and type 2 the second. The pronunciation 'a'b is the last line of kForms,
    // which has no line end, and its apostrophes appear in the text with a backslash.
    const QString rows = QStringLiteral(" (NULL , %1, 'went', 1 ,'went_p' , 'went_r' , NULL),"
                                        "  (NULL , %1, 'gone', 2 ,'\\'a\\'b' , 'gone_r' , NULL)");
    EXPECT_EQ(text,
              QStringLiteral("INSERT INTO `rs_slovnik_ntvary` (`idt` ,`idw` ,`tvar` ,`typ` ,`vyslovnost` ,"
                             "`zvuk` ,`popis`) VALUES ") +
                  rows.arg(kGo) + u',' + rows.arg(kPetrsGo) + u';');
    // The table holds the plain value 'a'b: the backslashes belong to the INSERT text only. Two
    // ids with two forms each make four rows.
    QStringList expected;
    for (const int idw : {kGo, kPetrsGo})
        expected << QStringLiteral("%1|0|went|1|went_p|went_r|NULL").arg(idw)
                 << QStringLiteral("%1|0|gone|2|'a'b|gone_r|NULL").arg(idw);
    QStringList stored;
    for (const QString& row : newForms())
        stored << row.section(u'|', 1); // without the counter id
    // Both lists are sorted because the test is about which rows exist, not the order in which
    // they were stored or read.
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
}

TEST_F(MaintenanceWindowsTest, VerbListsThatFindNoWordLeaveTheHeadAndTheClosingSemicolon) {
    const struct {
        const char* name;
        const char* verbs;
    } cases[] = {
        {"a verb with an apostrophe", "o'clock\r\n+went\r\n+gone\r\n"},
        {"forms without a verb after a completed triple", "go\n+went\n+gone\n+went\n+gone\n++go\n"},
        {"a second form never given", "go\n+went\n"},
    };
    // Each case gets a new window but the database stays the same through both loops, so the count
    // of stored rows at the end covers all cases together.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmPrevodTest window;
        const QString text = convert(window, QString::fromUtf8(c.verbs), kForms);
        EXPECT_TRUE(text.startsWith(Aktualizace::kHlavickaPrevodu));
        EXPECT_TRUE(text.endsWith(u';'));
        EXPECT_FALSE(text.contains(QStringLiteral("o'clock")));
    }
    // Verbs with quotes, wildcards, a comment, Czech letters or an injection are looked up as themselves.
    for (const QString& verb : testsupport::hostileTexts()) {
        SCOPED_TRACE(verb.left(40).toStdString());
        frmPrevodTest window;
        const QString text = convert(window, verb + QStringLiteral("\n+went\n+gone\n"), kForms);
        // Equality is stricter than the checks above: not a single row may stand between the head
        // and the semicolon.
        EXPECT_EQ(text, Aktualizace::kHlavickaPrevodu + u';');
    }
    // Only the completed triple of "go" was stored: two rows for each of its ids.
    EXPECT_EQ(newForms().size(), 4);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MaintenanceWindowsTest, TheThousandthLineShowsErrorAndEndsTheReading) {
    frmPrevodTest window;
    // The reply is queued before the click, because the message comes up while the conversion is
    // running.
    messages.answer(platform::MsgAnswer::Ok);
    QString verbs;
    // These lines use up the whole limit, so the valid triple of "go" starts just past it. Had
    // reading gone on, its rows would show up in the text and in the table.
    for (int i = 0; i < Aktualizace::kNejvicRadku; ++i)
        verbs += QStringLiteral("x\n");
    const QString text = convert(window, verbs + QStringLiteral("go\n+went\n+gone\n"), kForms);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("error"));
    EXPECT_EQ(text, Aktualizace::kHlavickaPrevodu + u';');
    EXPECT_TRUE(newForms().isEmpty());
}

TEST_F(MaintenanceWindowsTest, FormsAreFoundLineByLineAtEitherLineEnd) {
    // The recording is two lines below the form and the pronunciation three. The form may be a
    // part of its line ("x went x"), the line between may be empty, and case counts: "Went" is
    // passed over for the later "went". A line that is missing, or a form that is not found, gives
    // an empty string.
    const struct {
        const char* forms;
        const char* form;
        const char* recording;
        const char* pronunciation;
    } cases[] = {
        {"went\n-\nr\np", "went", "r", "p"},
        {"x went x\r\n\r\nr\r\np\r\n", "went", "r", "p"},
        {"Went\n-\nR\nP\nwent\n-\nr\np", "went", "r", "p"},
        {"went\n-\nr", "went", "r", ""},
        {"went\n-\nr", "gone", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forms);
        const QString forms = QString::fromUtf8(c.forms);
        EXPECT_EQ(Aktualizace::NajdiNahravku(forms, QString::fromUtf8(c.form)),
                  QString::fromUtf8(c.recording));
        EXPECT_EQ(Aktualizace::NajdiVyslovnost(forms, QString::fromUtf8(c.form)),
                  QString::fromUtf8(c.pronunciation));
    }
}

TEST_F(MaintenanceWindowsTest, Command2CutsTheWaveAndAmericanEndingsOfEveryRecordingName) {
    // The endings are cut in a fixed order, .wav first and then .am, each once and only at the end
    // of the name. So "a.am.wav" becomes "a.am" and then "a", while "e.wav.am" loses only .am and
    // keeps .wav. Capital .WAV is left alone.
    const struct {
        int idw;
        const char* before;
        const char* after;
    } cases[] = {
        {kDog, "a.am.wav", "a"},  {kCat, "b.wav", "b"},          {kHorse, "c.am", "c"},
        {kTea, "d.WAV", "d.WAV"}, {kSugar, "e.wav.am", "e.wav"}, {kHouse, "f", "f"},
    };
    for (const auto& c : cases)
        fixture.db().execute(QStringLiteral("UPDATE slovnik SET zvuk = ? WHERE idw = ? AND user = 0"),
                             {QString::fromUtf8(c.before), c.idw});
    Aktualizace::frmKontrolaPreklepu window;
    QTest::mouseClick(&window.Command2(), Qt::LeftButton);
    for (const auto& c : cases)
        EXPECT_EQ(fixture.db()
                      .scalar(QStringLiteral("SELECT zvuk FROM slovnik WHERE idw = ? AND user = 0"), {c.idw})
                      .toString(),
                  QString::fromUtf8(c.after))
            << c.before;
    EXPECT_EQ(
        fixture.db().scalar(QStringLiteral("SELECT zvuk FROM slovnik WHERE idw = ?"), {kPetrsGo}).toString(),
        QStringLiteral("<none>"));
}

TEST_F(MaintenanceWindowsTest, TheBenchDrivesThePieTheHistoryLineAndTheRichEntry) {
    Aktualizace::frmKontrolaPreklepu window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("testovací formulář"));
    EXPECT_EQ(window.txtZdroj().text(), QStringLiteral("abcdabcdefg"));
    EXPECT_EQ(window.Kolac1().Dobre(), QStringLiteral("0"));
    // The scroll bar sets the good share out of a total of 100, and the bad share is the rest: 30
    // gives 100 - 30 = 70.
    window.HScroll1().setValue(30);
    EXPECT_EQ(window.Kolac1().Celkem(), QStringLiteral("100"));
    EXPECT_EQ(window.Kolac1().Dobre(), QStringLiteral("30"));
    EXPECT_EQ(window.Kolac1().Spatne(), QStringLiteral("70"));
    EXPECT_GE(window.Kolac1().spatnychPaprsku(), 0) << "the pie was drawn";

    // Cleared first so that the history line can be compared with exactly the three typed keys.
    window.Text1().clear();
    QTest::keyClicks(&window.Text1(), QStringLiteral("+-+"));
    EXPECT_EQ(window.SlovickaZnalost1().Znalost(), QStringLiteral("+-+"));

    EXPECT_TRUE(window.TxtRich1().Enabled());
    // The button works as a switch: the first click disables the rich entry and the second enables
    // it again.
    QTest::mouseClick(&window.Command1(), Qt::LeftButton);
    EXPECT_FALSE(window.TxtRich1().Enabled());
    QTest::mouseClick(&window.Command1(), Qt::LeftButton);
    EXPECT_TRUE(window.TxtRich1().Enabled());
}

TEST_F(MaintenanceWindowsTest, AChangeOfTheTextSetsTheAnswerBox) {
    Aktualizace::frmTest window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    windows::Answer& answer = window.Answer1();
    // Switched on beforehand so that the false below can only come from the change of the text.
    answer.setZobrazText(true);
    window.Text1().setText(QStringLiteral("went"));
    EXPECT_FALSE(answer.ZobrazText());
    // The entry was hidden first, so the pronunciation goes with the answer line, not into the entry.
    EXPECT_FALSE(answer.entry()->ZobrazVyslovnost());
    EXPECT_EQ(answer.radek1()->text(), QStringLiteral("went"));
    EXPECT_TRUE(answer.ZobrazZvuk());
    // The pronunciation is a fixed sample of the window and does not depend on the typed text,
    // while the answer and the first line repeat "went".
    EXPECT_EQ(answer.Vyslovnost(), QStringLiteral("abcd"));
    EXPECT_EQ(answer.Odpoved(), QStringLiteral("went"));
    EXPECT_EQ(answer.FontSize(), 16);
}

} // namespace
