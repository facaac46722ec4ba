/*
 * Checks the day numbers, the character checks, the shell requests and the trace log of
 * Main_hlavni. Each test runs with a set clock and a recording shell installed as the platform
 * services, so dates are fixed and requests can be read back. The log tests add a temporary
 * program folder and switch the trace on, then compare the file byte by byte.
 */
#include "core/main_hlavni.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "support/file_bytes.h"
#include "support/recording_shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Main_hlavni::CisloDne;
using Main_hlavni::DatumZCislaDne;
using Main_hlavni::DnesniCisloDne;

using testsupport::RecordingShell;

// A set day of 10 December 2026, 17:28:03, and a recording shell.
class MainHlavni : public ::testing::Test {
protected:
    platform::SetClock m_clock{QDateTime(QDate(2026, 12, 10), QTime(17, 28, 3))};
    RecordingShell m_shell;
    // Declared last because it holds the addresses of the clock and the shell: members are
    // destroyed in reverse order, so the services are uninstalled while both still exist.
    platform::ScopedServices m_installed{{.clock = &m_clock, .shell = &m_shell}};
};

// The number is 372 * year + 31 * month + day, so 10 December 2026 is 753672 + 372 + 10 = 754054.
// Neighbouring days differ by more than 1 after a short month: 28 February gives 62 + 28 = 90 and
// 1 March 93 + 1 = 94, hence 4, or 3 from 29 February. Across a year end the step is 1.
TEST_F(MainHlavni, TodaysDayNumberCountsEveryMonthAs31Days) {
    EXPECT_EQ(DnesniCisloDne(), 372 * 2026 + 31 * 12 + 10);
    struct Pair {
        QDate earlier, later;
        int difference;
    };
    for (const Pair p : {Pair{QDate(2026, 1, 31), QDate(2026, 2, 1), 1},
                         {QDate(2026, 2, 28), QDate(2026, 3, 1), 4},
                         {QDate(2024, 2, 29), QDate(2024, 3, 1), 3},
                         {QDate(2025, 12, 31), QDate(2026, 1, 1), 1}}) {
        m_clock.set(p.earlier.startOfDay());
        const int32_t before = DnesniCisloDne();
        m_clock.set(p.later.startOfDay());
        EXPECT_EQ(DnesniCisloDne() - before, p.difference) << p.earlier.toString().toStdString();
    }
}

TEST_F(MainHlavni, EveryDayFrom2000To2040ComesBackFromItsDayNumber) {
    // ASSERT stops at the first wrong day; EXPECT could report thousands. The range includes leap
    // days.
    for (QDate day(2000, 1, 1); day <= QDate(2040, 12, 31); day = day.addDays(1))
        ASSERT_EQ(DatumZCislaDne(CisloDne(day)), day) << day.toString(Qt::ISODate).toStdString();
}

// Numbers too small for a date in year 1 give today as well: 403 is 31 * 12 + 31, the last before
// 1 January of year 1, which is 372 + 31 + 1 = 404. The lowest int32_t is written as a subtraction
// because 2147483648 does not fit an int.
TEST_F(MainHlavni, NoPositiveDayNumberGivesToday) {
    const QDate today(2026, 12, 10);
    for (const int32_t n : {0, -5, -2147483647 - 1, 1, 403})
        EXPECT_EQ(DatumZCislaDne(n), today) << n;
    EXPECT_EQ(DatumZCislaDne(DnesniCisloDne()), today);
    // Eleven less than today is 30 November, not 29 November as a count of calendar days would say.
    EXPECT_EQ(DatumZCislaDne(DnesniCisloDne() - 11), QDate(2026, 11, 30));
}

// Such numbers arise from arithmetic on day numbers: 31 * 2 + 30 would be 30 February, so the day
// is cut back to 28.
TEST_F(MainHlavni, ADayNumberPastTheEndOfItsMonthGivesTheMonthsLastDay) {
    EXPECT_EQ(DatumZCislaDne(372 * 2026 + 31 * 2 + 30), QDate(2026, 2, 28));
    EXPECT_EQ(DatumZCislaDne(372 * 2026 + 31 * 4 + 31), QDate(2026, 4, 30));
}

// Both checks return true when nothing forbidden is found, so an empty text passes. They differ
// here only on the space, which the second one accepts; accented letters pass both.
TEST_F(MainHlavni, ForbiddenCharacterChecks) {
    struct Case {
        const char* text;
        bool withoutSpaces; // NeobsahujeNepovolene
        bool spacesAllowed; // NeobsahujeNepovoleneBezMezer
    };
    for (const Case c : {Case{"", true, true},
                         {"apple", true, true},
                         {"ice-cream", false, false},
                         {"don't", false, false},
                         {"Mr.", false, false},
                         {"a,b", false, false},
                         {"a b", false, true},
                         {"čáp", true, true}}) {
        EXPECT_EQ(Main_hlavni::NeobsahujeNepovolene(QString::fromUtf8(c.text)), c.withoutSpaces) << c.text;
        EXPECT_EQ(Main_hlavni::NeobsahujeNepovoleneBezMezer(QString::fromUtf8(c.text)), c.spacesAllowed)
            << c.text;
    }
}

TEST_F(MainHlavni, ShellRequestsTurnNumbersIntoText) {
    EXPECT_TRUE(Main_hlavni::ShellSpust("open", "/tmp/a b.txt", 42, "/tmp", 3));
    Main_hlavni::OtevriOdkaz("https://example.org/");
    // A refused request is still recorded, so three are expected below.
    m_shell.accept = false;
    Main_hlavni::OtevriOdkaz("https://example.org/nic");
    ASSERT_EQ(m_shell.requests.size(), 3u);
    const auto& first = m_shell.requests[0];
    EXPECT_EQ(first.verb, "open");
    EXPECT_EQ(first.file, "/tmp/a b.txt");
    EXPECT_EQ(first.parameters, "42");
    EXPECT_EQ(first.folder, "/tmp");
    EXPECT_EQ(first.showMode, 3);
    const auto& link = m_shell.requests[1];
    EXPECT_EQ(link.file, "https://example.org/");
    // OtevriOdkaz gives no parameters or folder of its own; both reach the shell as the text "0",
    // not as empty strings.
    EXPECT_EQ(link.parameters, "0");
    EXPECT_EQ(link.folder, "0");
    EXPECT_EQ(link.showMode, 1);
}

class TraceLog : public MainHlavni {
protected:
    void SetUp() override {
        platform::setProgramFolder(m_folder.path());
        Main_hlavni::ZapisovatLog = true;
    }
    // The flag and the program folder are global and outlive the test, so both are put back for
    // the tests that follow.
    void TearDown() override {
        Main_hlavni::ZapisovatLog = false;
        platform::setProgramFolder(QString());
    }
    QByteArray logBytes() const { return testsupport::fileBytes(Main_hlavni::CestaLogu()); }
    QTemporaryDir m_folder;
};

// Day, month and hour have no leading zero, minutes and seconds have two digits, and an empty last
// part still leaves the space after its colon. ř and č are one byte each, F8 and E8, as in
// Windows-1250. The expected literal is split after \xF8 because the following "e" would otherwise
// be read as another hex digit.
TEST_F(TraceLog, OneCrLfLinePerCallInTheExactFormatAndCodePage) {
    Main_hlavni::ZapisDoLogu("main", "load", "4");
    m_clock.set(QDateTime(QDate(2027, 1, 5), QTime(8, 4, 9)));
    Main_hlavni::ZapisDoLogu("frmmain", "timer", "");
    Main_hlavni::ZapisDoLogu("main", "NeobsahujeNepovolene", QStringLiteral("přečti"));
    EXPECT_EQ(logBytes(), QByteArray("10.12.2026 17:28:03: main : load : 4\r\n"
                                     "5.1.2027 8:04:09: frmmain : timer : \r\n"
                                     "5.1.2027 8:04:09: main : NeobsahujeNepovolene : p\xF8"
                                     "e\xE8ti\r\n"));
}

TEST_F(TraceLog, NothingIsWrittenWithTheTraceOff) {
    Main_hlavni::ZapisovatLog = false;
    Main_hlavni::ZapisDoLogu("main", "load", "4");
    EXPECT_FALSE(QFile::exists(Main_hlavni::CestaLogu()));
}

TEST_F(TraceLog, AnUnrepresentableCharacterBecomesAQuestionMarkAndTheLineSurvives) {
    Main_hlavni::ZapisDoLogu("main", "load", QStringLiteral("日x"));
    EXPECT_EQ(logBytes(), QByteArray("10.12.2026 17:28:03: main : load : ?x\r\n"));
}

// The parent folder does not exist and is not created, so the file cannot be opened; the call must
// still return and later calls must work.
TEST_F(TraceLog, ALogThatCannotBeWrittenDoesNotStopTheCaller) {
    platform::setProgramFolder(m_folder.filePath("missing/folder"));
    Main_hlavni::ZapisDoLogu("main", "load", "4");
    EXPECT_TRUE(Main_hlavni::NeobsahujeNepovolene("word"));
    EXPECT_FALSE(QFile::exists(Main_hlavni::CestaLogu()));
}

} // namespace
