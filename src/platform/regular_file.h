// Reading a file whole in a way that always ends. Only a regular file is read: a pipe can hold its reader
// for ever and a device (as /dev/zero) never ends, so neither is read, nor is a folder. A file is read for
// exactly the size it has when it is opened, so one that grows or shrinks meanwhile, or gives other bytes
// than its size says (a file under /proc says 0 and gives some), is caught as changed instead of being read
// on and on.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// What a whole read gave: the digest of the bytes, or the Czech cause why the file could not be read whole.
struct FileDigest {
    QByteArray digest; // empty on a failure
    std::optional<QString> failure;
    qint64 size = 0; // the bytes read
};

// What the file is read for, which the cause of a file that changed meanwhile names.
enum class ReadFor { Copying, Reading };

class RegularFile {
public:
    // Opens the file without waiting for anything: a pipe without a writer does not hold the open.
    explicit RegularFile(const QString& path, ReadFor purpose = ReadFor::Copying);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Why the file cannot be read, "není to obyčejný soubor" for anything but a regular file; nothing when
    // it is open.
    const std::optional<QString>& openFailure() const { return m_failure; }
    // Whether the open failed as nothing is at the path: no file, a link to nothing, or no folder on the way.
    bool missing() const { return m_missing; }
    // The size of the file that is open, as it was at the open: what a read takes, and no more. 0 when it is
    // not open.
    qint64 size() const { return m_size; }

    // Takes each piece read, or gives the cause why it cannot, which ends the read.
    using Sink = std::function<std::optional<QString>(QByteArrayView)>;

    // Reads the file from its start, every piece into the sink when there is one.
    FileDigest readWhole(const Sink& sink = {});
    // Reads the file whole into the sink and then once more: a file that gives other bytes the second time
    // has changed, "soubor se během kopírování změnil" ("... během čtení ..." when read for Reading), and
    // what the sink took must not be used.
    FileDigest readWholeTwice(const Sink& sink);

private:
    int m_fd = -1;
    qint64 m_size = 0;
    ReadFor m_purpose;
    std::optional<QString> m_failure;
    bool m_missing = false;
};

// The digest of the file read whole, or the cause why it cannot be.
FileDigest digestOf(const QString& path);

} // namespace platform
