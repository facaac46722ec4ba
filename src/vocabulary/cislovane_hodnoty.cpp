// The numbered placeholders of a statement and the prefix condition that uses the column's index.
#include "vocabulary/cislovane_hodnoty.h"

#include "platform/database/czech_collation.h"

#include <QStringList>

QString CislovaneHodnoty::hodnota(const platform::db::Value& v) {
    m_hodnoty.push_back(v);
    // The number is the count after the push, so with only the constructor's value present the
    // next value becomes ?2.
    return QStringLiteral("?%1").arg(m_hodnoty.size());
}

QString CislovaneHodnoty::zacina(const QString& sloupec, const QString& text) {
    if (platform::db::hasWildcards(text))
        return QStringLiteral("tx_starts(%1, %2)").arg(sloupec, hodnota(text));
    QStringList rozsahy;
    for (const platform::db::CzechRange& r : platform::db::czechPrefixRanges(text)) {
        const QString od = hodnota(r.from);
        rozsahy << QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(sloupec, od, hodnota(r.to));
    }
    // The outer parentheses keep the ranges joined by OR as one condition when a caller puts AND
    // beside it.
    return QStringLiteral("(") + rozsahy.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}
