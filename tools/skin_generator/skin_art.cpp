/*
 * Draws the default skin file by file, with the file's name as the only input. nakresliSoubor
 * looks up the size, sorts out masks and their pictures, and then picks a drawing function by the
 * folder in the name and the letters after it. zapisSkin loads the icon font, runs the format's
 * list of names through nakresliSoubor and has zapisObrazek encode each result by its suffix. A
 * null image means that nothing is drawn for a name, and it stops the whole run.
 */
#include "skin_art.h"

#include "art_common.h"
#include "art_frames.h"
#include "art_icons.h"
#include "gif_writer.h"
#include "palette.h"
#include "platform/whole_file.h"
#include "skin_sizes.h"
#include "ui/skin/skin_names.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace skinart {

namespace {

// Expects the picture's name, not the mask's: "toolico\tool7.bmp" loses its first 12 characters
// and gives 7, while "m7" would not parse and would give 0.
QImage artPary(const QString& soubor) {
    const QSize velikost = velikostSouboru(soubor);
    if (soubor.startsWith(QStringLiteral("toolico\\tool")))
        return artNastroje(soubor.mid(12).section(u'.', 0, 0).toInt(), velikost);
    return skinart::artPary(soubor, velikost);
}

// The picture whose mask a file is (the first, where two pictures share one).
QString obrazekMasky(const QString& maska) {
    // An empty result means that no listed picture has this mask.
    for (const QString& soubor : skin::vsechnySouborySkinu())
        if (skin::souborMasky(soubor) == maska)
            return soubor;
    return {};
}

// The state is the letter before the last dot, in upper case because the names mix cases:
// "butN.jpg" gives N, "ribd.bmp" gives D. The name must have a dot with a character before it.
QChar stavZNazvu(const QString& soubor) {
    return soubor.at(soubor.lastIndexOf(u'.') - 1).toUpper();
}

QImage soubory(const QString& soubor, QSize velikost) {
    if (soubor.startsWith(QStringLiteral("but")))
        return tlacitko(stavZNazvu(soubor), velikost);
    if (soubor == QLatin1String("pozadi.bmp"))
        return pozadi(velikost, false);
    // The dialog background is cut from a screen-sized one, so a dialog shows the same light as before.
    if (soubor == QLatin1String("pozadismall.bmp"))
        return pozadi(kVelikostPozadi, true).copy(QRect(QPoint(0, 0), velikost));
    if (soubor == QLatin1String("progDobre.jpg"))
        return kusPrubehu(kGood, velikost);
    if (soubor == QLatin1String("progSpatne.jpg"))
        return kusPrubehu(kBad, velikost);
    if (soubor == QLatin1String("progNevyzkouseno.jpg"))
        return kusPrubehu(QColor(0xC3, 0xCD, 0xD9), velikost);
    if (soubor == QLatin1String("progUroven.jpg"))
        return stupniceUrovne(velikost);
    // The null image makes zapisSkin fail with this name.
    return {};
}

QImage nastrojovaLista(const QString& jmeno, QSize velikost) {
    if (jmeno == QLatin1String("ribPoz.bmp"))
        return pasNastroju(velikost);
    if (jmeno == QLatin1String("ribL.bmp") || jmeno == QLatin1String("ribP.bmp"))
        return okrajSkupiny(jmeno == QLatin1String("ribL.bmp"), velikost);
    if (jmeno == QLatin1String("logo.bmp"))
        return logo(velikost);
    if (jmeno == QLatin1String("MenuBackGround.bmp"))
        return pasMenu(velikost);
    // The first flag is set for the MenuButton names, the second for the active look.
    if (jmeno == QLatin1String("menuactive.bmp"))
        return polozkaMenu(false, true, velikost);
    if (jmeno == QLatin1String("MenuButton.bmp"))
        return polozkaMenu(true, false, velikost);
    if (jmeno == QLatin1String("MenuButtonActive.bmp"))
        return polozkaMenu(true, true, velikost);
    // What is left is taken for a button with its state in the name, so a new strip or edge piece
    // needs its own test above.
    return tlacitkoNastroju(stavZNazvu(jmeno), velikost);
}

// Thumb parts have a third letter that picks the part and then the state: "ppda.bmp" is Dolni in
// state A. Arrows have one letter less: "pnd.bmp" is the "pn" arrow in state D.
QImage posuvnik(const QString& jmeno, QSize velikost) {
    const QChar stav = stavZNazvu(jmeno);
    if (jmeno == QLatin1String("psn.bmp"))
        return drahaPosuvniku(velikost);
    if (jmeno.startsWith(QStringLiteral("ppp")))
        return castJezdce(Cast::Telo, stav, velikost);
    if (jmeno.startsWith(QStringLiteral("pps")))
        return castJezdce(Cast::Uchop, stav, velikost);
    if (jmeno.startsWith(QStringLiteral("ppn")))
        return castJezdce(Cast::Horni, stav, velikost);
    if (jmeno.startsWith(QStringLiteral("ppd")))
        return castJezdce(Cast::Dolni, stav, velikost);
    return sipkaPosuvniku(jmeno.startsWith(QStringLiteral("pn")), stav, velikost);
}

// Picks the encoder by the suffix; anything but gif and jpg is written as BMP. The picture is
// encoded in memory first, so a failed encoding leaves the target untouched.
bool zapisObrazek(const QImage& obrazek, const QString& cesta) {
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    if (pripona == QLatin1String("gif"))
        return zapisGif(obrazek, cesta);
    QBuffer bajty;
    bajty.open(QIODevice::WriteOnly);
    QImageWriter writer(&bajty, pripona == QLatin1String("jpg") ? "jpeg" : "bmp");
    if (pripona == QLatin1String("jpg"))
        writer.setQuality(95);
    return writer.write(obrazek.convertToFormat(QImage::Format_RGB32)) &&
           !platform::writeWhole(cesta, bajty.data(), platform::AtALink::TheName);
}

} // namespace

QImage nakresliSoubor(const QString& soubor) {
    const QSize velikost = velikostSouboru(soubor);
    if (!velikost.isValid())
        return {};
    // A mask is made from the same art as its picture, at the picture's size, so that the two fit
    // pixel for pixel. Pairs are settled before the folders are looked at, as they occur in
    // several of them.
    if (skin::jeMaska(soubor))
        return maskaPary(artPary(obrazekMasky(soubor)));
    if (!skin::souborMasky(soubor).isEmpty())
        return obrazekPary(artPary(soubor));
    // "select\NLH.jpg" splits into "select" and "NLH.jpg"; a name without a backslash has an empty
    // folder.
    const QString slozka = soubor.section(u'\\', 0, -2);
    const QString jmeno = soubor.section(u'\\', -1);
    if (slozka.isEmpty())
        return soubory(soubor, velikost);
    if (slozka == QLatin1String("ico"))
        return soubor.endsWith(QStringLiteral(".gif")) ? obrazekHry(soubor, velikost)
                                                       : ikonaStranky(soubor, velikost);
    if (slozka == QLatin1String("toolbar"))
        return nastrojovaLista(jmeno, velikost);
    // The place in the list plus one is the level: "st" gives 1 and "at" 6, while an unlisted pair
    // of letters gives 0.
    if (slozka == QLatin1String("level"))
        return odznakUrovne(
            static_cast<int>(QStringList{QStringLiteral("st"), QStringLiteral("et"), QStringLiteral("pt"),
                                         QStringLiteral("it"), QStringLiteral("ut"), QStringLiteral("at")}
                                 .indexOf(jmeno.left(2))) +
                1,
            velikost);
    // The letters are state, column and row: "APD.jpg" is state A, column 2, row 2. The size table
    // admits only letters found in these strings, so indexOf does not return -1 here.
    if (slozka == QLatin1String("select")) {
        static const QString sloupce = QStringLiteral("LSP");
        static const QString radky = QStringLiteral("HSD");
        return kusRamecku(jmeno.at(0), static_cast<int>(sloupce.indexOf(jmeno.at(1))),
                          static_cast<int>(radky.indexOf(jmeno.at(2))), velikost);
    }
    if (slozka == QLatin1String("scroll"))
        return posuvnik(jmeno, velikost);
    // Five characters are one letter and ".bmp", a tile; longer names are whole pictures.
    if (slozka == QLatin1String("games"))
        return jmeno.size() == 5 ? dlazdice(jmeno.at(0), velikost) : obrazekHry(soubor, velikost);
    if (slozka == QLatin1String("woldico"))
        return ikonaPoznamky(jmeno.mid(3).section(u'.', 0, 0).toInt(), velikost);
    return {};
}

// Stops at the first failure and leaves the files already written in place. `chyba` must not be
// null: it receives the failing name, or a message when the icon font does not load.
bool zapisSkin(const QString& slozkaSkiny, const QString& slozkaSkinu, QString* chyba) {
    if (!nactiIkonovePismo()) {
        *chyba = QStringLiteral("icon font not installed");
        return false;
    }
    for (const QString& soubor : skin::vsechnySouborySkinu()) {
        // The format's backslashes become folders on disk; the copy keeps `soubor` intact for
        // drawing and for the error.
        const QString cesta = slozkaSkinu + u'/' + QString(soubor).replace(u'\\', u'/');
        QDir().mkpath(QFileInfo(cesta).path());
        const QImage obrazek = nakresliSoubor(soubor);
        if (obrazek.isNull() || !zapisObrazek(obrazek, cesta)) {
            *chyba = soubor;
            return false;
        }
    }
    QDir().mkpath(slozkaSkiny);
    if (!zapisGif(zastupce(kVelikostZastupce), slozkaSkiny + QStringLiteral("/err.gif"))) {
        *chyba = QStringLiteral("err.gif");
        return false;
    }
    return true;
}

} // namespace skinart
