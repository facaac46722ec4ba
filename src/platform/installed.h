// The one installed implementation of an interface that model code reaches windows, readers and services
// through: the slot a module keeps for it, and the helper that installs one for the life of an object.
// The program installs the real implementation at start-up; tests install fakes.
#pragma once

#include <stdexcept>
#include <utility>

namespace platform {

template <class T> class Installed {
public:
    // Empty until something is installed.
    constexpr Installed() = default;
    // Answers the fallback, a null object that does nothing, whenever nothing else is installed.
    constexpr explicit Installed(T& fallback) : m_fallback(&fallback) {}
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    // The installed implementation, else the fallback, else nullptr.
    T* get() const { return m_installed ? m_installed : m_fallback; }

    // The installed implementation (or the fallback); throws std::logic_error with the message when there
    // is none.
    T& required(const char* missing) const {
        T* current = get();
        if (!current)
            throw std::logic_error(missing);
        return *current;
    }

    // Installs the implementation (none with nullptr) and returns the one installed before.
    T* install(T* implementation) { return std::exchange(m_installed, implementation); }

private:
    T* m_fallback = nullptr;
    T* m_installed = nullptr;
};

// Installs an implementation into the slot for the life of the object and puts the earlier one back
// afterwards.
template <class T> class ScopedInstall {
public:
    ScopedInstall(Installed<T>& slot, T& implementation)
        : m_slot(slot), m_previous(slot.install(&implementation)) {}
    ~ScopedInstall() { m_slot.install(m_previous); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Installed<T>& m_slot;
    T* m_previous;
};

} // namespace platform
