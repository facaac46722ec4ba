// The main pages from the keyboard alone, on a real X server with a window manager, as a user presses the
// keys (xdotool): the lesson list has the first key whenever page 0 is shown, and Tab, the tool bar's
// arrows, Ctrl+PgDn/PgUp and Alt+number reach the commands of page 0 and every page.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;
using testsupport::XServer;

class KeyboardRoad : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_x.ready())
            GTEST_SKIP() << "needs Xvfb, openbox, xprop and xdotool";
        m_staged.addDeliveredData();
        platform::db::Connection db;
        db.open(m_staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        // The preview before a test, the detail panel shown, page 0 on its first lesson to start on.
        for (const auto& [setting, value] : {std::pair{1, "True"}, {16, "True"}, {10, "0"}, {26, "0"}}) {
            db.execute(QStringLiteral("DELETE FROM user_set WHERE user=? AND promena=?"),
                       {C_User::kVychoziUzivatel, QString::number(setting)});
            db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                         {C_User::kVychoziUzivatel, QString::number(setting), QString::fromUtf8(value)});
        }
    }

    // Runs the steps after the automatic login of the default user; the lines of each kind asked for.
    testsupport::ChildResult run(const QString& steps) const {
        return m_staged.run({},
                            m_x.environment() + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=999"),
                                                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                                                            QStringLiteral("TARVENIX_DRIVE=untilactive;") +
                                                                steps + QStringLiteral(";end")},
                            600000);
    }

    static QStringList pages(const testsupport::ChildResult& run) {
        QStringList names;
        for (const QString& state : testsupport::outputLines(run, QStringLiteral("STATE")))
            names << state.section(u'|', 1, 1);
        return names;
    }

    const XServer m_x;
    StagedProgram m_staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
};

// The preview that Enter opens has its own word list under the keys too.
TEST_F(KeyboardRoad, TheFirstKeyOnPageZeroGoesToTheLessonListAfterTheLoginAndAfterThePreview) {
    const auto result = run(QStringLiteral("focus;lessons;xkeys:Down;lessons;xkeys:Return;state;focus;"
                                           "previewback;focus;xkeys:Down Return;state"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QString lessonList = QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-");
    const QStringList focus{lessonList, QStringLiteral("FOCUS|frmNahledZkouseni|Prehled|-"), lessonList};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), focus) << result.out.toStdString();
    const QStringList lessons = testsupport::outputLines(result, QStringLiteral("LESSONS"));
    ASSERT_EQ(lessons.size(), 2) << result.out.toStdString();
    EXPECT_EQ(lessons[0].section(u'|', 1, 1), QStringLiteral("0"));
    EXPECT_EQ(lessons[1].section(u'|', 1, 1), QStringLiteral("1")) << "Down moved the row";
    EXPECT_EQ(lessons[1].section(u'|', 3, 3), QString()) << "nothing went into the filter";
    EXPECT_EQ(pages(result), QStringList(2, QStringLiteral("frmNahledZkouseni")))
        << "Enter started the test road";
}

// The test preview read by Tab as it stands on the screen: the word list, the links under it from left to
// right ("Zpět", then "Spustit"), the tool bar, and round; Shift+Tab and the bar's arrows, and Space on
// "Zpět" going back to page 0 as a click does.
TEST_F(KeyboardRoad, TabWalksTheTestPreviewInReadingOrderThroughBothLinks) {
    const auto result =
        run(QStringLiteral("xkeys:Return;focus;xkeys:Tab;focus;xkeys:Tab;focus;xkeys:Tab;focus;"
                           "xkeys:Tab;focus;xkeys:shift+Tab Right;focus;xkeys:Tab Tab;focus;"
                           "xkeys:space;state;focus"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QString nahled = QStringLiteral("FOCUS|frmNahledZkouseni|");
    const QStringList expected{
        nahled + QStringLiteral("Prehled|-"),    nahled + QStringLiteral("cmdZpet|-"),
        nahled + QStringLiteral("cmdSpustit|-"), nahled + QStringLiteral("controls::MyRibbon|nov"),
        nahled + QStringLiteral("Prehled|-"),    nahled + QStringLiteral("controls::MyRibbon|run"),
        nahled + QStringLiteral("cmdZpet|-"),    QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-")};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), expected)
        << result.out.toStdString();
    EXPECT_EQ(pages(result), QStringList{QStringLiteral("frmVyberSkupiny")}) << "\"Zpět\" went back";
}

TEST_F(KeyboardRoad, TabArrowsAndPageKeysReachThePagesAndTheCommandsOfPageZero) {
    const auto result = run(QStringLiteral(
        "xkeys:ctrl+Next;focus;xkeys:alt+6;focus;xkeys:ctrl+Prior;focus;xkeys:alt+3;focus;xkeys:alt+1;focus;"
        "xkeys:shift+Tab shift+Tab;focus;xkeys:Return;state;previewback;"
        "xkeys:Tab Tab Tab;focus;xkeys:Return;state;previewback;"
        "xkeys:shift+Tab shift+Tab shift+Tab;focus;xkeys:Right Right Return;focus"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QStringList expected{QStringLiteral("FOCUS|frmGenerator|Prehled|-"),
                               QStringLiteral("FOCUS|frmHry|Prehled|-"),
                               QStringLiteral("FOCUS|frmSlovnicek|Prehled|-"),
                               QStringLiteral("FOCUS|frmStatistkaSouhrn|Menu1|2"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|MyRibbon1|run"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|cmdPokracovat|-"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|Menu1|0"),
                               QStringLiteral("FOCUS|frmStatistkaSouhrn|Menu1|2")};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), expected)
        << result.out.toStdString();
    EXPECT_EQ(pages(result), QStringList(2, QStringLiteral("frmNahledZkouseni")))
        << "the tool bar's \"Spustit\" and \"Spustit zkoušení\" from the keyboard";
}

} // namespace
