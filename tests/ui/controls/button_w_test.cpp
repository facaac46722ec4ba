// The push button: which press and release pairs click, the keys, the faces before and after start-up,
// and how a caption is laid out on the face.
#include "control_events.h"
#include "support/enter_keys.h"
#include "ui/builtin/control_pictures.h"
#include "ui/controls/button_w.h"
#include "ui/controls/start_flag.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using controls::ButtonW;
namespace mys = testsupport::mys;

class ButtonWTest : public ::testing::Test {
protected:
    void SetUp() override {
        mys::nactiSkin();
        controls::NastavStartDokoncen(true);
        button.resize(105, 41);
        button.setCaption(QStringLiteral("Ok"));
        button.show();
    }
    void TearDown() override { controls::NastavStartDokoncen(false); }

    ButtonW button;
    QSignalSpy kliky{&button, &ButtonW::Click};
};

TEST_F(ButtonWTest, PressAndReleaseOnTheButtonClicks) {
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
    mys::pohyb(button, 2000, 300, Qt::LeftButton);
    EXPECT_EQ(button.stav(), ButtonW::Normalni);
    mys::uvolneni(button, 2000, 300);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(ButtonWTest, DraggingOutAndBackInThenReleasingClicks) {
    mys::stisk(button, 500, 300);
    mys::pohyb(button, 2000, 300, Qt::LeftButton);
    mys::pohyb(button, 600, 300, Qt::LeftButton);
    EXPECT_EQ(button.stav(), ButtonW::Stisknuty);
    mys::uvolneni(button, 600, 300);
    EXPECT_EQ(kliky.count(), 1);
}

TEST_F(ButtonWTest, TheRightButtonClicksAndOnlyTheLeftShowsPressedWhileMoving) {
    mys::pohyb(button, 500, 300);
    mys::pohyb(button, 520, 300, Qt::RightButton);
    EXPECT_EQ(button.stav(), ButtonW::Aktivni);
    mys::klik(button, 500, 300, Qt::RightButton);
    EXPECT_EQ(kliky.count(), 1);
}

TEST_F(ButtonWTest, SpaceAndEnterClickOnReleaseAndLeaveThePressedFace) {
    button.setFocus();
    int ocekavano = 0;
    for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku) {
        QTest::keyPress(&button, k.klavesa, k.modifikatory);
        EXPECT_EQ(kliky.count(), ocekavano) << k.nazev;
        QTest::keyRelease(&button, k.klavesa, k.modifikatory);
        EXPECT_EQ(kliky.count(), ++ocekavano) << k.nazev;
    }
    EXPECT_EQ(button.stav(), ButtonW::Stisknuty);
    QTest::keyRelease(&button, Qt::Key_Space);
    EXPECT_EQ(kliky.count(), ocekavano);
}

TEST_F(ButtonWTest, AHandlerThatDeletesTheButtonIsSafe) {
    auto* docasny = new ButtonW;
    docasny->resize(105, 41);
    docasny->show();
    const QPointer<ButtonW> hlidac(docasny);
    int kliku = 0;
    QObject::connect(docasny, &ButtonW::Click, [docasny, &kliku] {
        ++kliku;
        delete docasny;
    });
    mys::klik(*docasny, 500, 300);
    EXPECT_EQ(kliku, 1);
    EXPECT_TRUE(hlidac.isNull());
}

TEST_F(ButtonWTest, FacesComeFromTheSkinOnlyAfterStartUp) {
    const QImage poStartu = button.surface().image().copy();
    EXPECT_EQ(poStartu.pixel(1, 1), Skiny()->ButtonWN().convertToFormat(QImage::Format_RGB32).pixel(1, 1));

    controls::NastavStartDokoncen(false);
    ButtonW predStartem;
    predStartem.resize(105, 41);
    predStartem.show();
    EXPECT_EQ(predStartem.surface().image().pixel(1, 1),
              vestavene::tvarTlacitka('N').convertToFormat(QImage::Format_RGB32).pixel(1, 1));
}

TEST_F(ButtonWTest, SettingTheCaptionRedrawsAndFocusShowsTheFrame) {
    const QImage pred = button.surface().image().copy();
    button.setCaption(QStringLiteral("Zrušit"));
    EXPECT_NE(button.surface().image(), pred);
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
        const QImage bez = button.surface().image().copy();
        QFocusEvent fokus(QEvent::FocusIn);
        QApplication::sendEvent(&button, &fokus);
        const QImage s = button.surface().image().copy();
        QFocusEvent ztrata(QEvent::FocusOut);
        QApplication::sendEvent(&button, &ztrata);

        int ramecekVlevo = s.width(), ramecekVpravo = -1, textVlevo = s.width(), textVpravo = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                if (s.pixel(x, y) != bez.pixel(x, y)) {
                    ramecekVlevo = std::min(ramecekVlevo, x);
                    ramecekVpravo = std::max(ramecekVpravo, x);
                }
                if (qGray(bez.pixel(x, y)) < 128) {
                    textVlevo = std::min(textVlevo, x);
                    textVpravo = std::max(textVpravo, x);
                }
            }
        ASSERT_LE(textVlevo, textVpravo);
        EXPECT_GE(textVlevo - ramecekVlevo, 2);
        EXPECT_GE(ramecekVpravo - textVpravo, 2);
    }
}

TEST(ButtonWCaption, FitsSplitsAtTheFirstSpaceOrIsShortened) {
    platform::drawing::RasterSurface s;
    s.setFont({QStringLiteral("Arial"), 10});
    const double sirka = 1575;
    EXPECT_EQ(ButtonW::radkyTitulku(s, QStringLiteral("Ok"), sirka), QStringList{QStringLiteral("Ok")});

    const QString dlouhy = QStringLiteral("Neukládat a spustit");
    ASSERT_GE(s.textWidth(dlouhy) + 100, sirka);
    EXPECT_EQ(ButtonW::radkyTitulku(s, dlouhy, sirka),
              (QStringList{QStringLiteral("Neukládat "), QStringLiteral("a spustit")}));

    const QString bezMezery = QStringLiteral("Nejnepravděpodobnějšími");
    ASSERT_GE(s.textWidth(bezMezery) + 100, sirka);
    const QStringList zkraceny = ButtonW::radkyTitulku(s, bezMezery, sirka);
    ASSERT_EQ(zkraceny.size(), 1);
    EXPECT_TRUE(zkraceny[0].endsWith(QStringLiteral("...")));
    EXPECT_TRUE(bezMezery.startsWith(zkraceny[0].chopped(3)));
    EXPECT_LT(s.textWidth(zkraceny[0]) + 100, sirka);
}

} // namespace
