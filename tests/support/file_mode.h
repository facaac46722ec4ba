// The permission bits of a file or folder as they lie on disk, for the tests of the modes the program
// gives what it writes.
#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace testsupport {

// The mode's permission bits (0644, 0700, ...); -1 when there is nothing at the path.
inline int fileMode(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

} // namespace testsupport
