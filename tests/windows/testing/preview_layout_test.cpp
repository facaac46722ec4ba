// The test preview page laid out at each size: the list inside the skin's margin below the ribbon, the two
// links in the strip under it at its two ends, and a page narrower or lower than 3000 twips keeping its
// last layout.
#include "app/frm_main.h"
#include "platform/numerics.h"
#include "support/keyboard_walk.h"
#include "testing_windows_fixture.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "windows/testing/frm_nahled_zkouseni.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {
using namespace testingwindows;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using windows::frmNahledZkouseni;

class PreviewLayout : public TestingWindowsFixture {
protected:
    void TearDown() override { app::uvolniFrmmain(); }
    // A rectangle given in twips, as the page places it in pixels.
    static QRect vPixelech(int vlevo, int nahore, int sirka, int vyska) {
        return {twipsToPixels(vlevo), twipsToPixels(nahore), twipsToPixels(sirka), twipsToPixels(vyska)};
    }
    static void ocekavej(const QRect& skutecne, const QRect& ocekavane, const char* co) {
        EXPECT_NEAR(skutecne.left(), ocekavane.left(), 1) << co;
        EXPECT_NEAR(skutecne.top(), ocekavane.top(), 1) << co;
        EXPECT_NEAR(skutecne.width(), ocekavane.width(), 1) << co;
        EXPECT_NEAR(skutecne.height(), ocekavane.height(), 1) << co;
    }
};

TEST_F(PreviewLayout, TheListFillsTheMarginsAndTheLinksStandAtTheEndsOfTheStripBelowIt) {
    slova(3);
    ASSERT_NE(Skiny(), nullptr);
    // The skin outlives the test: its margin goes back however the test ends.
    const std::unique_ptr<C_Skiny, void (*)(C_Skiny*)> vratOkraj(
        Skiny(), [](C_Skiny* skin) { skin->setOkraj(C_Skiny::kVychoziOkraj); });
    // A margin other than the default shows that it is the skin's.
    for (const int16_t okraj : {C_Skiny::kVychoziOkraj, int16_t(300)}) {
        Skiny()->setOkraj(okraj);
        frmNahledZkouseni* stranka = frmNahledZkouseni::Zobraz(zk);
        ASSERT_NE(stranka, nullptr);
        for (const QSize velikost : {QSize(900, 600), QSize(1400, 1000), QSize(640, 480)}) {
            SCOPED_TRACE(std::to_string(okraj) + " " + std::to_string(velikost.width()));
            stranka->resize(velikost);
            QCoreApplication::processEvents();
            const int W = pixelsToTwips(stranka->width()), H = pixelsToTwips(stranka->height());
            const int M = okraj, R = controls::MyRibbon::kVyska;
            const int seznamDole = R + M + (H - R - 4 * M);
            ocekavej(stranka->ribbon().geometry(), vPixelech(0, 0, W, R), "ribbon");
            ocekavej(stranka->prehled().geometry(), vPixelech(M, R + M, W - 2 * M, H - R - 4 * M), "list");
            const QRect spustit = stranka->cmdSpustit().geometry(), zpet = stranka->cmdZpet().geometry();
            EXPECT_NEAR(spustit.right() + 1, twipsToPixels(W - M), 1) << "Spustit ends at the right margin";
            EXPECT_NEAR(zpet.left(), twipsToPixels(M), 1) << "Zpět starts at the left margin";
            for (const QRect& odkaz : {spustit, zpet}) {
                EXPECT_NEAR(odkaz.top(), twipsToPixels(seznamDole), 1);
                EXPECT_NEAR(odkaz.bottom() + 1, stranka->height(), 1) << "down to the page's bottom edge";
            }
        }
        // Below 3000 twips in either direction the page keeps what it had.
        const QRect seznam = stranka->prehled().geometry(), spustit = stranka->cmdSpustit().geometry();
        for (const QSize mala : {QSize(twipsToPixels(2985), 480), QSize(640, twipsToPixels(2985))}) {
            stranka->resize(mala);
            QCoreApplication::processEvents();
            EXPECT_EQ(stranka->prehled().geometry(), seznam) << mala.width() << "x" << mala.height();
            EXPECT_EQ(stranka->cmdSpustit().geometry(), spustit) << mala.width() << "x" << mala.height();
        }
        // At 3000 twips it is laid out again.
        stranka->resize(twipsToPixels(3000) + 1, 480);
        QCoreApplication::processEvents();
        EXPECT_NE(stranka->prehled().geometry(), seznam);
        app::uvolniFrmmain();
    }
}

// The links reach down to the page's bottom edge. On a 1024x768 screen the frame's page is 1024x749; a
// focused link's frame goes round its caption and arrow and stays clear of that edge.
TEST_F(PreviewLayout, TheFocusFrameOfEachLinkStandsClearOfThePagesBottomEdge) {
    slova(3);
    frmNahledZkouseni* stranka = frmNahledZkouseni::Zobraz(zk);
    ASSERT_NE(stranka, nullptr);
    ASSERT_TRUE(testsupport::aktivuj(app::frmmain()));
    stranka->resize(1024, 749);
    QCoreApplication::processEvents();
    for (controls::Button* odkaz : {&stranka->cmdZpet(), &stranka->cmdSpustit()}) {
        SCOPED_TRACE(odkaz->objectName().toStdString());
        ASSERT_EQ(odkaz->geometry().bottom(), stranka->height() - 1);
        stranka->prehled().setFocus(Qt::TabFocusReason);
        const QImage bezFokusu = odkaz->surface().image().copy();
        odkaz->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(odkaz->hasFocus());
        const QImage sFokusem = odkaz->surface().image();
        int dole = -1; // the lowest row the frame drew on
        for (int y = 0; y < sFokusem.height(); ++y)
            for (int x = 0; x < sFokusem.width(); ++x)
                if (sFokusem.pixel(x, y) != bezFokusu.pixel(x, y))
                    dole = y;
        ASSERT_GE(dole, 0) << "the focus shows a frame";
        EXPECT_GE(sFokusem.height() - 1 - dole, sFokusem.height() / 4)
            << "the frame's bottom row " << dole << " of " << sFokusem.height();
    }
}

} // namespace
