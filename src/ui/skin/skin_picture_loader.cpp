#include "ui/skin/skin_picture_loader.h"

#include "core/c_filesystem.h"
#include "platform/folder_paths.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QImageReader>

namespace skin {

bool jePlatnyNazevSkinu(const QString& nazev) {
    return !nazev.isEmpty() && !nazev.contains(u'/') && !nazev.contains(u'\\') &&
           !nazev.contains(QStringLiteral(".."));
}

QImage nactiObrazek(const QString& cesta) {
    QImageReader reader(cesta, QFileInfo(cesta).suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

NacitacObrazkuSkinu::NacitacObrazkuSkinu(const QString& nazevSkinu) {
    if (jePlatnyNazevSkinu(nazevSkinu))
        m_slozka = QStringLiteral("Skiny\\") + nazevSkinu + u'\\';
}

QImage NacitacObrazkuSkinu::zastupce() {
    if (m_zastupce.isNull())
        m_zastupce = FileSystem().zastupnyObrazek().convertToFormat(QImage::Format_RGB32);
    return m_zastupce;
}

QImage NacitacObrazkuSkinu::nacti(const QString& soubor, bool* zeSouboru) {
    QImage obrazek;
    if (!m_slozka.isEmpty() && !soubor.isEmpty()) {
        if (const auto cesta = platform::findFileInFolder(platform::programFolder(), m_slozka + soubor))
            obrazek = nactiObrazek(*cesta);
    }
    if (zeSouboru)
        *zeSouboru = !obrazek.isNull();
    return obrazek.isNull() ? zastupce() : obrazek;
}

} // namespace skin
