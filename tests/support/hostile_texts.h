// The search texts that a statement built by pasting would break or misread: quotes, the wildcards of
// SQL and of the program, brackets, a comment, Czech letters, an injection and a text of 10,000
// characters. No text of the table begins with another, and none holds a blank followed by another.
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

inline QStringList hostileTexts() {
    return {QStringLiteral("'"),
            QStringLiteral("\""),
            QStringLiteral("%"),
            QStringLiteral("_"),
            QStringLiteral("*"),
            QStringLiteral("?"),
            QStringLiteral("#"),
            QStringLiteral("["),
            QStringLiteral("]"),
            QStringLiteral(";--"),
            QStringLiteral("Žluťoučký KŮŇ"),
            QStringLiteral("a'); DROP TABLE slovnik; --"),
            QStringLiteral("Ř'%_").repeated(2500)};
}

// "*" and "?" are the wildcards of the program's searches; every other character stands for itself.
inline bool isProgramWildcard(const QString& text) {
    return text == QStringLiteral("*") || text == QStringLiteral("?");
}

} // namespace testsupport
