/*
 * Holds a property value as a boolean, a 16-bit number or text, and converts it on request. The
 * factories set the type and the one field that belongs to it, and each conversion switches on
 * that type, with text handled after the switch.
 */
#include "core/hodnota_vlastnosti.h"

#include "platform/numerics.h"

#include <QLocale>
#include <cmath>
#include <limits>

HodnotaVlastnosti HodnotaVlastnosti::boolean(bool hodnota) {
    HodnotaVlastnosti h;
    h.m_typ = TypVlastnosti::Boolean;
    h.m_boolean = hodnota;
    return h;
}

HodnotaVlastnosti HodnotaVlastnosti::cislo(int16_t hodnota) {
    HodnotaVlastnosti h;
    h.m_typ = TypVlastnosti::Cislo;
    h.m_cislo = hodnota;
    return h;
}

HodnotaVlastnosti HodnotaVlastnosti::text(const QString& hodnota) {
    HodnotaVlastnosti h;
    h.m_typ = TypVlastnosti::Text;
    h.m_text = hodnota;
    return h;
}

bool HodnotaVlastnosti::toBool() const {
    switch (m_typ) {
    case TypVlastnosti::Boolean:
        return m_boolean;
    case TypVlastnosti::Cislo:
        return m_cislo != 0;
    case TypVlastnosti::Text:
        break;
    }
    if (m_text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    // Other text counts by its rounded number: "2" is true, while "0.4" rounds to 0 and is false,
    // as is text that is no number.
    return toInt() != 0;
}

// Text that is no finite number, or does not fit in 32 bits, gives 0. So does the text "True",
// although toBool takes it as true.
int32_t HodnotaVlastnosti::toInt() const {
    switch (m_typ) {
    case TypVlastnosti::Boolean:
        // True is -1 here, not 1, so compare with 0 rather than with 1.
        return m_boolean ? -1 : 0;
    case TypVlastnosti::Cislo:
        return m_cislo;
    case TypVlastnosti::Text:
        break;
    }
    bool ok = false;
    const double cislo = m_text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(cislo))
        return 0;
    const double zaokrouhleno = platform::roundHalfEven(cislo);
    // The range is checked before the cast, because casting a double outside int32_t is undefined.
    if (zaokrouhleno < std::numeric_limits<int32_t>::min() ||
        zaokrouhleno > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(zaokrouhleno);
}

QString HodnotaVlastnosti::toString() const {
    switch (m_typ) {
    case TypVlastnosti::Boolean:
        return m_boolean ? QStringLiteral("True") : QStringLiteral("False");
    case TypVlastnosti::Cislo:
        return QString::number(m_cislo);
    case TypVlastnosti::Text:
        break;
    }
    return m_text;
}

QString textHodnoty(const QVariant& hodnota) {
    switch (hodnota.typeId()) {
    case QMetaType::Bool:
        return hodnota.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 stays "0.1".
        return QString::number(hodnota.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return hodnota.toString();
    }
}
