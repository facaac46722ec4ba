// The rich text entry: colours against the hint mask, the caret and selection under keys and mouse, the
// events it raises, the disabled look, typed Czech letters, and where the icons and transcription go.
#include "platform/drawing/drawing_surface.h"
#include "platform/numerics.h"
#include "ui/controls/sound_play.h"
#include "ui/controls/txt_rich.h"

#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Vzhled = TxtRich::VzhledZnaku;

// The expected looks in the mask table write colours with red in the lowest byte, so 0x000080
// there is this dark red, qRgb(0x80, 0, 0), and not blue. These constants are in Qt's own order,
// for comparison with image pixels.
constexpr QRgb kZelena = qRgb(0, 0x80, 0);
constexpr QRgb kTmaveCervena = qRgb(0x80, 0, 0);
constexpr QRgb kCerna = qRgb(0, 0, 0);

// Input goes to the inner drawing widget, and results are read back either through the entry's
// getters or from the pixels of that widget's surface. No test asks for a repaint before it reads
// the image, so the setters and key handling have to leave the drawing up to date. GoogleTest
// builds a new fixture for each test, so each one starts with an empty entry and its caret at 0.
class TxtRichTest : public ::testing::Test {
protected:
    // The pixel checks rely on this size: row 20 is the middle of the entry, and 400 is the right
    // end of the widest column scans.
    void SetUp() override { m_pole.resize(400, 40); }

    QWidget* picv() { return m_pole.plocha(); }
    QImage obrazek() { return m_pole.plocha()->surface().image(); }
    void klavesa(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(picv(), key, mod);
    }
    // QTest turns each character into Latin-1 before sending it, so letters such as ř and ž cannot
    // go through here; the Czech test builds its own events for them.
    void pis(const QString& text) { QTest::keyClicks(picv(), text); }
    // Left and right pixel edges of each typed character, as the entry lays them out.
    std::vector<std::pair<int, int>> okraje() {
        platform::drawing::RasterSurface mereni;
        mereni.setFontSize(m_pole.FontSize());
        std::vector<std::pair<int, int>> result;
        // The text begins 100 twips from the left, the same value MinX gives for an empty entry.
        double x = 100;
        for (QChar c : m_pole.Text()) {
            // Each character is measured alone. The position is summed in twips and converted only
            // for the edges, so rounding does not build up and the right edge of one character
            // equals the left edge of the next.
            const double w = mereni.textWidth(QString(c));
            result.emplace_back(platform::twipsToPixels(x), platform::twipsToPixels(x + w));
            x += w;
        }
        return result;
    }
    // How many pixels of exactly this colour lie in columns [x1, x2).
    int pocet(QRgb barva, int x1, int x2) {
        const QImage o = obrazek();
        int n = 0;
        // The two outermost rows at the top and bottom are left out, so nothing drawn there is
        // counted. The comparison drops the alpha byte and needs an exact match, so blended pixels
        // at the edges of letters do not count.
        for (int y = 2; y < o.height() - 2; ++y)
            for (int x = x1; x < x2; ++x)
                n += (o.pixel(x, y) & 0xFFFFFFu) == (barva & 0xFFFFFFu);
        return n;
    }
    // Whether a row crosses the columns in this colour almost end to end: a strike-through line.
    bool preskrtnuto(QRgb barva, int x1, int x2) {
        const QImage o = obrazek();
        for (int y = 2; y < o.height() - 2; ++y) {
            int n = 0;
            for (int x = x1; x < x2; ++x)
                n += (o.pixel(x, y) & 0xFFFFFFu) == (barva & 0xFFFFFFu);
            // One column may be missing: across columns 10 to 20, nine matching pixels are enough.
            // The pixels are only counted, so they need not be adjacent.
            if (n >= x2 - x1 - 1)
                return true;
        }
        return false;
    }

    TxtRich m_pole;
};

} // namespace

// The rule is a static function and needs no entry. Positions count from 1: in "__c_" position 3
// is the "c", and in "a b" position 2 is the space.
TEST(TxtRichVzhled, TypedCharactersAgainstTheMask) {
    const struct {
        char16_t znak;
        int pozice;
        const char* napoveda;
        bool enabled;
        Vzhled vzhled;
    } pripady[] = {
        {u'c', 3, "__c_", true, {0x008000, false}}, // revealed and equal: green
        {u'x', 3, "__c_", true, {0x000080, true}},  // revealed and different: dark red, struck
        {u'C', 3, "__c_", true, {0x000080, true}},  // letter case counts
        {u'c', 3, "__C_", true, {0x000080, true}},
        {u'x', 2, "__c_", true, {0x000000, false}}, // hidden position: black
        {u'x', 5, "__c_", true, {0x000000, false}}, // beyond the mask: black
        {u'x', 1, "", true, {0x000000, false}},
        {u' ', 2, "a b", true, {0x008000, false}}, // a space where the mask holds one: green
        {u'x', 2, "a b", true, {0x000080, true}},
        {u'x', 3, "__c_", false, {0x000000, false}}, // disabled: black
        {u'ř', 1, "ř", true, {0x008000, false}},
    };
    // The mask is decoded from UTF-8 because "ř" takes two bytes there but must count as one
    // position.
    for (const auto& p : pripady)
        EXPECT_EQ(TxtRich::vzhledZnaku(QChar(p.znak), p.pozice, QString::fromUtf8(p.napoveda), p.enabled),
                  p.vzhled)
            << p.pozice << " " << p.napoveda;
}

// The text is held against the mask position by position: "l" equals "l" and is green, "H" differs
// from "h" in case and is struck dark red, "h" stands over an underscore and is black, and "d"
// equals "d" and is green.
TEST_F(TxtRichTest, DrawsTheColoursTheStrikeAndTheGreyRestOfTheMask) {
    m_pole.setNapoveda(QStringLiteral("lh_d___"));
    m_pole.setText(QStringLiteral("lHhd"));
    const auto z = okraje();
    // The checks below index four characters, so a wrong count has to end the test here.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_GT(pocet(kZelena, z[0].first, z[0].second), 0);
    EXPECT_GT(pocet(kTmaveCervena, z[1].first, z[1].second), 0);
    EXPECT_TRUE(preskrtnuto(kTmaveCervena, z[1].first, z[1].second));
    EXPECT_GT(pocet(kCerna, z[2].first, z[2].second), 0);
    EXPECT_EQ(pocet(kZelena, z[2].first, z[2].second) + pocet(kTmaveCervena, z[2].first, z[2].second), 0);
    EXPECT_GT(pocet(kZelena, z[3].first, z[3].second), 0);
    EXPECT_FALSE(preskrtnuto(kZelena, z[3].first, z[3].second));
    // The three hidden characters left of the mask: grey underscores after the text.
    const int konec = platform::twipsToPixels(m_pole.MinX());
    EXPECT_GT(pocet(qRgb(0xC0, 0xC0, 0xC0), z[3].second, konec), 0);
    // One column past the end is let through, because MinX is rounded when it is converted to
    // pixels.
    EXPECT_EQ(pocet(qRgb(0xC0, 0xC0, 0xC0), konec + 1, 400), 0);
    EXPECT_EQ(obrazek().pixel(200, 20), qRgb(255, 255, 255));
}

TEST_F(TxtRichTest, MinXCoversTheTextAndTheSpreadRestOfTheMask) {
    EXPECT_DOUBLE_EQ(m_pole.MinX(), 100);
    platform::drawing::RasterSurface mereni;
    // The size is written out here instead of being read from the entry, so this also pins the
    // entry's default font size to 16.
    mereni.setFontSize(16);
    m_pole.setNapoveda(QStringLiteral("ab_"));
    m_pole.setText(QStringLiteral("a"));
    // Each mask character not yet typed adds its own width plus 50 twips. With "a" typed against
    // "ab_" two are left, "b" and "_", hence 2 * 50.
    EXPECT_DOUBLE_EQ(m_pole.MinX(), 100 + mereni.textWidth(QStringLiteral("a")) +
                                        mereni.textWidth(QStringLiteral("b")) +
                                        mereni.textWidth(QStringLiteral("_")) + 2 * 50);
    // A disabled entry does not show the rest of the mask, so the width falls back to the margin
    // and the typed text.
    m_pole.setEnabledEntry(false);
    EXPECT_DOUBLE_EQ(m_pole.MinX(), 100 + mereni.textWidth(QStringLiteral("a")));
}

// With this mask an enabled entry would draw "l" green and "h" dark red, so finding neither colour
// shows that disabling overrides the comparison with the mask.
TEST_F(TxtRichTest, DisabledIsGreyDrawsBlackAndIgnoresKeys) {
    m_pole.setNapoveda(QStringLiteral("lx"));
    m_pole.setText(QStringLiteral("lh"));
    m_pole.setEnabledEntry(false);
    const auto z = okraje();
    EXPECT_EQ(obrazek().pixel(300, 20), qRgb(0xE7, 0xE7, 0xE7));
    EXPECT_EQ(pocet(kZelena, 0, 400) + pocet(kTmaveCervena, 0, 400), 0);
    EXPECT_GT(pocet(kCerna, z[0].first, z[1].second), 0);
    int udalosti = 0;
    QObject::connect(&m_pole, &TxtRich::KeyPress, [&](int16_t&) { ++udalosti; });
    pis(QStringLiteral("abc"));
    klavesa(Qt::Key_Backspace);
    klavesa(Qt::Key_Home);
    klavesa(Qt::Key_Delete);
    // Return raises KeyPress in an enabled entry, so the zero count at the end also covers a key
    // that is otherwise reported.
    klavesa(Qt::Key_Return);
    // Committed text arrives as a separate kind of event and does not pass through key handling,
    // so it has to be refused separately.
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("ř"));
    QCoreApplication::sendEvent(picv(), &ime);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("lh"));
    EXPECT_EQ(m_pole.kurzor(), 0);
    EXPECT_EQ(udalosti, 0);
}

TEST_F(TxtRichTest, TypingReplacesTheSelectionAndOtherKeysNeverDeleteIt) {
    m_pole.setText(QStringLiteral("hello"));
    EXPECT_EQ(m_pole.kurzor(), 0);
    // Setting the text leaves the caret at 0, so Shift+End selects forward: the anchor stays at 0
    // and the caret goes to 5.
    klavesa(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(m_pole.kotva(), 0);
    EXPECT_EQ(m_pole.kurzor(), 5);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mod;
    } neniPsani[] = {{Qt::Key_PageUp, {}},
                     {Qt::Key_PageDown, {}},
                     {Qt::Key_F2, {}},
                     {Qt::Key_F3, {}},
                     {Qt::Key_C, Qt::ControlModifier},
                     {Qt::Key_Up, {}},
                     {Qt::Key_Insert, {}},
                     {Qt::Key_Shift, Qt::ShiftModifier},
                     {Qt::Key_Left, {}},
                     {Qt::Key_Right, {}}};
    // Some of these keys, such as Left, collapse the selection. Each round therefore selects the
    // whole text again, so that every key meets a selection it could wrongly delete.
    for (const auto& k : neniPsani) {
        klavesa(Qt::Key_Home);
        klavesa(Qt::Key_End, Qt::ShiftModifier);
        klavesa(k.key, k.mod);
        EXPECT_EQ(m_pole.Text(), QStringLiteral("hello")) << k.key;
    }
    // The caret goes to 1, then Shift+Right twice selects "el" from 1 to 3. "X" takes its place,
    // giving "hXlo" with caret and anchor both at 2.
    klavesa(Qt::Key_Home);
    klavesa(Qt::Key_Right);
    klavesa(Qt::Key_Right, Qt::ShiftModifier);
    klavesa(Qt::Key_Right, Qt::ShiftModifier);
    pis(QStringLiteral("X"));
    EXPECT_EQ(m_pole.Text(), QStringLiteral("hXlo"));
    EXPECT_EQ(m_pole.kurzor(), 2);
    EXPECT_EQ(m_pole.kotva(), 2);
    // Shift with a letter replaces the selection too.
    klavesa(Qt::Key_Left, Qt::ShiftModifier);
    // The caret was at 2, so Shift+Left has selected the "X". The event carries both the Shift
    // modifier and the text "Y", and it must still count as typing.
    QKeyEvent velke(QEvent::KeyPress, Qt::Key_Y, Qt::ShiftModifier, QStringLiteral("Y"));
    QCoreApplication::sendEvent(picv(), &velke);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("hYlo"));
}

TEST_F(TxtRichTest, DeleteAndBackspace) {
    m_pole.setText(QStringLiteral("abcdef"));
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("bcdef"));
    klavesa(Qt::Key_Backspace);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("bcdef"));
    // Backspace at 0 does nothing, even with text after the caret selected.
    klavesa(Qt::Key_End);
    // This selection runs backwards, with the anchor at 5 and the caret at 0. Backspace goes by
    // the caret's position before it looks at the selection.
    klavesa(Qt::Key_Home, Qt::ShiftModifier);
    klavesa(Qt::Key_Backspace);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("bcdef"));
    klavesa(Qt::Key_End);
    klavesa(Qt::Key_Backspace);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("bcde"));
    EXPECT_EQ(m_pole.kurzor(), 4);
    // From 4 the caret moves to 2 while the anchor stays at 4. Delete removes the selected "de"
    // and leaves the caret at 2.
    klavesa(Qt::Key_Left, Qt::ShiftModifier);
    klavesa(Qt::Key_Left, Qt::ShiftModifier);
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("bc"));
    EXPECT_EQ(m_pole.kurzor(), 2);
    klavesa(Qt::Key_Home);
    // Selected forwards, the caret stands at 1 and not at 0, so Backspace does remove the selected
    // "b". Compare the backward selection above, which it leaves alone.
    klavesa(Qt::Key_Right, Qt::ShiftModifier);
    klavesa(Qt::Key_Backspace);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("c"));
    EXPECT_EQ(m_pole.kurzor(), 0);
    // The first Delete removes the "c"; the second meets an empty text and must do nothing.
    klavesa(Qt::Key_Delete);
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(m_pole.Text(), QString());
}

TEST_F(TxtRichTest, ShiftExtendsAndAKeyWithoutShiftCollapses) {
    m_pole.setText(QStringLiteral("a rather long answer that fills the line"));
    EXPECT_EQ(m_pole.kurzor(), 0);
    EXPECT_EQ(m_pole.kotva(), 0);
    klavesa(Qt::Key_Home);
    klavesa(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(m_pole.kotva(), 0);
    EXPECT_EQ(m_pole.kurzor(), m_pole.Text().size());
    // Left moves one step from the caret, to one before the end. It does not jump to the start of
    // the selection, which would give 0.
    klavesa(Qt::Key_Left);
    EXPECT_EQ(m_pole.kotva(), m_pole.kurzor());
    EXPECT_EQ(m_pole.kurzor(), m_pole.Text().size() - 1);
    // The caret stood at 39, far past the end of the new two-letter text. Setting the text puts
    // both ends back to 0, so neither can point outside it.
    m_pole.setText(QStringLiteral("xy"));
    EXPECT_EQ(m_pole.kurzor(), 0);
    EXPECT_EQ(m_pole.kotva(), 0);
}

TEST_F(TxtRichTest, EnterAndF1RaiseKeyPressOnceAndTypingDoesNot) {
    std::vector<int> kody;
    QObject::connect(&m_pole, &TxtRich::KeyPress, [&](int16_t& k) { kody.push_back(k); });
    klavesa(Qt::Key_Return);
    klavesa(Qt::Key_Enter);
    klavesa(Qt::Key_F1);
    pis(QStringLiteral("p"));
    klavesa(Qt::Key_F2);
    // Comparing the whole list also catches repeated events. Return and Enter both give 13 and F1
    // gives 112, while "p" and F2 add nothing.
    EXPECT_EQ(kody, (std::vector<int>{13, 13, 112}));
    EXPECT_EQ(m_pole.Text(), QStringLiteral("p"));
}

// The handler runs inside the entry's own key handling, so after raising KeyPress the entry must
// not touch its members again.
TEST_F(TxtRichTest, AHandlerMayDestroyTheEntry) {
    // The entry is created on the heap because the handler deletes it; the fixture's member could
    // not be destroyed this way.
    auto* pole = new TxtRich;
    // QPointer becomes null when its object is destroyed, so it can be asked about the entry after
    // the deletion.
    const QPointer<TxtRich> hlidac(pole);
    std::vector<int> kody;
    QObject::connect(pole, &TxtRich::KeyPress, [pole, &kody](int16_t& k) {
        kody.push_back(k);
        delete pole;
    });
    QTest::keyClick(pole->plocha(), Qt::Key_Return);
    EXPECT_EQ(kody, std::vector<int>{13});
    EXPECT_TRUE(hlidac.isNull());
}

TEST_F(TxtRichTest, CzechLettersFromTheInputMethodAndFromKeys) {
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("ř"));
    QCoreApplication::sendEvent(picv(), &ime);
    QInputMethodEvent rozlozene; // a dead caron followed by "r" may arrive as two code points
    // The letter and its combining caron must be stored as the single character "ř". Otherwise the
    // text would hold four characters and the caret would end at 4.
    rozlozene.setCommitString(QStringLiteral("r\u030C"));
    QCoreApplication::sendEvent(picv(), &rozlozene);
    // The key code is 0, so the letter can only come from the event's text.
    QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ž"));
    QCoreApplication::sendEvent(picv(), &stisk);
    EXPECT_EQ(m_pole.Text(), QStringLiteral("řřž"));
    EXPECT_EQ(m_pole.kurzor(), 3);
}

TEST_F(TxtRichTest, MousePlacesTheCaretSelectsByDraggingAndAllByDoubleClick) {
    m_pole.setText(QStringLiteral("abcdef"));
    const auto z = okraje();
    const int y = 20;
    // Near the right edge of the first letter the caret is still expected at 0, whereas the click
    // three quarters of the way across "c" below lands after its letter.
    QTest::mouseClick(picv(), Qt::LeftButton, {}, QPoint(z[0].second - 2, y));
    EXPECT_EQ(m_pole.kurzor(), 0);
    QTest::mouseClick(picv(), Qt::LeftButton, {}, QPoint(z[5].second + 10, y));
    EXPECT_EQ(m_pole.kurzor(), 6);
    // Right of the middle of "c" puts the caret after it.
    QTest::mouseClick(picv(), Qt::LeftButton, {}, QPoint((z[2].first + 3 * z[2].second) / 4, y));
    EXPECT_EQ(m_pole.kurzor(), 3);
    // The press lands three quarters of the way across "b", which puts the caret at 2.
    QTest::mousePress(picv(), Qt::LeftButton, {}, QPoint((z[1].first + 3 * z[1].second) / 4, y));
    // A move is not caused by a button, so the button is given as none while the left one is
    // listed as held; the held button is what makes this a drag.
    QMouseEvent tah(QEvent::MouseMove, QPointF(z[4].second + 1, y),
                    picv()->mapToGlobal(QPointF(z[4].second + 1, y)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(picv(), &tah);
    QTest::mouseRelease(picv(), Qt::LeftButton, {}, QPoint(z[4].second + 1, y));
    // Dragging works the other way round from Shift with the arrows: the caret stays at 2 where
    // the press was, and the anchor follows the mouse to 5, just past "e".
    EXPECT_EQ(m_pole.kurzor(), 2);
    EXPECT_EQ(m_pole.kotva(), 5);
    // The double click falls on "b" but takes the whole text, so the "z" typed next replaces all
    // six letters.
    QTest::mouseDClick(picv(), Qt::LeftButton, {}, QPoint(z[1].first, y));
    EXPECT_EQ(m_pole.kotva(), 0);
    EXPECT_EQ(m_pole.kurzor(), 6);
    pis(QStringLiteral("z"));
    EXPECT_EQ(m_pole.Text(), QStringLiteral("z"));
}

TEST_F(TxtRichTest, SelectionIsDrawnAsAFilledBoxWithWhiteText) {
    m_pole.setText(QStringLiteral("lhd"));
    klavesa(Qt::Key_Right);
    // The caret is at 1 after Right, so this selects "hd" and leaves "l" outside the box.
    klavesa(Qt::Key_End, Qt::ShiftModifier);
    const auto z = okraje();
    EXPECT_GT(pocet(qRgb(0x80, 0x80, 0xFF), z[1].first, z[2].second), 0);
    EXPECT_GT(pocet(qRgb(255, 255, 255), z[1].first, z[2].second), 0);
    // The last column of "l" is left out, so a box edge rounded one pixel to the left does not
    // count as an error.
    EXPECT_EQ(pocet(qRgb(0x80, 0x80, 0xFF), z[0].first, z[0].second - 1), 0);
}

TEST_F(TxtRichTest, SoundIconsAndTranscriptionFollowTheTextOnlyWhenAskedFor) {
    SoundPlay* d = m_pole.zvuk();
    m_pole.setText(QStringLiteral("cat"));
    // The entry is never shown in this test, so isVisible would be false throughout. isVisibleTo
    // asks whether the icons would appear if the entry did.
    EXPECT_FALSE(d->isVisibleTo(&m_pole));
    m_pole.setZobrazZvuk(true);
    EXPECT_FALSE(d->isVisibleTo(&m_pole)); // takes effect at the next repaint
    // The new mask causes the repaint that brings in the icons. Its three positions are all typed
    // over, so it adds nothing to MinX.
    m_pole.setNapoveda(QStringLiteral("___"));
    ASSERT_TRUE(d->isVisibleTo(&m_pole));
    EXPECT_EQ(d->x(), platform::twipsToPixels(m_pole.MinX() + 200));
    EXPECT_EQ(d->BarvaPozadi(), 1);
    // Both flags show until their properties are set.
    EXPECT_TRUE(d->oblastAm()->isVisibleTo(d));
    EXPECT_TRUE(d->oblastBr()->isVisibleTo(d));
    m_pole.setZobrazZvukBr(false);
    EXPECT_FALSE(d->oblastBr()->isVisibleTo(d));
    EXPECT_TRUE(d->oblastAm()->isVisibleTo(d));
    EXPECT_FALSE(d->Br());

    // Disabled, the speaker shows only together with the transcription, on grey.
    m_pole.setEnabledEntry(false);
    EXPECT_FALSE(d->isVisibleTo(&m_pole));
    m_pole.setVyslovnost(QStringLiteral("k@t"));
    m_pole.setZobrazVyslovnost(true);
    ASSERT_TRUE(d->isVisibleTo(&m_pole));
    EXPECT_EQ(d->BarvaPozadi(), 0);
    // The transcription starts 200 twips after the icons, its top 200 twips above the middle.
    const int vlevo = platform::twipsToPixels(platform::pixelsToTwips(d->x() + d->width()) + 200);
    const QImage o = obrazek();
    int cernych = 0;
    // The area starts after the icons and covers rows 7 to 19, just above the middle row 20, so
    // black pixels there come from the transcription and not from the typed "cat".
    for (int x = vlevo; x < vlevo + 30; ++x)
        for (int y = 7; y < 20; ++y)
            cernych += (o.pixel(x, y) & 0xFFFFFFu) == 0;
    EXPECT_GT(cernych, 0);

    m_pole.setZobrazZvuk(false);
    m_pole.setZobrazVyslovnost(false);
    EXPECT_FALSE(d->isVisibleTo(&m_pole));
}

TEST_F(TxtRichTest, PassesTheSoundIconsClicksOn) {
    // The flag takes effect only at a repaint, so it is set before the text, whose change then
    // brings the icons up.
    m_pole.setZobrazZvuk(true);
    m_pole.setText(QStringLiteral("a"));
    m_pole.show();
    std::vector<int> udalosti;
    // Each signal records its own number, so the final list shows that every click raised exactly
    // one signal, the right one, in the order of the clicks.
    QObject::connect(&m_pole, &TxtRich::SoundPlay, [&] { udalosti.push_back(1); });
    QObject::connect(&m_pole, &TxtRich::SoundPlayBr, [&] { udalosti.push_back(2); });
    QObject::connect(&m_pole, &TxtRich::SoundPlayAm, [&] { udalosti.push_back(3); });
    // Here the name means the global class; as a member of TxtRich the same name is a signal.
    SoundPlay* d = m_pole.zvuk();
    QTest::mouseClick(d->oblastReproduktoru(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(d->oblastBr(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(d->oblastAm(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(udalosti, (std::vector<int>{1, 2, 3}));
}
