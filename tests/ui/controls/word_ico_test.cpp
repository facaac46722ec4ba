// The note-icon picker: the steps of its buttons and the skin icon it shows.
#include "skin_fixture.h"
#include "ui/controls/always_on_top.h"
#include "ui/controls/word_ico.h"
#include "ui/skin/c_skiny.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the picker through its buttons and through direct numbers, and compares the picture in
// its label with the icon that Skiny() gives for the same number. The number and the picture are
// checked apart, because a number without an icon is kept while the label goes empty. The last
// test is separate from the picker and checks pinning a window on top.
class WordIcoTest : public SkinFixture {
protected:
    // Both images are brought to one pixel format first, since images in different formats would
    // not compare as equal.
    bool ukazuje(int ikona) {
        const QImage shown = m_picker.imgIco()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        return shown ==
               Skiny()->IcoSlovicko(static_cast<int16_t>(ikona)).convertToFormat(QImage::Format_RGB32);
    }
    bool prazdne() { return m_picker.imgIco()->pixmap().isNull(); }

    WordIco m_picker;
};

} // namespace

TEST_F(WordIcoTest, ButtonsStepThroughTheNoteIcons) {
    // The buttons go round within 0 to 8, though 9 also has an icon. Back from 1 leads to 8 and
    // not to 0, and a start outside the range goes to 0 forwards or 8 backwards.
    const struct {
        int16_t od;
        bool dalsi;
        int16_t vysledek;
    } kroky[] = {{8, true, 0}, {0, true, 1}, {0, false, 8}, {1, false, 8}, {5, false, 4},
                 {5, true, 6}, {9, true, 0}, {9, false, 8}, {12, true, 0}, {-3, false, 8}};
    for (const auto& k : kroky) {
        m_picker.setIco(k.od);
        QTest::mouseClick(k.dalsi ? m_picker.cmdNext() : m_picker.cmdPrev(), Qt::LeftButton);
        EXPECT_EQ(m_picker.Ico(), k.vysledek) << k.od << (k.dalsi ? " >" : " <");
        EXPECT_TRUE(ukazuje(k.vysledek)) << k.od;
    }
}

TEST_F(WordIcoTest, ShowsTheSkinIconOfItsNumberAndNoneOutsideNineIcons) {
    EXPECT_TRUE(prazdne());
    EXPECT_EQ(m_picker.Ico(), 0);
    for (int16_t i = 0; i <= 9; ++i) {
        m_picker.setIco(i);
        EXPECT_TRUE(ukazuje(i)) << i;
    }
    for (int16_t i : {10, 11, -1, 300}) {
        m_picker.setIco(i);
        EXPECT_EQ(m_picker.Ico(), i);
        EXPECT_TRUE(prazdne()) << i;
    }
    EXPECT_EQ(m_picker.size(), QSize(104, 35));
    EXPECT_EQ(m_picker.cmdPrev()->text(), QStringLiteral("<"));
    EXPECT_EQ(m_picker.cmdNext()->text(), QStringLiteral(">"));
}

TEST(AlwaysOnTop, PinningRaisesAndUnpinningReturnsZero) {
    EXPECT_EQ(AlwaysOnTop::NastavVzdyNahore(nullptr, false), 0);
    EXPECT_EQ(AlwaysOnTop::NastavVzdyNahore(nullptr, true), 0);
    QWidget okno;
    okno.show();
    EXPECT_NE(AlwaysOnTop::NastavVzdyNahore(&okno, true), 0);
    EXPECT_EQ(AlwaysOnTop::NastavVzdyNahore(&okno, false), 0);
    // Zero is also the answer for a null window, so the flag itself shows that the pin is gone.
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
}
