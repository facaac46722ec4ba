// A folder that cannot be written, for root too, as tests may run as root: its mode takes the write bits
// away, and for the object's life the modes bind the calling thread as any other user (modes_apply.h).
#pragma once

#include "support/modes_apply.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace testsupport {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : m_folder(QFile::encodeName(folder)) {
        ::chmod(m_folder.constData(), 0555);
    }
    ~UnwritableFolder() { ::chmod(m_folder.constData(), 0755); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QByteArray m_folder;
    ModesApply m_modes;
};

} // namespace testsupport
