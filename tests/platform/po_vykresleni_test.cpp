/*
 * Checks that actions handed over for a window wait for the event loop and a paint of that window,
 * and are dropped with it. Each action notes its name and the paint count at that moment, which
 * the tests compare afterwards.
 */
#include "platform/po_vykresleni.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A window that counts its paints, so a test sees whether an action ran before or after one.
class Okno final : public QWidget {
public:
    int kresleni = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++kresleni;
    }
};

TEST(PoVykresleni, ActionsRunInTheirOrderOnlyAfterTheWindowsPaintAndALaterOneWaitsForAPaintOfItsOwn) {
    Okno okno;
    okno.resize(200, 100);
    QStringList poradi;
    std::vector<int> kresleniPri;
    const auto akce = [&](const char* jmeno) {
        // The name is copied, as the parameter is gone when the action runs; the lists and the
        // window are locals of the test and outlive it.
        return [&, jmeno] {
            poradi << QString::fromUtf8(jmeno);
            kresleniPri.push_back(okno.kresleni);
        };
    };
    platform::poVykresleni(okno, akce("první"));
    platform::poVykresleni(okno, akce("druhá"));
    EXPECT_TRUE(poradi.isEmpty()) << "nothing runs before the event loop";
    okno.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return poradi.size() == 2; }, 120000));
    EXPECT_EQ(poradi, (QStringList{"první", "druhá"}));
    EXPECT_GE(kresleniPri[0], 1) << "an action ran before the window was painted";

    // Counted before the third action is handed over, so the paints that served the first two
    // cannot satisfy the check.
    const int predtim = okno.kresleni;
    platform::poVykresleni(okno, akce("třetí"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return poradi.size() == 3; }, 120000));
    EXPECT_GT(kresleniPri[2], predtim) << "the later action ran without a paint of its own";
}

TEST(PoVykresleni, AWindowClosedBeforeItsPaintRunsNothing) {
    auto okno = std::make_unique<Okno>();
    bool probehlo = false;
    platform::poVykresleni(*okno, [&] { probehlo = true; });
    okno->show();
    okno.reset();
    QCoreApplication::processEvents();
    // Deferred deletions are sent by hand, since processEvents alone leaves them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(probehlo);
}

} // namespace
