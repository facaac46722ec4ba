// The answer box: splitting a long answer, where the transcription and the speaker go, fonts, and the
// events it passes on from the entry and from the answer area, also from the keys.
#include "platform/numerics.h"
#include "support/built_skin.h"
#include "ui/controls/sound_play.h"
#include "ui/controls/txt_rich.h"
#include "windows/testing/answer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every test works on a box that `SetUp` has sized and shown, sets its properties, and then looks
// at the child widgets: the entry, the two answer lines, the speaker and the painted area. Events
// are either emitted straight from a child or produced by real key presses, and the order in which
// the box passes them on is collected in a list. The key tests also need an active window, which
// `aktivni` waits for, since the focus moves from one child to the next. `skin` is declared before
// `box`, so it exists before the box is built and outlives it.
class AnswerTest : public ::testing::Test {
protected:
    // The size decides which answers are too wide, so it is fixed before any text is set. At 96
    // dots per inch, 15 twips to a pixel, it is 265 by 57 pixels.
    void SetUp() override {
        box.resize(platform::twipsToPixels(3975), platform::twipsToPixels(855));
        box.show();
    }
    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    windows::Answer box;
};

// An answer and the two lines expected from it; `druhy` is empty where the answer stays on one
// line.
struct Deleni {
    const char* odpoved;
    const char* prvni;
    const char* druhy;
};

TEST_F(AnswerTest, ATooWideAnswerIsSplitAtTheFirstCommaOrBeforeTheFirstBracket) {
    box.setFontSize(16); // as the test window has it
    // The comma is dropped, but the space after it stays at the head of the second line. A bracket
    // moves down whole, and the space before it stays at the end of the first line. The third
    // answer is long but has neither sign, and the last has a comma but fits, so both stay in one
    // piece.
    for (const Deleni& d : {
             Deleni{"velmi dlouhý význam slova, druhá část významu", "velmi dlouhý význam slova",
                    " druhá část významu"},
             Deleni{"velmi dlouhý význam slova (hovorově a zastarale)", "velmi dlouhý význam slova ",
                    "(hovorově a zastarale)"},
             Deleni{"velmi_dlouhý_význam_slova_bez_čárky_a_bez_závorky_vůbec",
                    "velmi_dlouhý_význam_slova_bez_čárky_a_bez_závorky_vůbec", ""},
             Deleni{"pes, kočka", "pes, kočka", ""},
         }) {
        box.setOdpoved(QString::fromUtf8(d.odpoved));
        // The split concerns the display alone: the property still returns the whole answer, with
        // its comma.
        EXPECT_EQ(box.Odpoved(), QString::fromUtf8(d.odpoved));
        EXPECT_EQ(box.radek1()->text(), QString::fromUtf8(d.prvni)) << d.odpoved;
        EXPECT_EQ(box.radek2()->text(), QString::fromUtf8(d.druhy)) << d.odpoved;
        // Filling shows both lines, also while the answer is switched off.
        EXPECT_TRUE(box.ZobrazOdpoved());
        // The second line sits directly under the first, also when it is empty.
        EXPECT_EQ(box.radek2()->y(), box.radek1()->y() + box.radek1()->height());
    }
}

// The same transcription and speaker have two places, and switching the answer on has to move them
// from one to the other without their being set again.
TEST_F(AnswerTest, TheTranscriptionGoesIntoTheEntryOnlyWhileTheEntryShowsAndTheAnswerDoesNot) {
    box.setZobrazText(true);
    box.setZobrazOdpoved(false);
    box.setVyslovnost(QStringLiteral("kæt"));
    box.setZobrazZvuk(true);
    box.setZobrazVyslovnost(true);
    EXPECT_TRUE(box.entry()->ZobrazVyslovnost());
    EXPECT_TRUE(box.zvuk()->isHidden()); // the entry draws its own speaker
    // Showing the answer moves it after the answer text, with the speaker between.
    box.setOdpoved(QStringLiteral("cat"));
    box.setZobrazOdpoved(true);
    EXPECT_FALSE(box.entry()->ZobrazVyslovnost());
    ASSERT_FALSE(box.zvuk()->isHidden());
    // The speaker starts 200 twips right of the end of the first line, so its place depends on the
    // width of the answer just set.
    EXPECT_EQ(box.zvuk()->x(), box.radek1()->x() + box.radek1()->width() + platform::twipsToPixels(200));
    EXPECT_EQ(box.zvuk()->y(), box.radek1()->y());
    // Without a background the speaker stands on white.
    EXPECT_EQ(box.zvuk()->BarvaPozadi(), 1);
    // `ZobrazZvuk` is still on at this point: the speaker beside the answer goes away together
    // with the transcription.
    box.setZobrazVyslovnost(false);
    EXPECT_TRUE(box.zvuk()->isHidden());
}

TEST_F(AnswerTest, ADisplayOnlyBoxDrawsTheTranscriptionAfterItsText) {
    box.setZobrazText(false);
    EXPECT_FALSE(box.ZobrazText());
    box.setOdpoved(QStringLiteral("kočka"));
    box.setVyslovnost(QStringLiteral("kæt"));
    box.setZobrazVyslovnost(true);
    EXPECT_FALSE(box.entry()->ZobrazVyslovnost());
    EXPECT_EQ(box.radek1()->pos(), QPoint(platform::twipsToPixels(100), 0));
    // Glyphs right of the text, none left of it.
    const QImage obraz = box.plocha()->surface().image();
    // The transcription is expected at the same distance from the text as the speaker in the test
    // above.
    const int za = box.radek1()->x() + box.radek1()->width() + platform::twipsToPixels(200);
    bool tmave = false;
    // One dark pixel in this strip of 30 by 13 is enough; the limit of 100 on the grey scale of 0
    // to 255 leaves out the pale edges of smoothed glyphs. The answer has to be short, as a longer
    // one would push the strip past the right edge of the image.
    for (int x = za; x < za + 30; ++x)
        for (int y = 0; y < 13; ++y)
            tmave = tmave || qGray(obraz.pixel(x, y)) < 100;
    EXPECT_TRUE(tmave);
}

TEST_F(AnswerTest, FontSizeChangesTheEntryAndTheFirstLineButNotTheSecond) {
    // Read before the change, so the test needs no fixed size for the second line.
    const double druhy = box.radek2()->font().pointSizeF();
    box.setFontSize(16);
    EXPECT_EQ(box.FontSize(), 16);
    EXPECT_EQ(box.entry()->FontSize(), 16);
    EXPECT_EQ(box.radek1()->font().pointSizeF(), 16.0);
    EXPECT_EQ(box.radek2()->font().pointSizeF(), druhy);
}

TEST_F(AnswerTest, PropertiesReachTheEntry) {
    box.setText(QStringLiteral("dog"));
    box.setNapoveda(QStringLiteral("d__"));
    box.setEnabledEntry(false);
    // The two flags get opposite values, so a mix-up of British and American would show.
    box.setZobrazZvukBr(true);
    box.setZobrazZvukAm(false);
    EXPECT_EQ(box.entry()->Text(), QStringLiteral("dog"));
    EXPECT_EQ(box.Napoveda(), QStringLiteral("d__"));
    EXPECT_FALSE(box.Enabled());
    EXPECT_TRUE(box.entry()->ZobrazZvukBr());
    EXPECT_FALSE(box.entry()->ZobrazZvukAm());
    EXPECT_EQ(box.Vyslovnost(), QString());
}

// The children's signals are emitted directly, so this covers the connections and not the mouse.
// Speaker and entry must end in the same signals of the box: the five calls give five entries in
// the order of the calls.
TEST_F(AnswerTest, SpeakersOfTheEntryAndOfTheAnswerAreaAndKeysArePassedOn) {
    QStringList udalosti;
    QObject::connect(&box, &windows::Answer::PlaySound, [&] { udalosti << "zvuk"; });
    QObject::connect(&box, &windows::Answer::PlaySoundBr, [&] { udalosti << "br"; });
    QObject::connect(&box, &windows::Answer::PlaySoundAm, [&] { udalosti << "am"; });
    Q_EMIT box.zvuk()->SoundPlayClick();
    Q_EMIT box.zvuk()->SoundPlayBr();
    Q_EMIT box.zvuk()->SoundPlayAm();
    Q_EMIT box.entry()->SoundPlay();
    Q_EMIT box.entry()->SoundPlayAm();
    EXPECT_EQ(udalosti, (QStringList{"zvuk", "br", "am", "zvuk", "am"}));

    // The host's change of the key code reaches the entry.
    QObject::connect(&box, &windows::Answer::KeyPress, [](int16_t& kod) { kod = 0; });
    // The code travels by reference through both signals. It starts as 13 and must be 0 after the
    // emit, which fails if the box hands its host a copy.
    int16_t kod = 13;
    Q_EMIT box.entry()->KeyPress(kod);
    EXPECT_EQ(kod, 0);
}

TEST_F(AnswerTest, TheStoredBackgroundIsPaintedUnderTheAnswerAndItsSpeaker) {
    // The picture has one colour throughout, so the test shows where it is painted and not which
    // part of it was taken.
    QImage pozadi(400, 400, QImage::Format_RGB32);
    pozadi.fill(qRgb(10, 200, 30));
    box.PaintPicture(pozadi, 0, 0, {3975.0, 855.0, 300.0, 600.0, 3975.0, 855.0});
    EXPECT_EQ(box.plocha()->surface().image().pixel(5, 50), qRgb(10, 200, 30));
    box.setZobrazText(false);
    box.setOdpoved(QStringLiteral("cat"));
    box.setZobrazZvuk(true);
    box.setZobrazVyslovnost(true);
    // 1 is the value the speaker has on plain white, so anything else means that it took over the
    // painted background.
    EXPECT_NE(box.zvuk()->BarvaPozadi(), 1);
    // A call without a target width does not count: the area is white again.
    box.PaintPicture(pozadi, 0, 0);
    EXPECT_EQ(box.plocha()->surface().image().pixel(5, 50), qRgb(255, 255, 255));
}

} // namespace

namespace {

// The box in an active window with the keyboard's focus, as the test window gives it.
bool aktivni(QWidget& w) {
    // Qt reports no focus widget while none of the program's windows is active. The callers assert
    // the result, because they go on to send keys to `QApplication::focusWidget()`, which would
    // then be null.
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

} // namespace

TEST_F(AnswerTest, TabReachesTheSpeakerInTheEntryAndEnterInTheEntryStillAnswers) {
    box.setZobrazText(true);
    box.setVyslovnost(QStringLiteral("kæt"));
    box.setZobrazZvuk(true);
    box.setZobrazVyslovnost(true);
    ASSERT_TRUE(aktivni(box));
    // The box does not keep the focus for itself: it ends on the drawing area inside the entry.
    box.setFocus(Qt::TabFocusReason);
    QWidget* vstup = box.entry()->plocha();
    ASSERT_EQ(QApplication::focusWidget(), vstup);
    QStringList udalosti;
    QObject::connect(&box, &windows::Answer::PlaySound, [&] { udalosti << "zvuk"; });
    QObject::connect(&box, &windows::Answer::KeyPress,
                     [&](int16_t& kod) { udalosti << QString::number(kod); });
    QTest::keyClick(vstup, Qt::Key_Return);
    QTest::keyClick(vstup, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box.entry()->zvuk()->oblastReproduktoru());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Played, the entry takes the focus back for the answer.
    EXPECT_EQ(QApplication::focusWidget(), vstup);
    // The Enter of the number pad must arrive as 13, just like Return. The list also shows that
    // Tab and Space did not reach the host as key presses.
    QTest::keyClick(vstup, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(udalosti, (QStringList{"13", "zvuk", "13"}));
}

// With the entry switched off, Tab must pass over the text and stop at the icons alone. Both
// Return and Space play the sound, and after Return the next Tab goes on from the speaker to the
// flag.
TEST_F(AnswerTest, ABoxThatOnlyShowsItsTextIsNoStopButItsIconsAre) {
    box.setZobrazText(false);
    box.setOdpoved(QStringLiteral("cat"));
    box.setVyslovnost(QStringLiteral("kæt"));
    box.setZobrazZvuk(true);
    box.setZobrazZvukBr(true);
    box.setZobrazVyslovnost(true);
    ASSERT_TRUE(box.zvuk()->isVisible());
    ASSERT_TRUE(aktivni(box));
    QStringList udalosti;
    QObject::connect(&box, &windows::Answer::PlaySound, [&] { udalosti << "zvuk"; });
    QObject::connect(&box, &windows::Answer::PlaySoundBr, [&] { udalosti << "br"; });
    // From nothing focused (the window's first focus is the window's to give), Tab goes to the speaker.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    QTest::keyClick(&box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box.zvuk()->oblastReproduktoru());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box.zvuk()->oblastBr()) << "the hidden American flag is skipped";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(udalosti, (QStringList{"zvuk", "br"}));
}

TEST_F(AnswerTest, TabGoesFromTheEntryThroughItsIconsOutOfTheBoxAndShiftTabComesBack) {
    // The box needs a neighbour here, since in a window of its own Tab would have nowhere to leave
    // to. Both children belong to `okno` and are deleted with it, and `dalsi` is created second so
    // that it follows the box in the tab order.
    QWidget okno;
    auto* odpoved = new windows::Answer(&okno);
    auto* dalsi = new QLineEdit(&okno);
    odpoved->setGeometry(0, 0, box.width(), box.height());
    dalsi->move(0, box.height());
    odpoved->setZobrazText(true);
    odpoved->setVyslovnost(QStringLiteral("kæt"));
    odpoved->setZobrazZvuk(true);
    odpoved->setZobrazZvukAm(true);
    odpoved->setZobrazZvukBr(true);
    odpoved->setZobrazVyslovnost(true);
    okno.show();
    ASSERT_TRUE(aktivni(okno));
    odpoved->setFocus(Qt::OtherFocusReason);
    const SoundPlay& ikony = *odpoved->entry()->zvuk();
    // The widgets expected after each Tab, starting from the entry: speaker, American flag,
    // British flag, the neighbour, and then round to the entry again.
    const std::vector<QWidget*> tam{ikony.oblastReproduktoru(), ikony.oblastAm(), ikony.oblastBr(), dalsi,
                                    odpoved->entry()->plocha()};
    for (QWidget* w : tam) {
        // Each key goes to the widget that has the focus now, so the steps build on one another.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->metaObject()->className();
    }
    // Backwards from the entry the focus wraps to the neighbour first and then enters the box from
    // its end, at the British flag.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dalsi);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ikony.oblastBr());
}
