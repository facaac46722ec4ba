/*
 * Reads the held variant as whichever type the caller asks for. Each conversion tries the number
 * and text alternatives in turn and falls through to zero or empty text for Null, so callers who
 * must tell Null from 0 use the optional forms.
 */
#include "platform/database/value.h"

#include "platform/numerics.h"

namespace platform::db {

int64_t Value::toInt64() const {
    if (const auto* i = std::get_if<int64_t>(&m_v))
        return *i;
    if (const auto* d = std::get_if<double>(&m_v))
        return static_cast<int64_t>(platform::roundHalfEven(*d));
    // The whole trimmed text must parse as an integer: " 12 " gives 12, and text that does not
    // parse gives 0.
    if (const auto* s = std::get_if<QString>(&m_v))
        return s->trimmed().toLongLong();
    return 0;
}

int Value::toInt() const {
    return static_cast<int>(toInt64());
}

double Value::toDouble() const {
    if (const auto* i = std::get_if<int64_t>(&m_v))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&m_v))
        return *d;
    if (const auto* s = std::get_if<QString>(&m_v))
        return s->trimmed().toDouble();
    return 0.0;
}

QString Value::toString() const {
    if (const auto* i = std::get_if<int64_t>(&m_v))
        return QString::number(*i);
    // Seventeen significant digits let a double survive the trip through text unchanged.
    if (const auto* d = std::get_if<double>(&m_v))
        return QString::number(*d, 'g', 17);
    if (const auto* s = std::get_if<QString>(&m_v))
        return *s;
    return {};
}

std::optional<double> Value::optDouble() const {
    return isNull() ? std::nullopt : std::optional<double>(toDouble());
}
std::optional<QString> Value::optString() const {
    return isNull() ? std::nullopt : std::optional<QString>(toString());
}

} // namespace platform::db
