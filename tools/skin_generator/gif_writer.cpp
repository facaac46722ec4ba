/*
 * Encodes a picture as a palette GIF through giflib. zapisGif has sPaletou turn the picture into
 * palette indices, builds giflib's colour map from that palette and feeds in the lines one by one.
 * giflib hands its output to pridej, which gathers it in a byte array, so the target file is
 * touched only once the encoding has succeeded.
 */
#include "gif_writer.h"

#include "platform/whole_file.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <gif_lib.h>
#include <vector>

namespace skinart {

namespace {

// Our pictures have few colours; exact colours are kept when they fit, otherwise Qt's quantiser picks them.
QImage sPaletou(const QImage& obrazek) {
    const QImage rgb = obrazek.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> barvy;
    // Counting stops at the 257th colour, which already rules out an exact palette.
    for (int y = 0; y < rgb.height() && barvy.size() <= 256; ++y)
        for (int x = 0; x < rgb.width() && barvy.size() <= 256; ++x)
            barvy.insert(rgb.pixel(x, y), 0);
    if (barvy.size() <= 256) {
        // The hash gives its keys in an order that can change between runs; sorting keeps the
        // palette, and so the file, the same for the same picture.
        QList<QRgb> tabulka = barvy.keys();
        std::sort(tabulka.begin(), tabulka.end());
        QImage indexed(rgb.size(), QImage::Format_Indexed8);
        indexed.setColorTable(tabulka);
        for (int i = 0; i < tabulka.size(); ++i)
            barvy[tabulka[i]] = i;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                indexed.setPixel(x, y, static_cast<uint>(barvy.value(rgb.pixel(x, y))));
        return indexed;
    }
    return rgb.convertToFormat(QImage::Format_Indexed8, Qt::AutoColor | Qt::ThresholdDither);
}

// giflib's write callback: UserData is the byte array given to EGifOpen, and returning less than
// `delka` would mean a failed write.
int pridej(GifFileType* gif, const GifByteType* data, int delka) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), delka);
    return delka;
}

} // namespace

bool zapisGif(const QImage& obrazek, const QString& cesta) {
    const QImage indexed = sPaletou(obrazek);
    const QList<QRgb> tabulka = indexed.colorTable();
    // giflib accepts only a power of two as the map's size: 5 colours give 3 bits and 8 entries,
    // the last three staying black.
    int bity = 1;
    while ((1 << bity) < tabulka.size())
        ++bity;
    std::vector<GifColorType> barvy(static_cast<size_t>(1) << bity, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < tabulka.size(); ++i)
        barvy[static_cast<size_t>(i)] = {static_cast<GifByteType>(qRed(tabulka[i])),
                                         static_cast<GifByteType>(qGreen(tabulka[i])),
                                         static_cast<GifByteType>(qBlue(tabulka[i]))};
    // The bytes are made in memory and written as a whole file.
    QByteArray bajty;
    int chyba = 0;
    GifFileType* gif = EGifOpen(&bajty, pridej, &chyba);
    if (!gif)
        return false;
    ColorMapObject* mapa = GifMakeMapObject(1 << bity, barvy.data());
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bity, 0, mapa) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // Lines go in separately because QImage pads each to a multiple of 4 bytes: 17 pixels take 20.
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    // The screen descriptor holds its own copy of the map, so this one is ours to free.
    GifFreeMapObject(mapa);
    // Closing comes before `&& ok` so that it also runs after an error and frees the encoder.
    ok = EGifCloseFile(gif, &chyba) == GIF_OK && ok;
    // Readable by every user of an installed program folder, whatever the umask.
    return ok && !platform::writeWhole(cesta, bajty, platform::AtALink::TheName) &&
           QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace skinart
