#include "platform/file_copy.h"

#include "platform/os_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemError() {
    return osErrorCause(errno);
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The new name survives a power cut only once its folder is on disk too.
void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<QString> writeCopy(QFile& source, QTemporaryFile& copy) {
    constexpr qint64 kChunk = 1 << 20;
    // Read until the end of the file itself: a source that is a pipe may have nothing at the moment.
    for (;;) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError)
                return fileErrorCause(source);
            break;
        }
        if (copy.write(chunk) != chunk.size())
            return fileErrorCause(copy);
    }
    if (!copy.flush())
        return fileErrorCause(copy);
    if (::fsync(copy.handle()) != 0)
        return systemError();
    return std::nullopt;
}

// Gives the whole copy the target's name.
std::optional<QString> putInPlace(const QString& copy, const QString& target, ExistingTarget existing) {
    if (existing == ExistingTarget::Replace) {
        if (::rename(native(copy).constData(), native(target).constData()) != 0)
            return systemError();
        return std::nullopt;
    }
    // A link never replaces a name that exists, so a copy made meanwhile by someone else stays.
    if (::link(native(copy).constData(), native(target).constData()) == 0 || errno == EEXIST)
        return std::nullopt;
    // A file system without links: the name is free, as was just seen.
    if (!QFileInfo::exists(target) && ::rename(native(copy).constData(), native(target).constData()) == 0)
        return std::nullopt;
    return systemError();
}

// The temporary file of a copy: the target's name, six random characters and ".part".
QString temporaryName(const QString& target) {
    return target + QStringLiteral(".XXXXXX.part");
}

// Made 0600, so no other user can open the copy before it has its mode, and locked for the copy's life.
// Where the system makes it without a name at first, it is locked before its name appears; elsewhere a
// sweep of another start may remove the new file before it is locked, and then a new one is made.
std::unique_ptr<QTemporaryFile> openTemporary(const QString& target, std::optional<QString>& failure) {
    for (;;) {
        auto copy = std::make_unique<QTemporaryFile>(temporaryName(target));
        if (!copy->open()) {
            failure = fileErrorCause(*copy);
            return nullptr;
        }
        if (::flock(copy->handle(), LOCK_EX) != 0) {
            failure = systemError();
            return nullptr;
        }
        // Asking for the name gives a file made without one its name.
        if (copy->fileName().isEmpty()) {
            failure = fileErrorCause(*copy);
            return nullptr;
        }
        struct stat info {};
        if (::fstat(copy->handle(), &info) != 0) {
            failure = systemError();
            return nullptr;
        }
        if (info.st_nlink > 0)
            return copy;
    }
}

} // namespace

void removeInterruptedCopies(const QString& folder) {
    const QDir dir(folder);
    const QString pattern = QStringLiteral("*.") + QString(6, u'?') + QStringLiteral(".part");
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden)) {
        const QByteArray path = native(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Free only when no copy holds it: the copy that made it has ended without giving it its name.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

std::optional<QString> copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                                 ExistingTarget existing) {
    if (existing == ExistingTarget::Keep && QFileInfo::exists(target))
        return std::nullopt;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fileErrorCause(from);
    std::optional<QString> failure;
    const std::unique_ptr<QTemporaryFile> copy = openTemporary(target, failure);
    if (!copy)
        return failure;
    if (!copy->setPermissions(mode))
        return fileErrorCause(*copy);
    if ((failure = writeCopy(from, *copy)))
        return failure;
    if ((failure = putInPlace(copy->fileName(), target, existing)))
        return failure;
    syncFolder(QFileInfo(target).absolutePath());
    return std::nullopt;
}

} // namespace platform
