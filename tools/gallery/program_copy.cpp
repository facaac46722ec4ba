#include "program_copy.h"

#include "core/db_init.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>

namespace gallery {

ProgramCopy::ProgramCopy(const QString& programFolder) : m_programFolder(programFolder) {}

ProgramCopy::~ProgramCopy() {
    if (m_open)
        DB_Init::Databaze().close();
    platform::setProgramFolder(m_programFolder);
}

bool ProgramCopy::open() {
    if (!QFile::copy(QDir(m_programFolder).filePath(QStringLiteral("data.dat")),
                     QDir(path()).filePath(QStringLiteral("data.dat"))))
        return false;
    platform::setProgramFolder(path());
    DB_Init::OtevriDatabazi();
    m_open = true;
    return true;
}

} // namespace gallery
