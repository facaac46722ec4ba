// Icons of the default skin: tool-bar and page icons from the icon font, marks, badges and game pictures.
#pragma once

#include <QImage>
#include <QSize>

namespace skinart {

// The art of tool icon i with alpha; every number has one, unused numbers a neutral dot.
QImage artNastroje(int cislo, QSize velikost);
// Art with alpha of the marks and icons that come as mask pairs, by the picture's file name.
QImage artPary(const QString& soubor, QSize velikost);

// Icons drawn over the white frame centre, without masks.
QImage ikonaStranky(const QString& soubor, QSize velikost);
QImage ikonaPoznamky(int cislo, QSize velikost);
QImage odznakUrovne(int uroven, QSize velikost);
QImage obrazekHry(const QString& soubor, QSize velikost);
QImage pozadi(QSize velikost, bool male);
QImage logo(QSize velikost);
// The program's icon for the desktop's menu: the mark of the tool bar's logo on a transparent square.
QImage ikonaProgramu(int strana);
QImage zastupce(QSize velikost);

} // namespace skinart
