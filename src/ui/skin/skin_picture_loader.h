// Reads the pictures of one skin folder: the file looked up without regard to letter case, loaded as its
// extension says, or the placeholder "err.gif" of the Skiny folder when the file is missing or unreadable.
#pragma once

#include <QImage>
#include <QString>

namespace skin {

class NacitacObrazkuSkinu {
public:
    // The skin folder is the program folder, "Skiny" and the skin's name. A name that is empty or holds
    // "/", "\" or ".." names no folder, so every picture is the placeholder.
    explicit NacitacObrazkuSkinu(const QString& nazevSkinu);

    // The picture, or the placeholder; `zeSouboru` tells which. Ends the program with a message when the
    // placeholder is needed and missing.
    QImage nacti(const QString& soubor, bool* zeSouboru = nullptr);

    // The placeholder picture, loaded once.
    QImage zastupce();

private:
    QString m_slozka;
    QImage m_zastupce;
};

// Loads one picture file by its extension (bitmap, GIF or JPEG); a null image when it cannot be read.
QImage nactiObrazek(const QString& cesta);

// Whether a skin name can stand in a path: not empty and without "/", "\" or "..".
bool jePlatnyNazevSkinu(const QString& nazev);

} // namespace skin
