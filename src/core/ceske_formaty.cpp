#include "core/ceske_formaty.h"

#include "platform/numerics.h"

#include <QLocale>

namespace Main_hlavni {

std::optional<int16_t> CeleCislo16ZTextu(const QString& text) {
    bool ok = false;
    const double hodnota = QLocale(QLocale::Czech).toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    const double zaokrouhleno = platform::roundHalfEven(hodnota);
    if (!(zaokrouhleno >= -32768.0 && zaokrouhleno <= 32767.0))
        return std::nullopt;
    return static_cast<int16_t>(zaokrouhleno);
}

QString KratkeDatum(const QDate& datum) {
    return QLocale().toString(datum, QLocale::ShortFormat);
}

} // namespace Main_hlavni
