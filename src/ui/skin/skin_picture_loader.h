// Reads the pictures of one skin folder: the file looked up without regard to letter case, loaded as its
// extension says, or the placeholder "err.gif" of the Skiny folder when the file is missing or unreadable.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace skin {

// Turns a picture file into pixels; a null image when it cannot be read.
using DekoderObrazku = std::function<QImage(const QString& cesta)>;

// Loads one picture file by its extension (bitmap, GIF or JPEG); a null image when it cannot be read.
QImage nactiObrazek(const QString& cesta);

class NacitacObrazkuSkinu {
public:
    // The skin folder is the program folder, "Skiny" and the skin's name. A name that is empty or holds
    // "/", "\" or ".." names no folder, so every picture is the placeholder. The folder is listed once
    // here; pictures are decoded only when asked for.
    explicit NacitacObrazkuSkinu(const QString& nazevSkinu, DekoderObrazku dekoder = nactiObrazek);

    // Whether the folder holds the file, by the listing alone.
    bool existuje(const QString& soubor) const { return !cesta(soubor).isEmpty(); }

    // The picture, or the placeholder; `zeSouboru` tells which. Ends the program with a message when the
    // placeholder is needed and missing.
    QImage nacti(const QString& soubor, bool* zeSouboru = nullptr);

    // The top left corner of at most `nejvyse` pixels, read straight from the rows of a plain bitmap; any
    // other file is decoded whole, a missing or unreadable one is the placeholder. `cely` tells whether
    // the picture holds everything there is, so that a larger corner would add nothing.
    QImage nactiRoh(const QString& soubor, QSize nejvyse, bool* cely);

    // The placeholder picture, loaded once.
    QImage zastupce();

private:
    // The file on disk for a name such as "toolbar\ribd.bmp": the same spelling first, then any letter case.
    QString cesta(const QString& soubor) const;

    DekoderObrazku m_dekoder;
    QHash<QString, QString> m_soubory;
    QHash<QString, QString> m_souboryMalymi;
    QImage m_zastupce;
};

// Whether a skin name can stand in a path: not empty and without "/", "\" or "..".
bool jePlatnyNazevSkinu(const QString& nazev);

} // namespace skin
