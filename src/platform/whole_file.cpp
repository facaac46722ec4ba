#include "platform/whole_file.h"

#include "platform/os_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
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

// What every temporary name starts and ends with. No file that the program keeps or a user brings has
// such a name: imported media are "user_<id>_<name>", exports end in ".LTX", the database is data.dat.
constexpr char kTemporaryStart[] = "tarvenix-";
constexpr char kTemporaryEnd[] = ".part";
constexpr int kTemporaryCharacters = 12;

// "tarvenix-XXXXXXXXXXXX.part", the characters drawn anew for each try: as short as this whatever the
// target's name, so that any name the file system takes can be written.
QByteArray temporaryName() {
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = kTemporaryStart;
    for (int i = 0; i < kTemporaryCharacters; ++i)
        name += kCharacters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kCharacters) - 1)];
    return name + kTemporaryEnd;
}

// Exactly the names temporaryName makes, in this letter case: a file of any other name is not the
// program's, however like one it looks.
bool isTemporaryName(const char* name) {
    const QByteArrayView view(name);
    const qsizetype start = sizeof kTemporaryStart - 1;
    const qsizetype end = sizeof kTemporaryEnd - 1;
    if (view.size() != start + kTemporaryCharacters + end || !view.startsWith(kTemporaryStart) ||
        !view.endsWith(kTemporaryEnd))
        return false;
    for (const char c : view.sliced(start, kTemporaryCharacters))
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

// Where a target is written: the path, or the system's error number why it cannot be found.
struct Destination {
    QString path;
    int failure = 0;
};

// The most links a name leads through before it counts as a circle, as many as the system follows in a path.
constexpr int kMostLinks = 40;

// The file that a target whose name is a link finally points to, also one that does not exist yet: that file
// is written, in its own folder, and the link stays (a user who keeps such a file elsewhere). Links that lead
// round in a circle, or into a folder that is not there, are a failure, and the link stays too. A name that
// is no link, or a link to what is no regular file, is the target itself.
Destination fileItPointsTo(const QString& target) {
    QByteArray path = native(target);
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            if (links == 0 || (info.st_mode != 0 && !S_ISREG(info.st_mode)))
                return {target};
            break;
        }
        if (links == kMostLinks)
            return {target, ELOOP};
        // Room for the text as long as the look above found it and one byte more, so a text that fills it
        // is no longer that link's. The system's own links (those under /proc) give no length.
        QByteArray text(info.st_size > 0 ? info.st_size + 1 : PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), text.data(), static_cast<size_t>(text.size()));
        // The name changed since the look above (another link, no link, nothing at all): it is looked at
        // again, which counts as a step, so a name that keeps changing still ends the walk.
        if (length == text.size() || (length < 0 && (errno == EINVAL || errno == ENOENT)))
            continue;
        if (length < 0)
            return {target, errno};
        // A relative link is read from the folder the link is in.
        const QByteArray pointed = text.left(length);
        path = pointed.startsWith('/') ? pointed : path.left(path.lastIndexOf('/') + 1) + pointed;
    }
    // The folder as the system finds it, its own links and ".." followed: a name written into it keeps the
    // meaning the link gave it.
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char* const resolved = ::realpath(folder.constData(), nullptr);
    if (!resolved)
        return {target, errno};
    const QString found = QFile::decodeName(resolved);
    ::free(resolved);
    return {found + u'/' + QFile::decodeName(path.mid(slash + 1))};
}

// Writes all the bytes where the file is at; the system's error number of a failure, 0 on success.
int writeAll(int fd, QByteArrayView bytes) {
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

// Gives the open file the mode as Qt names it.
bool setMode(int fd, QFileDevice::Permissions mode) {
    QFile file;
    return file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && file.setPermissions(mode);
}

} // namespace

NewFile::NewFile(const QString& target, std::optional<QFileDevice::Permissions> mode, AtALink link) {
    const Destination destination =
        link == AtALink::TheFileItPointsTo ? fileItPointsTo(target) : Destination{target};
    m_target = destination.path;
    m_name = native(QFileInfo(m_target).fileName());
    m_failure = destination.failure != 0 ? failed(destination.failure) : open(mode);
}

NewFile::~NewFile() {
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folder >= 0)
        ::close(m_folder);
}

std::optional<QString> NewFile::failed(int errorNumber) {
    m_errorNumber = errorNumber;
    return osErrorCause(errorNumber);
}

// Made for the owner alone, so no other user can open it before it has its mode. Between making it and
// locking it a sweep of another start may remove it; such a file has no name left, and another is made.
// Every name is taken in the open folder, so the length of the folder's path never counts twice.
std::optional<QString> NewFile::open(std::optional<QFileDevice::Permissions> mode) {
    m_folder =
        ::open(native(QFileInfo(m_target).absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return failed(errno);
    // Without a mode of its own a new file takes the mode of the file it replaces, or is made as the
    // process makes any, the umask taken off. A link it replaces has no mode to give.
    struct stat existing {};
    const bool replacing = !mode &&
                           ::fstatat(m_folder, m_name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISREG(existing.st_mode);
    const mode_t created = mode || replacing ? S_IRUSR | S_IWUSR : 0666;
    for (;;) {
        const QByteArray name = temporaryName();
        const int fd = ::openat(m_folder, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return failed(errno);
        }
        m_fd = fd;
        m_temporary = name;
        struct stat info {};
        if (::flock(m_fd, LOCK_EX) != 0 || ::fstat(m_fd, &info) != 0)
            return failed(errno);
        if (info.st_nlink == 0) {
            ::close(m_fd);
            m_fd = -1;
            m_temporary.clear();
            continue;
        }
        if (replacing && ::fchmod(m_fd, existing.st_mode & 0777) != 0)
            return failed(errno);
        if (mode && !setMode(m_fd, *mode))
            return failed(errno);
        return std::nullopt;
    }
}

std::optional<QString> NewFile::write(QByteArrayView bytes) {
    if (m_failure)
        return m_failure;
    if (const int failure = writeAll(m_fd, bytes))
        return failed(failure);
    return std::nullopt;
}

std::optional<QString> NewFile::putInPlace(ExistingTarget existing) {
    if (m_failure)
        return m_failure;
    // A file system may tell of a failed write only at the sync or at the close.
    if (::fsync(m_fd) != 0)
        return failed(errno);
    // The lock belongs to the open file, not to the descriptor: a second descriptor of it holds the lock
    // past the close until the file has its name, so that no sweep takes it in between.
    const int lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (lock < 0)
        return failed(errno);
    if (::close(std::exchange(m_fd, lock)) != 0)
        return failed(errno);
    if (existing == ExistingTarget::Replace) {
        if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0)
            return failed(errno);
        m_temporary.clear();
    } else if (::linkat(m_folder, m_temporary.constData(), m_folder, m_name.constData(), 0) != 0) {
        // A link never replaces a name that exists, so a file put there meanwhile by someone else stays.
        // A file system without links: the name is free, as was just seen.
        const int linkFailure = errno;
        struct stat info {};
        if (linkFailure == EEXIST) {
            m_keptExisting = true;
        } else if (::fstatat(m_folder, m_name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 ||
                   errno != ENOENT) {
            return failed(linkFailure);
        } else {
            if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0)
                return failed(errno);
            m_temporary.clear();
        }
    }
    // The file has its name (or the target stayed): the temporary name goes while the lock is held.
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, std::exchange(m_temporary, QByteArray()).constData(), 0);
    ::close(std::exchange(m_fd, -1));
    // The new name survives a power cut only once its folder is on disk too.
    const int folder = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

std::optional<QString> writeWhole(const QString& target, QByteArrayView bytes, AtALink link) {
    NewFile file(target, std::nullopt, link);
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
    if (::fstat(fd, &before) != 0) {
        failure = systemError();
    } else if (const int written = writeAll(fd, bytes)) {
        failure = osErrorCause(written);
        static_cast<void>(::ftruncate(fd, before.st_size));
    }
    if (::close(fd) != 0 && !failure)
        failure = systemError();
    return failure;
}

void removeInterruptedCopies(const QString& folder) {
    const int dirFd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR* const dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Free only when no writer holds it: the one that made it has ended without giving it its name. And
        // only while the name is still that very file: one that got its name meanwhile is gone from here.
        struct stat locked {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace platform
