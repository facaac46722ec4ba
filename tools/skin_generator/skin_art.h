// The default skin "zakladni": the picture of every file of the skin format, drawn at the size of the
// generator's table.
#pragma once

#include <QImage>
#include <QString>

namespace skinart {

// The picture of one skin file by its name as the skin format writes it; a null image for an unknown name.
QImage nakresliSoubor(const QString& soubor);

// Writes every file of the skin into `slozkaSkinu` and the placeholder "err.gif" into `slozkaSkiny`,
// in the formats their names give. False, with the file in `chyba`, when one cannot be written.
bool zapisSkin(const QString& slozkaSkiny, const QString& slozkaSkinu, QString* chyba);

} // namespace skinart
