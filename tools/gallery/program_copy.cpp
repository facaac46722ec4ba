#include "program_copy.h"

#include "core/db_init.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gallery {

ProgramCopy::ProgramCopy(const QString& programFolder) : m_programFolder(programFolder) {}

ProgramCopy::~ProgramCopy() {
    if (m_open)
        DB_Init::Databaze().close();
    platform::setProgramFolder(m_programFolder);
}

bool ProgramCopy::open() {
    // The database, and the pictures that pages show when a file of their own is missing.
    const QDir program(m_programFolder);
    const QDir kopie(path());
    for (const QString& soubor : {QStringLiteral("data.dat"), QStringLiteral("Skiny/err.gif"),
                                  QStringLiteral("Titlepage/none.jpg")}) {
        kopie.mkpath(QFileInfo(soubor).path());
        if (!kopie.exists(soubor) && !QFile::copy(program.filePath(soubor), kopie.filePath(soubor)))
            return false;
    }
    platform::setProgramFolder(path());
    DB_Init::OtevriDatabazi();
    m_open = true;
    return true;
}

} // namespace gallery
