/*
 * Checks reading and writing of Windows-1250 text files against real files in a temporary folder,
 * comparing the exact bytes on disk as well as the decoded text. The writers turn a line feed into
 * CR LF and the readers turn it back, so text in memory holds bare line feeds. A failure comes
 * back as an error value, and a file that is not there is told apart by a flag of its own. The
 * later tests cover the reader that also accepts UTF-8, first with system calls made to fail and
 * odd file kinds, then with byte sequences that could belong to either encoding.
 */
#include "platform/text_file_1250.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/hang_guard.h"
#include "support/modes_apply.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using testsupport::fileBytes;

// GoogleTest builds a new fixture for each test, so each starts in an empty folder and may reuse
// simple names; QTemporaryDir deletes the folder with the fixture.
class TextFile1250 : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(TextFile1250, WritesCzechAsWindows1250WithCrLf) {
    ASSERT_EQ(platform::writeText1250(path("a.txt"), QStringLiteral("č\nŘÍŠ")),
              platform::TextFileError::None);
    // One byte a letter: č is E8, Ř is D8, Í is CD and Š is 8A, and the single line feed has
    // become two bytes.
    EXPECT_EQ(fileBytes(path("a.txt")), QByteArray("\xE8\r\n\xD8\xCD\x8A"));
    const auto read = platform::readText1250(path("a.txt"));
    EXPECT_EQ(read.error, platform::TextFileError::None);
    EXPECT_EQ(read.text, QStringLiteral("č\nŘÍŠ"));
}

TEST_F(TextFile1250, ReadsLoneLfAndCrLfAlike) {
    QFile file(path("b.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are written by hand, not by the writer under test, so mixed line ends reach the
    // reader as they are.
    file.write("jedna\r\ndva\ntri\xE8\r\n");
    file.close();
    EXPECT_EQ(platform::readText1250(path("b.txt")).text, QStringLiteral("jedna\ndva\ntrič\n"));
}

TEST_F(TextFile1250, UnrepresentableCharacterIsReportedAndNothingWritten) {
    for (const QString& text :
         {QStringLiteral("日本"), QStringLiteral("smile \U0001F600"), QStringLiteral("ı")}) {
        // Both calls share one name, so a file left by either, even an empty one, shows in the
        // check that follows it and in later rounds.
        EXPECT_EQ(platform::writeText1250(path("c.txt"), text), platform::TextFileError::NotRepresentable)
            << text.toStdString();
        EXPECT_FALSE(QFile::exists(path("c.txt")));
        EXPECT_EQ(platform::appendLine1250(path("c.txt"), text), platform::TextFileError::NotRepresentable);
        EXPECT_FALSE(QFile::exists(path("c.txt")));
    }
    // A question mark the text really holds is fine.
    EXPECT_EQ(platform::writeText1250(path("c.txt"), QStringLiteral("co?")), platform::TextFileError::None);
}

// The character that stops a write, whole also where it takes two UTF-16 units.
TEST(TextFile1250Characters, TheFirstCharacterOutsideTheCodePageIsFound) {
    // Each pair is a text and the first character that stops it, or nullopt when all of it fits.
    // In "naïve ı" both ï and ı lie outside the code page and the earlier one is expected; the
    // emoji must come back as one code point, not as half of its surrogate pair.
    const std::pair<QString, std::optional<char32_t>> pripady[] = {
        {QStringLiteral("žluťoučký kůň?"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("naïve ı"), U'ï'},
        {QStringLiteral("smile \U0001F600 日"), U'\U0001F600'},
        {QStringLiteral("ı日"), U'ı'}};
    for (const auto& [text, znak] : pripady)
        EXPECT_EQ(platform::firstOutside1250(text), znak) << text.toStdString();
}

TEST_F(TextFile1250, RewriteReplacesTheWholeFile) {
    ASSERT_EQ(platform::writeText1250(path("d.txt"), QStringLiteral("dlouhý starý obsah\n")),
              platform::TextFileError::None);
    // The second text is shorter than the first, so a write that did not truncate would leave the
    // tail of the old one after these six bytes.
    ASSERT_EQ(platform::writeText1250(path("d.txt"), QStringLiteral("nový\n")),
              platform::TextFileError::None);
    EXPECT_EQ(fileBytes(path("d.txt")), QByteArray("nov\xFD\r\n"));
}

// The file it makes (the trace log, which holds what the user typed) is the user's alone.
TEST_F(TextFile1250, AppendAddsOneCrLfLinePerCallToAPrivateFile) {
    ASSERT_EQ(platform::appendLine1250(path("e.txt"), QStringLiteral("první")),
              platform::TextFileError::None);
    // An empty line still adds its CR LF, which is why the file ends with two line ends in a row.
    ASSERT_EQ(platform::appendLine1250(path("e.txt"), QString()), platform::TextFileError::None);
    EXPECT_EQ(fileBytes(path("e.txt")), QByteArray("prvn\xED\r\n\r\n"));
    EXPECT_EQ(testsupport::fileMode(path("e.txt")), 0600);
}

TEST_F(TextFile1250, MissingFileReadsEmptyAndCreatesNothingButMissingFolderFails) {
    const auto missing = platform::readText1250(path("none.txt"));
    // A missing file is no error, while a missing folder is CannotOpen; the missing flag is set
    // for both.
    EXPECT_EQ(missing.error, platform::TextFileError::None);
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(QFile::exists(path("none.txt")));
    EXPECT_EQ(platform::readText1250(path("nofolder/none.txt")).error, platform::TextFileError::CannotOpen);
    EXPECT_TRUE(platform::readText1250(path("nofolder/none.txt")).missing);
    // The link's target must still not exist here, so this relies on the earlier read having
    // created nothing.
    ASSERT_TRUE(QFile::link(path("none.txt"), path("link.txt")));
    EXPECT_TRUE(platform::readText1250(path("link.txt")).missing) << "a link to nothing";
    // An empty file also gives empty text, so only the flag separates it from a missing one.
    ASSERT_TRUE(testsupport::writeFileBytes(path("empty.txt"), QByteArray()));
    EXPECT_FALSE(platform::readText1250(path("empty.txt")).missing);
    EXPECT_EQ(platform::writeText1250(path("nofolder/x.txt"), QStringLiteral("x")),
              platform::TextFileError::CannotOpen);
}

// A file that is there is read whole or gives no text but the cause: when its open fails or it may not be
// read, when a read fails, also part-way through the file (one piece of a read is smaller than it), when it
// is no regular file (a pipe would hold the reader for ever) or gives more than its size says.
TEST_F(TextFile1250, AFileThatCannotBeReadWholeGivesItsCauseAndNoText) {
    using platform::TextFileError;
    using testsupport::SystemCall;
    const QString file = path("lekce.txt");
    // 1,572,864 bytes, more than one piece of a read, so that the case which lets one read pass
    // still has a second read to fail.
    ASSERT_TRUE(testsupport::writeFileBytes(file, QByteArray(3 * 1024 * 1024 / 2, 'x')));
    const QString pipe = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString proc = path("uptime");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/uptime"), proc));
    const QString diskError = QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat");
    const QString notAFile = QStringLiteral("není to obyčejný soubor");
    const struct {
        const char* name;
        QString path;
        std::optional<SystemCall> call = std::nullopt;
        int passing = 0; // the calls that pass before the failing one
        bool unreadable = false;
        TextFileError error = TextFileError::None;
        QString cause;
    } cases[] = {
        {"the open fails", file, SystemCall::Open, 0, false, TextFileError::CannotOpen, diskError},
        {"a file the user may not read", file, std::nullopt, 0, true, TextFileError::CannotOpen,
         QStringLiteral("chybí oprávnění k souboru nebo ke složce")},
        {"the first read fails", file, SystemCall::Read, 0, false, TextFileError::CannotRead, diskError},
        {"a read fails part-way", file, SystemCall::Read, 1, false, TextFileError::CannotRead, diskError},
        {"a folder", m_dir.path(), std::nullopt, 0, false, TextFileError::CannotOpen, notAFile},
        {"a pipe without a writer", pipe, std::nullopt, 0, false, TextFileError::CannotOpen, notAFile},
        {"a link to a file under /proc", proc, std::nullopt, 0, false, TextFileError::CannotRead,
         QStringLiteral("soubor se během čtení změnil")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(QFile::encodeName(file).constData(), c.unreadable ? 0 : 0644);
        // Declared outside the block so that the result outlives the guard and the fault, and the
        // checks below run with system calls working again.
        platform::TextReadResult read;
        {
            const testsupport::HangGuard guard(c.name);
            std::optional<testsupport::ModesApply> modes;
            if (c.unreadable) {
                // Mode 0 stops only a process that is bound by file modes; root would read the
                // file regardless and the case would prove nothing.
                ASSERT_TRUE(modes.emplace().applies());
            }
            // Armed last, just before the read, so that the setup above does not use up the calls
            // it counts.
            std::optional<testsupport::FailingCall> fault;
            if (c.call)
                fault.emplace(*c.call, EIO, c.passing);
            read = platform::readTextUtf8Or1250(c.path);
            if (fault) {
                // Shows that the error came from the injected failure and not from some other
                // cause.
                EXPECT_TRUE(fault->struck());
            }
        }
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.cause, c.cause);
        EXPECT_TRUE(read.text.isEmpty());
        EXPECT_FALSE(read.missing);
    }
    ::chmod(QFile::encodeName(file).constData(), 0644);
    // With its mode restored the same file reads completely; it holds only the ASCII letter x, so
    // characters and bytes are equal in number.
    EXPECT_EQ(platform::readText1250(file).text.size(), 3 * 1024 * 1024 / 2) << "read whole without a fault";
}

TEST_F(TextFile1250, UTF8IsRecognisedByItsMarkOrByValidSequencesBeyondASCIIAndWindows1250StaysTheDefault) {
    const QString cesky = QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray utf8 = cesky.toUtf8();
    // Dereferenced unchecked, which holds because every letter of the sentence has a Windows-1250
    // byte.
    const QByteArray cp1250 = *platform::encode1250(cesky);
    const QByteArray bom("\xEF\xBB\xBF");
    // The expected texts of the last two cases are Windows-1250 readings of UTF-8 bytes. Five
    // bytes of the sentence are C5 BD 6C 75 C5, where the last C5 lacks its second byte, so the
    // whole falls back and gives Ĺ˝luĹ. In the other, C5 AF alone would be ů, but F2 followed by a
    // space is no valid sequence, so C5 AF is read as ĹŻ too.
    const struct {
        const char* nazev;
        QByteArray bajty;
        QString text;
    } pripady[] = {
        {"Windows-1250 with Czech letters", cp1250, cesky},
        {"UTF-8 with Czech letters", utf8, cesky},
        {"UTF-8 with its mark", bom + utf8, cesky},
        {"ASCII", QByteArray("dog\r\ncat"), QStringLiteral("dog\ncat")},
        {"the mark before ASCII", bom + QByteArray("dog"), QStringLiteral("dog")},
        // "č" is 0xE8 in Windows-1250, which UTF-8 reads as the start of a sequence that never comes.
        {"Windows-1250 that begins like UTF-8", QByteArray("\xE8\xE8 a"), QStringLiteral("čč a")},
        {"UTF-8 cut inside a letter", utf8.left(5), QStringLiteral("Ĺ˝luĹ")},
        {"valid UTF-8 beside a lone byte", QByteArray("k\xC5\xAF\xF2 "), QStringLiteral("kĹŻň ")},
    };
    // The order matters at the end: u.txt is rewritten in each round, and the check after the loop
    // reads what the last case left there.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile file(path("u.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(p.bajty);
        file.close();
        const auto precteno = platform::readTextUtf8Or1250(path("u.txt"));
        EXPECT_EQ(precteno.error, platform::TextFileError::None);
        EXPECT_EQ(precteno.text, p.text);
        // The decoder gets the same bytes without a file, and line ends are folded here so that
        // one expected text serves both calls.
        EXPECT_EQ(platform::decodeUtf8Or1250(p.bajty).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  p.text);
    }
    // The reader of the program's own files keeps to Windows-1250.
    EXPECT_EQ(platform::readText1250(path("u.txt")).text, QStringLiteral("kĹŻň "));
}

} // namespace
