/*
 * Lists a skin folder once into two name tables and later turns requested names into pictures. A
 * request goes through cesta() to a path on disk, then through the decoder, and ends at a cached
 * placeholder if either step yields nothing. nactiRoh() first tries to read just a corner and
 * otherwise hands over to nacti(). A bad skin name or an absent folder leaves both tables empty,
 * so requests then reach the placeholder by the same route.
 */
#include "ui/skin/skin_picture_loader.h"

#include "core/c_filesystem.h"
#include "platform/folder_paths.h"
#include "platform/program_folder.h"
#include "ui/skin/bmp_region.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>

namespace skin {

bool jePlatnyNazevSkinu(const QString& nazev) {
    return !nazev.isEmpty() && !nazev.contains(u'/') && !nazev.contains(u'\\') &&
           !nazev.contains(QStringLiteral(".."));
}

QImage nactiObrazek(const QString& cesta) {
    QImageReader reader(cesta, QFileInfo(cesta).suffix().toLower().toLatin1());
    // Lets the file's content choose the decoder, so a JPEG saved as ".bmp" still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // RGB32 carries no alpha channel, so any transparency in the file ends here.
    return image.convertToFormat(QImage::Format_RGB32);
}

NacitacObrazkuSkinu::NacitacObrazkuSkinu(const QString& nazevSkinu, DekoderObrazku dekoder)
    : m_dekoder(std::move(dekoder)) {
    if (!jePlatnyNazevSkinu(nazevSkinu))
        return;
    const auto slozka =
        platform::resolveInFolder(platform::programFolder(), QStringLiteral("Skiny\\") + nazevSkinu);
    if (!slozka || !QFileInfo(*slozka).isDir())
        return;
    const QDir koren(*slozka);
    QDirIterator soubory(*slozka, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (soubory.hasNext()) {
        const QString cesta = soubory.next();
        // Keys use backslashes, like the names in the skin tables; cesta() converts its argument
        // the same way.
        const QString jmeno = koren.relativeFilePath(cesta).replace(u'/', u'\\');
        m_soubory.insert(jmeno, cesta);
        // Files that differ only in letter case share this key and the one listed last stays,
        // which is why the exact spelling is looked up first.
        m_souboryMalymi.insert(jmeno.toLower(), cesta);
    }
}

QString NacitacObrazkuSkinu::cesta(const QString& soubor) const {
    QString normalni = soubor;
    normalni.replace(u'/', u'\\');
    if (const auto it = m_soubory.constFind(normalni); it != m_soubory.cend())
        return *it;
    return m_souboryMalymi.value(normalni.toLower());
}

QImage NacitacObrazkuSkinu::zastupce() {
    if (m_zastupce.isNull())
        m_zastupce = FileSystem().zastupnyObrazek().convertToFormat(QImage::Format_RGB32);
    return m_zastupce;
}

// A missing file and one the decoder cannot read end alike: the placeholder is returned and
// `zeSouboru` is set to false.
QImage NacitacObrazkuSkinu::nacti(const QString& soubor, bool* zeSouboru) {
    QImage obrazek;
    if (const QString naDisku = cesta(soubor); !naDisku.isEmpty())
        obrazek = m_dekoder(naDisku);
    if (zeSouboru)
        *zeSouboru = !obrazek.isNull();
    return obrazek.isNull() ? zastupce() : obrazek;
}

QImage NacitacObrazkuSkinu::nactiRoh(const QString& soubor, QSize nejvyse, bool* cely) {
    if (const QString naDisku = cesta(soubor); !naDisku.isEmpty()) {
        // `cely` is written without a null check, so the caller must pass a valid pointer. A 100 x
        // 50 corner of a 300 x 50 bitmap sets it to false.
        if (const auto roh = nactiRohBitmapy(naDisku, nejvyse)) {
            *cely = roh->obrazek.size() == roh->celaVelikost;
            return roh->obrazek;
        }
    }
    *cely = true;
    return nacti(soubor);
}

} // namespace skin
