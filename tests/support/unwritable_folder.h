// A folder that cannot be written, for root too, as tests may run as root: its mode takes the write bits
// away, and for the object's life the calling thread sets aside its power to override a mode (which root
// has), so the mode binds it as any other user. Other threads keep their rights.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : m_folder(QFile::encodeName(folder)) {
        ::chmod(m_folder.constData(), 0555);
        ::syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct without[_LINUX_CAPABILITY_U32S_3] = {m_before[0], m_before[1]};
        without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &m_header, without);
    }
    ~UnwritableFolder() {
        ::syscall(SYS_capset, &m_header, m_before);
        ::chmod(m_folder.constData(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QByteArray m_folder;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0}; // 0: the calling thread
    __user_cap_data_struct m_before[_LINUX_CAPABILITY_U32S_3]{};
};

} // namespace testsupport
