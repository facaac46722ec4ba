// Frames and pieces of the default skin, each at the size the generator's table gives.
#pragma once

#include <QChar>
#include <QColor>
#include <QImage>
#include <QSize>

namespace skinart {

// States are the skin's letters: N normal, A hovered, D pressed.
QImage tlacitko(QChar stav, QSize velikost);
QImage kusRamecku(QChar stav, int sloupec, int radek, QSize velikost);

enum class Cast { Horni, Telo, Uchop, Dolni };
QImage sipkaPosuvniku(bool nahoru, QChar stav, QSize velikost);
QImage drahaPosuvniku(QSize velikost);
QImage castJezdce(Cast cast, QChar stav, QSize velikost);

QImage pasNastroju(QSize velikost);
QImage okrajSkupiny(bool levy, QSize velikost);
QImage tlacitkoNastroju(QChar stav, QSize velikost);
QImage pasMenu(QSize velikost);
QImage polozkaMenu(bool vybrana, bool podMysi, QSize velikost);

// Letter tiles: n normal, a hovered, w selected, r right, g empty.
QImage dlazdice(QChar druh, QSize velikost);
QImage kusPrubehu(const QColor& barva, QSize velikost);
QImage stupniceUrovne(QSize velikost);

} // namespace skinart
