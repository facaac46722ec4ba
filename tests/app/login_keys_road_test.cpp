// The first start from the keyboard alone, on a real X server with a window manager, as a user presses the
// keys (xdotool): Enter on the empty login window opens "Přidat uživatele", the new user is typed into the
// real new-user window, and the next Enter, either of the two, logs that user in; a new user the window
// refuses gets a box that the screen shows with its text. Under the US and the Czech layout.
#include "support/child_process.h"
#include "support/keyboard_layouts.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;
using testsupport::XServer;

TEST(LoginKeysRoad, EnterAddsTheFirstUserWhoHasTheFocusSoTheNextEnterLogsThemIn) {
    for (const QString& layout : testsupport::keyboardLayouts()) {
        const XServer x(layout);
        if (!x.ready())
            GTEST_SKIP() << "needs Xvfb, openbox, xprop, xdotool and setxkbmap";
        for (const char* enter : {"Return", "KP_Enter"}) {
            SCOPED_TRACE(layout.toStdString() + " " + enter);
            const StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
            staged.addDeliveredData();
            const auto result = staged.run(
                {}, x.environment() + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=keys:") +
                                                      QString::fromLatin1(enter) + QStringLiteral(":Eva"),
                                                  QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                                                  QStringLiteral("TARVENIX_DRIVE=end")});
            ASSERT_TRUE(result.finished) << result.out.toStdString();
            // A step that never came ends the run; it is named.
            ASSERT_EQ(testsupport::outputLines(result, QStringLiteral("TIMEOUT")), QStringList{})
                << result.out.toStdString();
            EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("LOGINFOCUS")),
                      QStringList{QStringLiteral("LOGINFOCUS|Prehled")})
                << "the user list, not \"Přidat uživatele\", has the focus once the user is created";
            EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("CREATED")),
                      QStringList{QStringLiteral("CREATED|1|Eva")})
                << result.out.toStdString() << result.err.toStdString();
        }
    }
}

// The boxes open over the new-user window, which is modal over the login window, before the frame exists;
// the box lies wholly within both windows. What the screen shows there must be what the box draws, its text
// and its "OK".
TEST(LoginKeysRoad, ABoxOfTheNewUserWindowShowsItsTextOnTheScreen) {
    struct Case {
        const char* name;
        const char* password;
        const char* again;
        const char* box;
    };
    const Case cases[] = {
        {"Eva", "x1", "x2", "Hesla se neshodují"},
        {"E", "x1", "x1", "Uživatelské jméno je příliš krátké"},
    };
    for (const QString& layout : testsupport::keyboardLayouts()) {
        const XServer x(layout);
        if (!x.ready())
            GTEST_SKIP() << "needs Xvfb, openbox, xprop, xdotool and setxkbmap";
        for (const Case& c : cases) {
            SCOPED_TRACE(layout.toStdString() + " " + c.box);
            const StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
            staged.addDeliveredData();
            const QString typed = QStringList{QString::fromUtf8(c.name), QString::fromUtf8(c.password),
                                              QString::fromUtf8(c.again)}
                                      .join(u':');
            // The boxes are the program's own, on the screen.
            const auto result = staged.run(
                {}, x.environment() + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=box:") + typed});
            ASSERT_TRUE(result.finished) << result.out.toStdString();
            ASSERT_EQ(testsupport::outputLines(result, QStringLiteral("TIMEOUT")), QStringList{})
                << result.out.toStdString();
            EXPECT_EQ(
                testsupport::outputLines(result, QStringLiteral("BOXPICTURE")).join(u'\n').toStdString(),
                std::string("BOXPICTURE|") + c.box + "|drawn")
                << result.out.toStdString() << result.err.toStdString();
        }
    }
}

} // namespace
