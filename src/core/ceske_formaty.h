// Numbers and dates as the Czech user types and reads them on the pages.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace Main_hlavni {

// A number the user typed, read in the Czech locale ("12,5"), rounded half to even; none for a text that is
// no number or whose value does not fit 16 bits.
std::optional<int16_t> CeleCislo16ZTextu(const QString& text);

// A date in the system's short date form.
QString KratkeDatum(const QDate& datum);

} // namespace Main_hlavni
