#include "platform/odlozeny_prehravac.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

OdlozenyPrehravac::OdlozenyPrehravac() : OdlozenyPrehravac(QCoreApplication::applicationDirPath()) {}
OdlozenyPrehravac::OdlozenyPrehravac(const QString& slozkaModulu) : m_slozka(slozkaModulu) {}
OdlozenyPrehravac::~OdlozenyPrehravac() = default;

bool OdlozenyPrehravac::play(const QString& path, bool wait) {
    if (!m_hledano) {
        m_hledano = true;
        // The module stays loaded for the rest of the run, as long as its player lives.
        QLibrary modul(QDir(m_slozka).filePath(QString::fromLatin1(kZvukovyModul)));
        using Vyroba = SoundPlayer* (*)();
        if (auto vyroba = reinterpret_cast<Vyroba>(modul.resolve(kNovyPrehravac)))
            m_prehravac.reset(vyroba());
    }
    return m_prehravac && m_prehravac->play(path, wait);
}

} // namespace platform
