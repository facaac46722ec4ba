// Cutting a cell's text to its room: whole words are dropped from the end until it fits, and "..." marks
// a cut that removed more than two characters. A text that cannot be cut further is left as it is.
#pragma once

#include <QString>
#include <functional>

// `sirka` measures a text in the cell's font, in the same unit as `mistoSirka`.
QString oriznoutText(const QString& text, double mistoSirka,
                     const std::function<double(const QString&)>& sirka);
