// The program's modules: the parts that only some actions need (sound, network, printing), each a shared
// object beside the executable (installed: in the program's own library folder) that carries the
// libraries it pulls in. A module is loaded at its first use, so a start that needs none of them never
// maps their libraries, and stays loaded for the rest of the run.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>

namespace platform {

// The module names without their system prefix and suffix, and the one function each exports.
inline constexpr const char* kZvukovyModul = "tarvenix_sound";
inline constexpr const char* kNovyPrehravac = "tarvenix_novy_prehravac";
inline constexpr const char* kSitovyModul = "tarvenix_network";
inline constexpr const char* kSitModulu = "tarvenix_sit";
inline constexpr const char* kTiskovyModul = "tarvenix_print";
inline constexpr const char* kTiskarnyModulu = "tarvenix_tiskarny";

// The folders looked in, in order: the executable's own, the installed program's library folder, then
// those added.
QStringList slozkyModulu();
// Programs built outside the program folder (tests, tools) add the folder the build put the modules in.
void pridejSlozkuModulu(const QString& slozka);

// The exported function of the module in the first of the folders that has it; nullptr when none has.
void* funkceModulu(const QStringList& slozky, const char* modul, const char* funkce);

// What a module makes, looked for at the first use and kept: nullptr when the module is missing.
template <class T> class OdlozenyModul {
public:
    // Empty folders: the program's module folders (slozkyModulu).
    OdlozenyModul(const char* modul, const char* funkce, QStringList slozky = {})
        : m_modul(modul), m_funkce(funkce), m_slozky(std::move(slozky)) {}
    bool hledano() const { return m_hledano; }
    T* nacti() {
        if (!m_hledano) {
            m_hledano = true;
            using Vyroba = T* (*)();
            if (auto vyroba = reinterpret_cast<Vyroba>(
                    funkceModulu(m_slozky.isEmpty() ? slozkyModulu() : m_slozky, m_modul, m_funkce)))
                m_objekt = vyroba();
        }
        return m_objekt;
    }

private:
    const char* m_modul;
    const char* m_funkce;
    QStringList m_slozky;
    bool m_hledano = false;
    T* m_objekt = nullptr;
};

// Tells the user that a module is missing or damaged: what cannot be done, and which file to restore.
void ohlasChybejiciModul(const char* modul, const QString& coNejde);

} // namespace platform
