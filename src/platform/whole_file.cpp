#include "platform/whole_file.h"

#include "platform/os_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString systemError() {
    return osErrorCause(errno);
}

// The new name survives a power cut only once its folder is on disk too.
void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes all the bytes where the file is at, or gives the cause why not.
std::optional<QString> writeAll(int fd, QByteArrayView bytes) {
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError();
        }
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// "<target>.XXXXXX.part", the six characters drawn anew for each try.
QByteArray temporaryName(const QString& target) {
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = native(target) + '.';
    for (int i = 0; i < 6; ++i)
        name += kCharacters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kCharacters) - 1)];
    return name + ".part";
}

} // namespace

NewFile::NewFile(QString target, std::optional<QFileDevice::Permissions> mode) : m_target(std::move(target)) {
    m_failure = open(mode);
}

NewFile::~NewFile() {
    if (!m_path.isEmpty())
        ::unlink(m_path.constData());
    if (m_fd >= 0)
        ::close(m_fd);
}

// Made for the owner alone, so no other user can open it before it has its mode. Between making it and
// locking it a sweep of another start may remove it; such a file has no name left, and another is made.
std::optional<QString> NewFile::open(std::optional<QFileDevice::Permissions> mode) {
    std::optional<QFileDevice::Permissions> exact = mode;
    if (!exact && QFileInfo::exists(m_target))
        exact = QFileInfo(m_target).permissions();
    // Without a mode of its own a new file is made as the process makes any, the umask taken off.
    const mode_t created = exact ? S_IRUSR | S_IWUSR : 0666;
    for (;;) {
        const QByteArray path = temporaryName(m_target);
        const int fd =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return systemError();
        }
        m_fd = fd;
        m_path = path;
        struct stat info {};
        if (::flock(m_fd, LOCK_EX) != 0 || ::fstat(m_fd, &info) != 0)
            return systemError();
        if (info.st_nlink == 0) {
            ::close(m_fd);
            m_fd = -1;
            m_path.clear();
            continue;
        }
        if (exact && !QFile::setPermissions(QFile::decodeName(m_path), *exact))
            return systemError();
        return std::nullopt;
    }
}

std::optional<QString> NewFile::write(QByteArrayView bytes) {
    if (m_failure)
        return m_failure;
    return writeAll(m_fd, bytes);
}

std::optional<QString> NewFile::putInPlace(ExistingTarget existing) {
    if (m_failure)
        return m_failure;
    // A file system may tell of a failed write only at the sync or at the close.
    if (::fsync(m_fd) != 0)
        return systemError();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return systemError();
    const QByteArray target = native(m_target);
    if (existing == ExistingTarget::Replace) {
        if (::rename(m_path.constData(), target.constData()) != 0)
            return systemError();
        m_path.clear();
    } else if (::link(m_path.constData(), target.constData()) != 0 && errno != EEXIST) {
        // A link never replaces a name that exists, so a file put there meanwhile by someone else stays.
        // A file system without links: the name is free, as was just seen.
        if (QFileInfo::exists(m_target) || ::rename(m_path.constData(), target.constData()) != 0)
            return systemError();
        m_path.clear();
    }
    syncFolder(QFileInfo(m_target).absolutePath());
    return std::nullopt;
}

std::optional<QString> writeWhole(const QString& target, QByteArrayView bytes) {
    NewFile file(target, std::nullopt);
    if (std::optional<QString> failure = file.write(bytes))
        return failure;
    return file.putInPlace(ExistingTarget::Replace);
}

std::optional<QString> appendWhole(const QString& path, QByteArrayView bytes) {
    const int fd =
        ::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return systemError();
    struct stat before {};
    std::optional<QString> failure;
    if (::fstat(fd, &before) != 0)
        failure = systemError();
    else if ((failure = writeAll(fd, bytes)))
        static_cast<void>(::ftruncate(fd, before.st_size));
    if (::close(fd) != 0 && !failure)
        failure = systemError();
    return failure;
}

void removeInterruptedCopies(const QString& folder) {
    const QDir dir(folder);
    const QString pattern = QStringLiteral("*.") + QString(6, u'?') + QStringLiteral(".part");
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden)) {
        const QByteArray path = native(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Free only when no writer holds it: the one that made it has ended without giving it its name.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace platform
