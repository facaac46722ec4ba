#include "platform/text_file_1250.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::fileBytes;

class TextFile1250 : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(TextFile1250, WritesCzechAsWindows1250WithCrLf) {
    ASSERT_EQ(platform::writeText1250(path("a.txt"), QStringLiteral("č\nŘÍŠ")),
              platform::TextFileError::None);
    EXPECT_EQ(fileBytes(path("a.txt")), QByteArray("\xE8\r\n\xD8\xCD\x8A"));
    const auto read = platform::readText1250(path("a.txt"));
    EXPECT_EQ(read.error, platform::TextFileError::None);
    EXPECT_EQ(read.text, QStringLiteral("č\nŘÍŠ"));
}

TEST_F(TextFile1250, ReadsLoneLfAndCrLfAlike) {
    QFile file(path("b.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jedna\r\ndva\ntri\xE8\r\n");
    file.close();
    EXPECT_EQ(platform::readText1250(path("b.txt")).text, QStringLiteral("jedna\ndva\ntrič\n"));
}

TEST_F(TextFile1250, UnrepresentableCharacterIsReportedAndNothingWritten) {
    for (const QString& text :
         {QStringLiteral("日本"), QStringLiteral("smile \U0001F600"), QStringLiteral("ı")}) {
        EXPECT_EQ(platform::writeText1250(path("c.txt"), text), platform::TextFileError::NotRepresentable)
            << text.toStdString();
        EXPECT_FALSE(QFile::exists(path("c.txt")));
        EXPECT_EQ(platform::appendLine1250(path("c.txt"), text), platform::TextFileError::NotRepresentable);
        EXPECT_FALSE(QFile::exists(path("c.txt")));
    }
    // A question mark the text really holds is fine.
    EXPECT_EQ(platform::writeText1250(path("c.txt"), QStringLiteral("co?")), platform::TextFileError::None);
}

TEST_F(TextFile1250, RewriteReplacesTheWholeFile) {
    ASSERT_EQ(platform::writeText1250(path("d.txt"), QStringLiteral("dlouhý starý obsah\n")),
              platform::TextFileError::None);
    ASSERT_EQ(platform::writeText1250(path("d.txt"), QStringLiteral("nový\n")),
              platform::TextFileError::None);
    EXPECT_EQ(fileBytes(path("d.txt")), QByteArray("nov\xFD\r\n"));
}

// The file it makes (the trace log, which holds what the user typed) is the user's alone.
TEST_F(TextFile1250, AppendAddsOneCrLfLinePerCallToAPrivateFile) {
    ASSERT_EQ(platform::appendLine1250(path("e.txt"), QStringLiteral("první")),
              platform::TextFileError::None);
    ASSERT_EQ(platform::appendLine1250(path("e.txt"), QString()), platform::TextFileError::None);
    EXPECT_EQ(fileBytes(path("e.txt")), QByteArray("prvn\xED\r\n\r\n"));
    EXPECT_EQ(testsupport::fileMode(path("e.txt")), 0600);
}

TEST_F(TextFile1250, MissingFileReadsEmptyAndCreatesNothingButMissingFolderFails) {
    const auto missing = platform::readText1250(path("none.txt"));
    EXPECT_EQ(missing.error, platform::TextFileError::None);
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_FALSE(QFile::exists(path("none.txt")));
    EXPECT_EQ(platform::readText1250(path("nofolder/none.txt")).error, platform::TextFileError::CannotOpen);
    EXPECT_EQ(platform::writeText1250(path("nofolder/x.txt"), QStringLiteral("x")),
              platform::TextFileError::CannotOpen);
}

TEST_F(TextFile1250, UTF8IsRecognisedByItsMarkOrByValidSequencesBeyondASCIIAndWindows1250StaysTheDefault) {
    const QString cesky = QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray utf8 = cesky.toUtf8();
    const QByteArray cp1250 = *platform::encode1250(cesky);
    const QByteArray bom("\xEF\xBB\xBF");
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
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile file(path("u.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(p.bajty);
        file.close();
        const auto precteno = platform::readTextUtf8Or1250(path("u.txt"));
        EXPECT_EQ(precteno.error, platform::TextFileError::None);
        EXPECT_EQ(precteno.text, p.text);
        EXPECT_EQ(platform::decodeUtf8Or1250(p.bajty).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  p.text);
    }
    // The reader of the program's own files keeps to Windows-1250.
    EXPECT_EQ(platform::readText1250(path("u.txt")).text, QStringLiteral("kĹŻň "));
}

} // namespace
