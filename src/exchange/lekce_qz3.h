// A lesson file of the earlier format (.QZL, .txt) as plain data: the header line "title/inf:description",
// a skipped line, then records of seven lines. The parser that both the reader and the fuzz target use.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace exchange {

// The import list holds at most this many rows; later records are not read.
inline constexpr int kNejvicRadkuQZ3 = 12001;

struct RadekQZ3 {
    QString anglicky, cesky, vysvetleni, zvuk, obrazek, vyslovnost;
};

struct SouborQZ3 {
    QString nazev;
    QString popis;
    QList<RadekQZ3> radky;
};

// Lines end at "\n" (as the file loader gives them). Nothing when the first line holds no "/inf:". A last
// record that stops before its sixth line is dropped.
std::optional<SouborQZ3> RozeberQZ3(const QString& text);

} // namespace exchange
