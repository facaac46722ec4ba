#include "platform/odlozeny_prehravac.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

// Beside the executable in a staged program folder; in the program's library folder once installed.
OdlozenyPrehravac::OdlozenyPrehravac()
    : m_slozky{QCoreApplication::applicationDirPath(),
               QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral(TARVENIX_MODULES_FROM_BINARY)))} {}
OdlozenyPrehravac::OdlozenyPrehravac(const QString& slozkaModulu) : m_slozky{slozkaModulu} {}
OdlozenyPrehravac::~OdlozenyPrehravac() = default;

bool OdlozenyPrehravac::play(const QString& path, bool wait) {
    if (!m_hledano) {
        m_hledano = true;
        // The module stays loaded for the rest of the run, as long as its player lives.
        using Vyroba = SoundPlayer* (*)();
        for (const QString& slozka : m_slozky) {
            QLibrary modul(QDir(slozka).filePath(QString::fromLatin1(kZvukovyModul)));
            if (auto vyroba = reinterpret_cast<Vyroba>(modul.resolve(kNovyPrehravac))) {
                m_prehravac.reset(vyroba());
                break;
            }
        }
    }
    return m_prehravac && m_prehravac->play(path, wait);
}

} // namespace platform
