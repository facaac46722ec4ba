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

mode_t modeBits(QFileDevice::Permissions permissions) {
    mode_t bits = 0;
    const auto set = [&](QFileDevice::Permission permission, mode_t bit) {
        if (permissions.testFlag(permission))
            bits |= bit;
    };
    set(QFileDevice::ReadOwner, S_IRUSR);
    set(QFileDevice::WriteOwner, S_IWUSR);
    set(QFileDevice::ExeOwner, S_IXUSR);
    set(QFileDevice::ReadGroup, S_IRGRP);
    set(QFileDevice::WriteGroup, S_IWGRP);
    set(QFileDevice::ExeGroup, S_IXGRP);
    set(QFileDevice::ReadOther, S_IROTH);
    set(QFileDevice::WriteOther, S_IWOTH);
    set(QFileDevice::ExeOther, S_IXOTH);
    return bits;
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
    std::optional<mode_t> exact;
    struct stat target {};
    if (mode)
        exact = modeBits(*mode);
    else if (::stat(native(m_target).constData(), &target) == 0)
        exact = target.st_mode & 07777;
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
        if (exact && ::fchmod(m_fd, *exact) != 0)
            return systemError();
        return std::nullopt;
    }
}

std::optional<QString> NewFile::write(QByteArrayView bytes) {
    if (m_failure)
        return m_failure;
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, next, static_cast<size_t>(left));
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
