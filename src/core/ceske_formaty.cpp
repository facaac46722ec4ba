/*
 * Reads typed numbers and rewrites stored dates through the one Czech locale of CeskeProstredi; a
 * date is tried against Czech patterns, then other locales, then ISO, and the first fit decides.
 */
#include "core/ceske_formaty.h"

#include "platform/numerics.h"

#include <QLocale>

namespace Main_hlavni {

std::optional<int16_t> CeleCislo16ZTextu(const QString& text) {
    bool ok = false;
    const double hodnota = CeskeProstredi().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    // Rounding comes before the range check, so "32767,4" passes as 32767 while "32767,5" becomes
    // 32768 and is refused. The negated condition also turns away NaN.
    const double zaokrouhleno = platform::roundHalfEven(hodnota);
    if (!(zaokrouhleno >= -32768.0 && zaokrouhleno <= 32767.0))
        return std::nullopt;
    return static_cast<int16_t>(zaokrouhleno);
}

QLocale CeskeProstredi() {
    return QLocale(QLocale::Czech, QLocale::Czechia);
}

QString KratkeDatum(const QDate& datum) {
    return CeskeProstredi().toString(datum, QLocale::ShortFormat);
}

QString UlozeneDatum(const QString& text) {
    const QString t = text.trimmed();
    const QLocale cesky = CeskeProstredi();
    for (const QString& vzor : {cesky.dateFormat(QLocale::ShortFormat), cesky.dateFormat(QLocale::LongFormat),
                                QStringLiteral("d.M.yyyy")})
        if (cesky.toDate(t, vzor).isValid())
            return text;
    // A two-digit year is of this century: Qt reads "yy" as 19yy.
    auto sTimtoStoletim = [](QDate d) { return d.isValid() && d.year() < 2000 ? d.addYears(100) : d; };
    // Order matters for ambiguous texts: under a system locale with a day/month short form,
    // "3/4/26" is 3 April before the US pattern could make it 4 March.
    const QLocale mistni[] = {QLocale::system(), QLocale::c(),
                              QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& l : mistni)
        for (const QLocale::FormatType forma : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QString vzor = l.dateFormat(forma);
            QDate d = l.toDate(t, vzor);
            // Only a pattern with exactly two y's is shifted: "12/24/26" parses as 1926 and
            // becomes 2026, while a 1998 written in full stays.
            if (d.isValid())
                return KratkeDatum(vzor.count(QLatin1Char('y')) == 2 ? sTimtoStoletim(d) : d);
        }
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso.isValid() ? KratkeDatum(iso) : text;
}

} // namespace Main_hlavni
