// The failure of a database operation: the engine's error number and text, and the statement that failed.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

class DbError : public std::runtime_error {
public:
    DbError(int code, const QString& text, const QString& sql = {})
        : std::runtime_error(QStringLiteral("%1 (%2)%3")
                                 .arg(text)
                                 .arg(code)
                                 .arg(sql.isEmpty() ? QString() : QStringLiteral(": ") + sql)
                                 .toStdString()),
          m_code(code), m_text(text) {}
    // The engine's primary result code (for instance 14 a file that cannot be opened, 26 not a database).
    int code() const { return m_code; }
    const QString& text() const { return m_text; }

private:
    int m_code;
    QString m_text;
};

} // namespace platform::db
