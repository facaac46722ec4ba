/*
 * Checks how the program's command line is cleaned, classified and shortened for messages. The
 * cleaned text is what the lesson-file and debug tests receive, so the first table follows each
 * line through both steps; the other tests call the quick login decision and the shortening
 * directly.
 */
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
    // Outer spaces go, and then at most one quote at each end, even without a partner: a doubled
    // pair around x leaves one pair, and a lone quote leaves nothing. Case is kept in the text but
    // ignored in both classifications, and "ltx" without a dot is no lesson file.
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
    // Only for the lesson file does the second argument decide: false refuses the quick login,
    // true allows it.
    EXPECT_FALSE(app::RychloPrihlaseni("a.LTX", false));
    EXPECT_TRUE(app::RychloPrihlaseni("a.ltx", true));
    EXPECT_TRUE(app::RychloPrihlaseni("debug", false));
    EXPECT_TRUE(app::RychloPrihlaseni("DEBUG", true));
    EXPECT_TRUE(app::RychloPrihlaseni("apple", false));
}

// A message names a line of up to 60 characters whole; a longer one by its start and its end, at most 60
// characters in all, never cutting a character beyond the basic plane in half.
TEST(CommandLine, AMessageShowsALongLineByItsStartAndItsEnd) {
    const QString emoji = QStringLiteral("😀");
    // A shortened line is 30 units, the ellipsis and 29 units, 60 in all. The emoji takes two
    // UTF-16 units, so after 29 letters the cut would fall inside it; the whole pair is dropped
    // and 29 + 1 + 29 = 59 remain. At the end, 28 letters after the pair give 30 + 1 + 28 = 59 in
    // the same way.
    const struct {
        const char* what;
        QString text;
        QString shown;
    } cases[] = {
        {"short", QStringLiteral("apple"), QStringLiteral("apple")},
        {"60 characters", QString(60, u'a'), QString(60, u'a')},
        {"61 characters", QString(30, u'a') + u'b' + QString(30, u'c'),
         QString(30, u'a') + u'…' + QString(29, u'c')},
        {"200,001 control characters", QString(100000, QChar(1)) + u' ' + QString(100000, QChar(1)),
         QString(30, QChar(1)) + u'…' + QString(29, QChar(1))},
        {"a pair across the cut at the start", QString(29, u'a') + emoji + QString(100, u'c'),
         QString(29, u'a') + u'…' + QString(29, u'c')},
        {"a pair across the cut at the end", QString(100, u'a') + emoji + QString(28, u'c'),
         QString(30, u'a') + u'…' + QString(28, u'c')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::radekProZpravu(c.text), c.shown) << c.what;
        // size() counts UTF-16 units, so an emoji would count as two towards the limit.
        EXPECT_LE(app::radekProZpravu(c.text).size(), 60) << c.what;
    }
}

} // namespace
