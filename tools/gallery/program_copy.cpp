#include "program_copy.h"

#include "core/db_init.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace gallery {

ProgramCopy::ProgramCopy(const QString& programFolder) : m_programFolder(programFolder) {}

ProgramCopy::~ProgramCopy() {
    if (m_open)
        DB_Init::Databaze().close();
    platform::setProgramFolder(m_programFolder);
}

bool ProgramCopy::open() {
    // The database as the build delivered it (the folder's own data.dat is whatever a run of the program
    // there made of it), and the pictures that pages show when a file of their own is missing.
    const QDir program(m_programFolder);
    const QDir kopie(path());
    const std::pair<QString, QString> soubory[] = {
        {QStringLiteral("delivery/data.dat"), QStringLiteral("data.dat")},
        {QStringLiteral("Skiny/err.gif"), QStringLiteral("Skiny/err.gif")},
        {QStringLiteral("Titlepage/none.jpg"), QStringLiteral("Titlepage/none.jpg")}};
    for (const auto& [zdroj, soubor] : soubory) {
        kopie.mkpath(QFileInfo(soubor).path());
        if (!kopie.exists(soubor) && !QFile::copy(program.filePath(zdroj), kopie.filePath(soubor)))
            return false;
    }
    platform::setProgramFolder(path());
    DB_Init::OtevriDatabazi();
    m_open = true;
    return true;
}

} // namespace gallery
