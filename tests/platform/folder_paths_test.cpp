/*
 * Checks how a name written in another letter case, with either kind of slash, becomes a real path
 * below a folder. Each fixture test builds its own small tree and compares the answer as text with
 * the spelling on disk. resolveInFolder also answers for a file that does not exist yet, while
 * findFileInFolder answers only for a file that is there. Both give nothing for a name with a ".."
 * step.
 */
#include "platform/folder_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FolderPaths : public ::testing::Test {
protected:
    void SetUp() override {
        QDir root(m_dir.path());
        root.mkpath("PicBank");
        root.mkpath("Skiny/zakladni/toolbar");
        // The files stay empty because only their names matter. A failed open ends SetUp with a
        // fatal failure, and the test body is then not run.
        for (const char* name : {"PicBank/Pes.JPG", "Skiny/zakladni/toolbar/RIBD.bmp", "Skiny/err.gif"}) {
            QFile file(root.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString root() const { return m_dir.path(); }
    // Removes its tree when the fixture goes, so a file one test adds is not seen by the next.
    QTemporaryDir m_dir;
};

TEST_F(FolderPaths, NamesFindTheirFileWhateverTheLetterCase) {
    struct Case {
        const char* name;
        const char* onDisk;
    };
    for (const Case c : {Case{"Picbank", "PicBank"},
                         {"picbank\\pes.jpg", "PicBank/Pes.JPG"},
                         {"PICBANK/Pes.JPG", "PicBank/Pes.JPG"},
                         {"skiny\\ZAKLADNI\\toolbar\\ribd.bmp", "Skiny/zakladni/toolbar/RIBD.bmp"},
                         {"Skiny/./err.gif", "Skiny/err.gif"},
                         {"Skiny\\\\err.gif", "Skiny/err.gif"}}) {
        const auto found = platform::resolveInFolder(root(), QString::fromUtf8(c.name));
        ASSERT_TRUE(found) << c.name;
        // Comparing text also pins the form of the path: "Skiny\\err.gif" with its doubled
        // separator and "Skiny/./err.gif" must both come out as plain "Skiny/err.gif".
        EXPECT_EQ(*found, QDir(root()).filePath(QString::fromUtf8(c.onDisk))) << c.name;
        EXPECT_TRUE(QFile::exists(*found)) << c.name;
    }
}

TEST_F(FolderPaths, AMissingFileKeepsItsSpellingBelowWhatExists) {
    // The folder exists and takes its real spelling, picbank to PicBank; the file does not, so
    // user_3_Kocka.jpg stays as given.
    EXPECT_EQ(platform::resolveInFolder(root(), "picbank\\user_3_Kocka.jpg"),
              QDir(root()).filePath("PicBank/user_3_Kocka.jpg"));
    EXPECT_EQ(platform::resolveInFolder(root(), "novy/Dalsi.txt"), QDir(root()).filePath("novy/Dalsi.txt"));
}

TEST_F(FolderPaths, AnExactMatchWinsOverAnotherCase) {
    // Puts pes.jpg beside Pes.JPG, which takes a file system that tells letter cases apart.
    QFile file(QDir(root()).filePath("PicBank/pes.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(platform::resolveInFolder(root(), "PicBank/pes.jpg"), QDir(root()).filePath("PicBank/pes.jpg"));
    EXPECT_EQ(platform::resolveInFolder(root(), "PicBank/Pes.JPG"), QDir(root()).filePath("PicBank/Pes.JPG"));
}

TEST_F(FolderPaths, NamesThatWouldLeaveTheFolderAreRefused) {
    for (const char* name :
         {"", " ", "..", "../x.jpg", "PicBank/../../etc/passwd", "PicBank\\..\\..\\x", "/etc/passwd",
          "\\Windows\\x.bmp", "C:\\x.jpg", "c:x.jpg", "\\\\server\\x", "./", "\\"}) {
        EXPECT_FALSE(platform::isNameInsideFolder(QString::fromUtf8(name))) << name;
        EXPECT_FALSE(platform::resolveInFolder(root(), QString::fromUtf8(name))) << name;
    }
}

TEST(FindFileInFolder, FindsExistingFilesWhateverTheLetterCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("zakladni/Ico"));
    QFile(dir.filePath(QStringLiteral("zakladni/butN.jpg"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("zakladni/Ico/Cog.BMP"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(platform::findFileInFolder(dir.path(), QStringLiteral("ZAKLADNI\\BUTN.JPG")),
              dir.filePath(QStringLiteral("zakladni/butN.jpg")));
    EXPECT_EQ(platform::findFileInFolder(dir.path(), QStringLiteral("zakladni\\ico\\cog.bmp")),
              dir.filePath(QStringLiteral("zakladni/Ico/Cog.BMP")));
    EXPECT_FALSE(platform::findFileInFolder(dir.path(), QStringLiteral("zakladni/nic.bmp")));
    // Refused although the path would lead back to an existing file.
    EXPECT_FALSE(platform::findFileInFolder(dir.path(), QStringLiteral("zakladni/../zakladni/butN.jpg")));
    // The folder exists, but it is not a file.
    EXPECT_FALSE(platform::findFileInFolder(dir.path(), QStringLiteral("zakladni")));
}

} // namespace
