// The push button: which press and release pairs click, the keys, the faces before and after start-up,
// the pressed face lasting only while a press does (also when the click opens a modal window), and how a
// caption is laid out on the face.
#include "control_events.h"
#include "support/enter_keys.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/button_w.h"
#include "ui/controls/start_flag.h"

#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using controls::ButtonW;
namespace mys = testsupport::mys;

// The buttons as the program shows them once it started: with the skin's faces.
class PoStartu : public ::testing::Test {
protected:
    // Loads the skin before the flag is set, since from then on the buttons take their faces from
    // it.
    void SetUp() override {
        mys::nactiSkin();
        controls::NastavStartDokoncen(true);
    }
    // The flag is shared by the whole program; without this reset, later tests would start as if
    // start-up were over.
    void TearDown() override { controls::NastavStartDokoncen(false); }
};

class ButtonWTest : public PoStartu {
protected:
    // The base has to be called explicitly, as this override replaces it. The button itself is
    // built earlier, with the fixture, but it gets its size and caption and is shown only once the
    // skin is loaded.
    void SetUp() override {
        PoStartu::SetUp();
        button.resize(105, 41);
        button.setCaption(QStringLiteral("Ok"));
        button.show();
    }

    // Declared before the spy, which takes the button's address and a signal of it when it is
    // initialised.
    ButtonW button;
    QSignalSpy kliky{&button, &ButtonW::Click};
};

TEST_F(ButtonWTest, PressAndReleaseOnTheButtonClicks) {
    // Positions are in twips, 15 to a pixel: the button of 105 by 41 pixels spans 1575 by 615, so
    // (500, 300) lies inside and the 2000 used below lies beyond the right edge.
    mys::pohyb(button, 500, 300);
    EXPECT_EQ(button.stav(), ButtonW::Aktivni);
    mys::stisk(button, 500, 300);
    EXPECT_EQ(button.stav(), ButtonW::Stisknuty);
    mys::uvolneni(button, 500, 300);
    EXPECT_EQ(kliky.count(), 1);
    EXPECT_EQ(button.stav(), ButtonW::Aktivni);
}

TEST_F(ButtonWTest, DraggingOutAndReleasingOutsideDoesNotClick) {
    mys::stisk(button, 500, 300);
    // The move carries the held button, as a real drag does; leaving the face already takes back
    // the pressed look, before the release.
    mys::pohyb(button, 2000, 300, Qt::LeftButton);
    EXPECT_EQ(button.stav(), ButtonW::Normalni);
    mys::uvolneni(button, 2000, 300);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(ButtonWTest, DraggingOutAndBackInThenReleasingClicks) {
    mys::stisk(button, 500, 300);
    mys::pohyb(button, 2000, 300, Qt::LeftButton);
    mys::pohyb(button, 600, 300, Qt::LeftButton);
    // The press is still remembered while the pointer is outside, so coming back shows the pressed
    // face again.
    EXPECT_EQ(button.stav(), ButtonW::Stisknuty);
    mys::uvolneni(button, 600, 300);
    EXPECT_EQ(kliky.count(), 1);
}

TEST_F(ButtonWTest, TheRightButtonClicksAndOnlyTheLeftShowsPressedWhileMoving) {
    mys::pohyb(button, 500, 300);
    // The held right button leaves the hover face as it is, although the full right click below
    // does give a click.
    mys::pohyb(button, 520, 300, Qt::RightButton);
    EXPECT_EQ(button.stav(), ButtonW::Aktivni);
    mys::klik(button, 500, 300, Qt::RightButton);
    EXPECT_EQ(kliky.count(), 1);
}

// The keypad's Enter clicks as the main one does; the face is released before the click's handler runs.
TEST_F(ButtonWTest, SpaceAndBothEnterKeysClickOnReleaseAndShowThePressOnlyWhileItLasts) {
    button.setFocus();
    QList<int16_t> liceVKliku;
    // Records the face at the moment the handler runs; looking only after the release would not
    // show whether the face was reset before or after the signal.
    QObject::connect(&button, &ButtonW::Click, [&] { liceVKliku << button.stav(); });
    for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku) {
        SCOPED_TRACE(k.nazev);
        const qsizetype pred = kliky.count();
        QTest::keyPress(&button, k.klavesa, k.modifikatory);
        // Going down must not click yet; the click belongs to the release.
        EXPECT_EQ(kliky.count(), pred);
        EXPECT_EQ(button.stav(), ButtonW::Stisknuty);
        QTest::keyRelease(&button, k.klavesa, k.modifikatory);
        EXPECT_EQ(kliky.count(), pred + 1);
        EXPECT_NE(button.stav(), ButtonW::Stisknuty);
    }
    EXPECT_FALSE(liceVKliku.contains(ButtonW::Stisknuty));
    // The three keys above gave three clicks. A Space released without being pressed, as when the
    // press went to another control, must not add a fourth.
    QTest::keyRelease(&button, Qt::Key_Space);
    EXPECT_EQ(kliky.count(), 3) << "a release without its press gives nothing";
}

// The button among other controls of a window, as the dialogs have it: a click that opens a modal window
// (a new-user window, a message box) must not leave the button drawn pressed behind it or after it.
class ButtonWInAWindow : public PoStartu {
protected:
    // Both buttons are children of the window, which deletes them, so there is no matching
    // tear-down.
    void SetUp() override {
        PoStartu::SetUp();
        okno.resize(300, 120);
        tlacitko = new ButtonW(&okno);
        tlacitko->setGeometry(10, 10, 105, 41);
        tlacitko->setCaption(QStringLiteral("Přidat uživatele"));
        jiny = new ButtonW(&okno);
        jiny->setGeometry(150, 10, 105, 41);
        QObject::connect(tlacitko, &ButtonW::Click, [this] {
            QDialog modalni(&okno);
            // A timer of zero fires only once the event loop inside exec() runs, so the face is
            // read while the modal window is open. Closing the window from here is also what lets
            // exec() return; without it the test would hang.
            QTimer::singleShot(0, &modalni, [this, &modalni] {
                liceZaModalnim << tlacitko->stav();
                modalni.accept();
            });
            // Blocks inside the click handler, so the button's own handling of the release is not
            // finished until the modal window closes.
            modalni.exec();
        });
    }

    QWidget okno;
    ButtonW* tlacitko = nullptr;
    ButtonW* jiny = nullptr;
    QList<int16_t> liceZaModalnim;
};

TEST_F(ButtonWInAWindow, AClickThatOpensAModalWindowLeavesNoPressedFaceBehindItOrAfterIt) {
    ASSERT_TRUE(mys::fokus(*tlacitko));
    const struct {
        const char* cesta;
        std::function<void()> klik;
    } cesty[] = {
        {"mouse", [this] { QTest::mouseClick(tlacitko, Qt::LeftButton); }},
        {"Space", [this] { QTest::keyClick(tlacitko, Qt::Key_Space); }},
        {"Return", [this] { QTest::keyClick(tlacitko, Qt::Key_Return); }},
        {"keypad Enter", [this] { QTest::keyClick(tlacitko, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const auto& c : cesty) {
        SCOPED_TRACE(c.cesta);
        // Cleared for each way of clicking, so that a size of 1 below proves that this very click
        // opened the window.
        liceZaModalnim.clear();
        // The modal window may have taken the focus in the previous round, and the keys need it on
        // the button.
        ASSERT_TRUE(mys::fokus(*tlacitko));
        c.klik();
        // Must hold before the first entry is read below.
        ASSERT_EQ(liceZaModalnim.size(), 1) << "the modal window opened";
        // The first check is on the face seen behind the open window, the second on the face after
        // it closed.
        EXPECT_NE(liceZaModalnim[0], ButtonW::Stisknuty);
        EXPECT_NE(tlacitko->stav(), ButtonW::Stisknuty);
    }
}

// A press whose release never comes to the button: the window lost the activation to another window, or
// the focus moved on while a key was down. A hovered button without the focus loses its hover look with
// the activation too.
TEST_F(ButtonWInAWindow, APressEndsWhenTheWindowIsDeactivatedOrTheFocusMovesOn) {
    ASSERT_TRUE(mys::fokus(*tlacitko));
    // No release follows this press in the test; the loss of activation alone has to end it.
    mys::stisk(*tlacitko, 500, 300);
    mys::pohyb(*jiny, 500, 300);
    ASSERT_EQ(tlacitko->stav(), ButtonW::Stisknuty);
    ASSERT_EQ(jiny->stav(), ButtonW::Aktivni);
    QWidget jineOkno;
    jineOkno.show();
    jineOkno.activateWindow();
    // Activation comes from the window system and takes time, so the faces may be checked only
    // after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jineOkno));
    EXPECT_EQ(tlacitko->stav(), ButtonW::Normalni);
    EXPECT_EQ(jiny->stav(), ButtonW::Normalni);

    // Created here, so it counts only the clicks of the keyboard half.
    QSignalSpy kliky(tlacitko, &ButtonW::Click);
    ASSERT_TRUE(mys::fokus(*tlacitko));
    QTest::keyPress(tlacitko, Qt::Key_Space);
    ASSERT_EQ(tlacitko->stav(), ButtonW::Stisknuty);
    // Moves the focus while Space is still down, so the button does not get the release in the
    // normal way.
    jiny->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tlacitko->stav(), ButtonW::Normalni);
    // The release is sent to both buttons: neither the one that now has the focus nor a late one
    // at the old button may turn the abandoned press into a click.
    QTest::keyRelease(jiny, Qt::Key_Space);
    QTest::keyRelease(tlacitko, Qt::Key_Space);
    EXPECT_EQ(kliky.count(), 0);
    EXPECT_EQ(tlacitko->stav(), ButtonW::Normalni);
}

TEST_F(ButtonWTest, AHandlerThatDeletesTheButtonIsSafe) {
    // Created on the heap because the handler deletes it; the fixture's button could not be
    // deleted that way.
    auto* docasny = new ButtonW;
    docasny->resize(105, 41);
    docasny->show();
    // Becomes null by itself when the button is destroyed, so the test can confirm the deletion
    // without touching the old pointer.
    const QPointer<ButtonW> hlidac(docasny);
    int kliku = 0;
    QObject::connect(docasny, &ButtonW::Click, [docasny, &kliku] {
        ++kliku;
        // The button goes away while it is still emitting Click, so its code must not use any
        // member after the signal without checking that it still exists.
        delete docasny;
    });
    mys::klik(*docasny, 500, 300);
    EXPECT_EQ(kliku, 1);
    EXPECT_TRUE(hlidac.isNull());
}

TEST_F(ButtonWTest, FacesComeFromTheSkinOnlyAfterStartUp) {
    const QImage poStartu = button.surface().image().copy();
    // Both pictures are compared in the same pixel format, and at a point near the corner, away
    // from the caption.
    EXPECT_EQ(poStartu.pixel(1, 1), Skiny()->ButtonWN().convertToFormat(QImage::Format_RGB32).pixel(1, 1));

    // Cleared before the second button is built and shown, so that its whole life falls before the
    // end of start-up.
    controls::NastavStartDokoncen(false);
    ButtonW predStartem;
    predStartem.resize(105, 41);
    predStartem.show();
    EXPECT_EQ(predStartem.surface().image().pixel(1, 1),
              vestavene::tvarTlacitka('N').convertToFormat(QImage::Format_RGB32).pixel(1, 1));
}

TEST_F(ButtonWTest, SettingTheCaptionRedrawsAndFocusShowsTheFrame) {
    // A real copy, to be compared with what the surface shows after the redraw.
    const QImage pred = button.surface().image().copy();
    button.setCaption(QStringLiteral("Zrušit"));
    // No events are processed in between, so setting the caption has to redraw the surface at
    // once.
    EXPECT_NE(button.surface().image(), pred);
    // The event is sent directly, so the result does not depend on the window system granting the
    // focus.
    QFocusEvent fokus(QEvent::FocusIn);
    QApplication::sendEvent(&button, &fokus);
    EXPECT_TRUE(button.ramecekViditelny());
    const QImage sRamecekem = button.surface().image().copy();
    QFocusEvent ztrata(QEvent::FocusOut);
    QApplication::sendEvent(&button, &ztrata);
    EXPECT_FALSE(button.ramecekViditelny());
    EXPECT_NE(button.surface().image(), sRamecekem);
}

// The columns of the face where the focus frame shows (what focus changes) and where the caption's
// letters are (dark pixels without focus), for captions that once ran through the frame.
TEST_F(ButtonWTest, TheCaptionKeepsClearOfTheFocusFrame) {
    const struct {
        const char* caption;
        int sirka;
    } pripady[] = {{"Přidat uživatele", 105}, {"Uložit poznámku", 105},   {"Zobrazit řešení", 105},
                   {"Přidat uživatele", 118}, {"Editovat slovíčko", 139}, {"Ok", 105}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.caption);
        button.resize(p.sirka, 41);
        button.setCaption(QString::fromUtf8(p.caption));
        // The face without focus serves twice: as the base for finding the frame and as the
        // picture in which the letters are looked for.
        const QImage bez = button.surface().image().copy();
        QFocusEvent fokus(QEvent::FocusIn);
        QApplication::sendEvent(&button, &fokus);
        const QImage s = button.surface().image().copy();
        // Takes the focus away again, or the next case would start with the frame already in its
        // base picture.
        QFocusEvent ztrata(QEvent::FocusOut);
        QApplication::sendEvent(&button, &ztrata);

        // The bounds start the wrong way round, so the first pixel found sets both sides, and a
        // left bound still greater than the right one means that nothing was found.
        int ramecekVlevo = s.width(), ramecekVpravo = -1, textVlevo = s.width(), textVpravo = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                // Focus changes only the frame, so a pixel that differs between the two pictures
                // belongs to it.
                if (s.pixel(x, y) != bez.pixel(x, y)) {
                    ramecekVlevo = std::min(ramecekVlevo, x);
                    ramecekVpravo = std::max(ramecekVpravo, x);
                }
                if (qGray(bez.pixel(x, y)) < 128) {
                    textVlevo = std::min(textVlevo, x);
                    textVpravo = std::max(textVpravo, x);
                }
            }
        // Fails if the caption left no dark pixel. A missing frame needs no check of its own: its
        // left bound would still be the full width, and the difference below would be negative.
        ASSERT_LE(textVlevo, textVpravo);
        // With the frame's outer edge in column 4, for example, the letters may start in column 6
        // at the earliest.
        EXPECT_GE(textVlevo - ramecekVlevo, 2);
        EXPECT_GE(ramecekVpravo - textVpravo, 2);
    }
}

TEST(ButtonWCaption, FitsSplitsAtTheFirstSpaceOrIsShortened) {
    platform::drawing::RasterSurface s;
    s.setFont({QStringLiteral("Arial"), 10});
    // The inner width of a 105 pixel button in twips, 105 times 15.
    const double sirka = 1575;
    EXPECT_EQ(ButtonW::radkyTitulku(s, QStringLiteral("Ok"), sirka), QStringList{QStringLiteral("Ok")});

    const QString dlouhy = QStringLiteral("Neukládat a spustit");
    // Makes sure that the caption really is too wide with the font in use, counting the reserve of
    // 100 twips; otherwise the split below would not be tested.
    ASSERT_GE(s.textWidth(dlouhy) + 100, sirka);
    // The caption has two spaces, but only the first one splits it, and that space stays at the
    // end of the first line.
    EXPECT_EQ(ButtonW::radkyTitulku(s, dlouhy, sirka),
              (QStringList{QStringLiteral("Neukládat "), QStringLiteral("a spustit")}));

    const QString bezMezery = QStringLiteral("Nejnepravděpodobnějšími");
    ASSERT_GE(s.textWidth(bezMezery) + 100, sirka);
    // Without a space there is nowhere to split, so the caption stays on one line and loses its
    // end instead.
    const QStringList zkraceny = ButtonW::radkyTitulku(s, bezMezery, sirka);
    ASSERT_EQ(zkraceny.size(), 1);
    EXPECT_TRUE(zkraceny[0].endsWith(QStringLiteral("...")));
    // Without the three dots, what remains must be an unchanged beginning of the caption.
    EXPECT_TRUE(bezMezery.startsWith(zkraceny[0].chopped(3)));
    // The shortened text, dots included, has to fit with the same reserve of 100 twips.
    EXPECT_LT(s.textWidth(zkraceny[0]) + 100, sirka);
}

} // namespace
