/*
 * Flips the lowest bit of the first byte on every second read that begins at offset 0 of one
 * marked file. ChangingFile fills a single shared record and clears it at its end, so only one
 * file can be marked at a time; readChanging compares each descriptor with that record.
 */
#include "support/changing_read.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
ssize_t __real_read(int fd, void* buffer, size_t bytes);
}

namespace testsupport {
namespace {

struct Changing {
    bool on = false;
    dev_t device = 0;
    ino_t inode = 0;
    int passes = 0;
};

Changing changing;

bool isChangingFile(int fd) {
    struct stat info {};
    return changing.on && ::fstat(fd, &info) == 0 && info.st_dev == changing.device &&
           info.st_ino == changing.inode;
}

} // namespace

ChangingFile::ChangingFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        changing = {true, info.st_dev, info.st_ino, 0};
}

ChangingFile::~ChangingFile() {
    changing = {};
}

int ChangingFile::passes() const {
    return changing.passes;
}

ssize_t readChanging(int fd, void* buffer, size_t bytes) {
    if (!isChangingFile(fd))
        return __real_read(fd, buffer, bytes);
    // Asked before the read, which moves the offset.
    const bool fromStart = ::lseek(fd, 0, SEEK_CUR) == 0;
    const ssize_t got = __real_read(fd, buffer, bytes);
    if (fromStart && ++changing.passes % 2 == 0 && got > 0)
        static_cast<char*>(buffer)[0] ^= 1;
    return got;
}

} // namespace testsupport
