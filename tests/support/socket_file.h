// A socket in the file system, as a program that listens on one leaves it: no file, and no open of it ever
// succeeds.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

// The address of a socket at the path; nothing where the path is too long for one.
inline std::optional<sockaddr_un> socketAddress(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

// Makes a socket at the path; false when it cannot. A socket's own path is short, so it is made in a short
// temporary folder and then moved where it belongs.
inline bool makeSocket(const QString& path) {
    const QTemporaryDir shortFolder;
    const QByteArray made = QFile::encodeName(shortFolder.filePath(QStringLiteral("s")));
    const std::optional<sockaddr_un> address = socketAddress(made);
    if (!shortFolder.isValid() || !address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && std::rename(made.constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace testsupport
