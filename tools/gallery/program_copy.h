// A program folder of the gallery's own for the window sheets: a temporary folder with a copy of the
// delivered database, which becomes the program's folder, its database open, while the object lives.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace gallery {

class ProgramCopy {
public:
    explicit ProgramCopy(const QString& programFolder);
    // Closes the copy's database and points the program back at the delivered folder.
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    QString path() const { return m_copy.path(); }
    // Copies data.dat, and the placeholder "Skiny/err.gif" and the title picture "Titlepage/none.jpg" unless
    // a sheet put its own there before, makes the copy the program's folder and opens its database; false
    // when a file cannot be copied. Other files a sheet needs go into path() before or after.
    bool open();

private:
    QString m_programFolder;
    QTemporaryDir m_copy;
    bool m_open = false;
};

} // namespace gallery
