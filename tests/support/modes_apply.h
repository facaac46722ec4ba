// File modes that stop root too. Tests run as root on CI, and root reads and writes any file whatever its
// mode: for as long as this object lives, the calling thread gives up its power to pass by modes, and so do
// the programs it starts meanwhile (they get no root powers at all), so a mode 000 file cannot be opened,
// as for any user. Every power comes back when the object ends. A user other than root needs nothing.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef SECBIT_NOROOT
#define SECBIT_NOROOT (1 << 0)
#endif

namespace testsupport {

class ModesApply {
public:
    ModesApply() {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct without[2] = {m_before[0], m_before[1]};
        without[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        m_bits = ::prctl(PR_GET_SECUREBITS);
        m_applies = m_bits >= 0 && ::prctl(PR_SET_SECUREBITS, m_bits | SECBIT_NOROOT) == 0 &&
                    ::syscall(SYS_capset, &m_header, without) == 0;
        m_changed = true;
    }
    ~ModesApply() {
        if (!m_changed)
            return;
        ::syscall(SYS_capset, &m_header, m_before);
        if (m_bits >= 0)
            ::prctl(PR_SET_SECUREBITS, m_bits);
    }
    ModesApply(const ModesApply&) = delete;
    ModesApply& operator=(const ModesApply&) = delete;

    // False when root's powers could not be given up.
    bool applies() const { return m_applies; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
    int m_bits = -1;
    bool m_changed = false;
    bool m_applies = ::geteuid() != 0;
};

} // namespace testsupport
