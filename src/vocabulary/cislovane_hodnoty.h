// The bound values of a statement built piece by piece. Each value stands in the text as a numbered
// placeholder, so it can stand twice and the order in which clauses take their values does not matter.
// The first value (?1) is given at the start; the word and lesson queries give the user there.
#pragma once

#include "platform/database/connection.h"

#include <QString>

class CislovaneHodnoty {
public:
    explicit CislovaneHodnoty(const platform::db::Value& prvni) : m_hodnoty{prvni} {}

    // Adds the value and answers its placeholder.
    QString hodnota(const platform::db::Value& v);
    // The condition that the column starts with the text: one or two ranges of the column's order, which
    // its index serves, unless the text holds a wildcard.
    QString zacina(const QString& sloupec, const QString& text);

    const platform::db::Params& hodnoty() const { return m_hodnoty; }

private:
    platform::db::Params m_hodnoty;
};
