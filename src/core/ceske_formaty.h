// Numbers and dates as the Czech user types and reads them on the pages.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace Main_hlavni {

// A number the user typed, read in the Czech locale ("12,5"), rounded half to even; none for a text that is
// no number or whose value does not fit 16 bits.
std::optional<int16_t> CeleCislo16ZTextu(const QString& text);

// The program's locale: Czech, whatever the system's is.
QLocale CeskeProstredi();

// A date in the Czech short date form ("12.12.26").
QString KratkeDatum(const QDate& datum);

// A date the program stored as text, shown in Czech form: a Czech date as it was stored, one written under
// another system locale ("12 Dec 2026", "12/24/26") in the Czech short form; a text that is no date as it is.
QString UlozeneDatum(const QString& text);

} // namespace Main_hlavni
