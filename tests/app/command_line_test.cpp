#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Radek {
    const char* raw;
    const char* cisty;
    bool souborLekce;
    bool ladeni;
};

TEST(CommandLine, IsCleanedAndClassified) {
    const Radek radky[] = {
        {"", "", false, false},
        {"debug", "debug", false, true},
        {" debug", "debug", false, true},
        {"DEBUG", "DEBUG", false, true},
        {"\"debug\"", "debug", false, true},
        {"  apple  ", "apple", false, false},
        {"\"C:\\a b.LTX\"", "C:\\a b.LTX", true, false},
        {"lekce.ltx", "lekce.ltx", true, false},
        {"\"lekce.Ltx", "lekce.Ltx", true, false},
        {"lekce.ltx\"", "lekce.ltx", true, false},
        {"\"\"x\"\"", "\"x\"", false, false},
        {"\"", "", false, false},
        {"ltx", "ltx", false, false},
    };
    for (const Radek& r : radky) {
        const QString cisty = app::cistyPrikazovyRadek(QString::fromUtf8(r.raw));
        EXPECT_EQ(cisty, QString::fromUtf8(r.cisty)) << r.raw;
        EXPECT_EQ(app::jeSouborLekce(cisty), r.souborLekce) << r.raw;
        EXPECT_EQ(app::jeLadeni(cisty), r.ladeni) << r.raw;
    }
}

TEST(CommandLine, QuickLoginForEveryNonEmptyLineButALessonFileOfTheOnlyInstance) {
    EXPECT_FALSE(app::RychloPrihlaseni("", false));
    EXPECT_FALSE(app::RychloPrihlaseni("", true));
    EXPECT_FALSE(app::RychloPrihlaseni("a.LTX", false));
    EXPECT_TRUE(app::RychloPrihlaseni("a.ltx", true));
    EXPECT_TRUE(app::RychloPrihlaseni("debug", false));
    EXPECT_TRUE(app::RychloPrihlaseni("DEBUG", true));
    EXPECT_TRUE(app::RychloPrihlaseni("apple", false));
}

} // namespace
