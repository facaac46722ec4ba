// The staged program folder is installable: another user of the machine can read every file and enter
// every folder of it. What a run of the built program wrote there is its user's own, private by design,
// and never installed.
#include "support/built_delivery.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(StagedProgramFolder, EveryFileIsReadableByAllAndEveryFolderOpenToAll) {
    constexpr auto kFile =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    constexpr auto kFolder = kFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    int files = 0;
    QDirIterator it(QStringLiteral(TARVENIX_PROGRAM_DIR),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (testsupport::leftByARun(
                QDir(QStringLiteral(TARVENIX_PROGRAM_DIR)).relativeFilePath(entry.filePath())))
            continue;
        // Qt reports the permissions of the owner also as the user's; only the owner's, group's and others'
        // bits matter here.
        const auto modes =
            entry.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        const auto wanted = entry.isDir() ? kFolder : kFile;
        EXPECT_EQ(modes & wanted, wanted)
            << entry.filePath().toStdString() << " has mode " << std::oct << static_cast<int>(modes);
        files += entry.isFile() ? 1 : 0;
    }
    EXPECT_GT(files, 0) << "the folder is staged";
}

} // namespace
