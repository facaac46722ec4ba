// One value read from or bound to the database: Null, a whole number, a floating-point number or a text.
// Stored Booleans are -1 for true and 0 for false.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace platform::db {

class Value {
public:
    Value() = default; // Null
    Value(std::nullopt_t) {}
    Value(int v) : m_v(static_cast<int64_t>(v)) {}
    Value(long v) : m_v(static_cast<int64_t>(v)) {}
    Value(long long v) : m_v(static_cast<int64_t>(v)) {}
    Value(double v) : m_v(v) {}
    Value(const QString& v) : m_v(v) {}
    Value(const char16_t* v) : m_v(QString::fromUtf16(v)) {}
    Value(bool) = delete; // a Boolean is stored as -1/0: say so with boolean()

    // The stored form of a Boolean.
    static Value boolean(bool v) { return Value(v ? -1 : 0); }
    // Null when the optional is empty.
    template <typename T> static Value fromOptional(const std::optional<T>& v) {
        return v ? Value(*v) : Value();
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isInteger() const { return std::holds_alternative<int64_t>(m_v); }
    bool isReal() const { return std::holds_alternative<double>(m_v); }
    bool isText() const { return std::holds_alternative<QString>(m_v); }

    // Conversions read a Null as 0, false or the empty text; a text is read as a number when it is one.
    int64_t toInt64() const;
    int toInt() const;
    double toDouble() const;
    bool toBool() const { return toInt64() != 0; }
    QString toString() const;

    std::optional<double> optDouble() const;
    std::optional<QString> optString() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, int64_t, double, QString> m_v;
};

} // namespace platform::db
