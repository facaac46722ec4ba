/*
 * Reads a regular file whole and gives its SHA-256, or a Czech cause why it could not. The
 * constructor opens the descriptor and fixes the size; readWhole() then takes exactly that many
 * bytes in pieces, hashing each and passing it to the sink if there is one. A failed open is kept
 * in m_failure, and later reads return it without touching the descriptor.
 */
#include "platform/regular_file.h"

#include "platform/os_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kPiece = 1 << 20;

QString notRegular() {
    return QStringLiteral("není to obyčejný soubor");
}

QString changed(ReadFor purpose) {
    return purpose == ReadFor::Copying ? QStringLiteral("soubor se během kopírování změnil")
                                       : QStringLiteral("soubor se během čtení změnil");
}

// One read, again when a signal broke in.
ssize_t readOnce(int fd, char* into, qint64 bytes) {
    ssize_t got;
    do
        got = ::read(fd, into, static_cast<size_t>(bytes));
    while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

RegularFile::RegularFile(const QString& path, ReadFor purpose) : m_purpose(purpose) {
    // Without O_NONBLOCK the open of a pipe waits for a writer that may never come.
    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (m_fd < 0) {
        // A socket never opens (and without permission it fails on that first): whatever is not a regular
        // file says so, however its open failed.
        const int failure = errno;
        // Works from the copy of errno, since the stat() below may change it.
        m_missing = failure == ENOENT;
        m_failure = ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode) ? notRegular()
                                                                                   : osErrorCause(failure);
        return;
    }
    // Asks the open descriptor, not the path, so the type and size belong to the very file that is
    // read.
    if (::fstat(m_fd, &info) != 0)
        m_failure = osErrorCause(errno);
    else if (!S_ISREG(info.st_mode))
        m_failure = notRegular();
    else
        m_size = info.st_size;
}

RegularFile::~RegularFile() {
    // A file refused as not regular still holds an open descriptor, so this goes by m_fd, not by
    // m_failure.
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDigest RegularFile::readWhole(const Sink& sink) {
    if (m_failure)
        return {{}, m_failure};
    // A second read starts at the front again, wherever the earlier one stopped.
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return {{}, osErrorCause(errno)};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // With full reads, 2.5 MiB comes as pieces of 1, 1 and 0.5 MiB; an empty file skips the loop.
    QByteArray piece(std::min(m_size, kPiece), Qt::Uninitialized);
    for (qint64 left = m_size; left > 0;) {
        const ssize_t got = readOnce(m_fd, piece.data(), std::min<qint64>(left, piece.size()));
        if (got < 0)
            return {{}, osErrorCause(errno)};
        if (got == 0)
            return {{}, changed(m_purpose)};
        const QByteArrayView bytes(piece.constData(), got);
        digest.addData(bytes);
        if (sink)
            if (std::optional<QString> failure = sink(bytes))
                return {{}, failure};
        // A read may give less than asked, so only what came is counted.
        left -= got;
    }
    // The file ends where its size said, or it has changed.
    char more;
    const ssize_t got = readOnce(m_fd, &more, 1);
    if (got < 0)
        return {{}, osErrorCause(errno)};
    if (got > 0)
        return {{}, changed(m_purpose)};
    return {digest.result(), std::nullopt, m_size};
}

FileDigest RegularFile::readWholeTwice(const Sink& sink) {
    FileDigest first = readWhole(sink);
    if (first.failure)
        return first;
    // This pass only hashes, as the sink has already taken the bytes.
    const FileDigest second = readWhole();
    if (second.failure)
        return second;
    if (second.digest != first.digest)
        return {{}, changed(m_purpose)};
    return first;
}

FileDigest digestOf(const QString& path) {
    return RegularFile(path).readWhole();
}

} // namespace platform
