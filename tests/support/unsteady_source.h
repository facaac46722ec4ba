// Media that lie in a lesson's media folder but can never be copied whole, because they are no files, no
// two reads of them agree or they never end: a link to a file under /proc (it says it holds nothing and gives
// bytes), a file that reads other bytes the second time (changing_read.h, so the binary needs its
// --wrap=read), a pipe without a writer, a link to a device without an end, and a socket, which no open
// takes. Each stands in place of a medium for a while.
#pragma once

#include "support/changing_read.h"
#include "support/file_bytes.h"
#include "support/socket_file.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace testsupport {

enum class Unsteady { ProcLink, OtherBytesSecondTime, Pipe, DeviceLink, Socket };

struct UnsteadyCase {
    const char* name;
    Unsteady kind;
    const char* cause; // of the failed copy, in Czech
};

inline constexpr UnsteadyCase kUnsteadySources[] = {
    {"a link to a file under /proc", Unsteady::ProcLink, "soubor se během kopírování změnil"},
    {"a file that reads other bytes the second time", Unsteady::OtherBytesSecondTime,
     "soubor se během kopírování změnil"},
    {"a pipe without a writer", Unsteady::Pipe, "není to obyčejný soubor"},
    {"a link to a device without an end", Unsteady::DeviceLink, "není to obyčejný soubor"},
    {"a socket", Unsteady::Socket, "není to obyčejný soubor"},
};

// Puts the source in place of the file, whose bytes come back when it ends.
class UnsteadySource {
public:
    UnsteadySource(QString file, Unsteady kind) : m_file(std::move(file)), m_bytes(fileBytes(m_file)) {
        if (kind == Unsteady::OtherBytesSecondTime) {
            m_changing.emplace(m_file);
            return;
        }
        EXPECT_TRUE(QFile::remove(m_file));
        if (kind == Unsteady::Pipe)
            EXPECT_EQ(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
        else if (kind == Unsteady::Socket)
            EXPECT_TRUE(makeSocket(m_file));
        else
            EXPECT_TRUE(QFile::link(kind == Unsteady::ProcLink ? QStringLiteral("/proc/uptime")
                                                               : QStringLiteral("/dev/zero"),
                                    m_file));
    }
    ~UnsteadySource() {
        if (m_changing)
            return;
        QFile::remove(m_file);
        EXPECT_TRUE(writeFileBytes(m_file, m_bytes));
    }
    UnsteadySource(const UnsteadySource&) = delete;
    UnsteadySource& operator=(const UnsteadySource&) = delete;

private:
    QString m_file;
    QByteArray m_bytes;
    std::optional<ChangingFile> m_changing;
};

} // namespace testsupport
