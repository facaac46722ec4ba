#include "platform/file_copy.h"

#include "platform/os_error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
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

} // namespace

std::optional<QString> copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                                 ExistingTarget existing) {
    if (existing == ExistingTarget::Keep && QFileInfo::exists(target))
        return std::nullopt;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fileErrorCause(from);
    // Made 0600, so no other user can open the copy before it has its mode.
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX.part"));
    if (!copy.open())
        return fileErrorCause(copy);
    if (!copy.setPermissions(mode))
        return fileErrorCause(copy);
    if (std::optional<QString> failure = writeCopy(from, copy))
        return failure;
    if (std::optional<QString> failure = putInPlace(copy.fileName(), target, existing))
        return failure;
    syncFolder(QFileInfo(target).absolutePath());
    return std::nullopt;
}

} // namespace platform
