// The program's text order and text matching, shared by the database and by code that compares in memory.
//
// Texts compare letter by letter, each letter by one weight: letter case is ignored, accents are not
// ("c" < "č" < "d", "KŮŇ" = "kůň"), an accented letter sorts right after its base letter, and "ch" is one
// letter between "h" and "i" ("hrad" < "chata" < "info"). All texts whose letters begin with the letters of
// a prefix form one contiguous range of the order, which an index can serve; a prefix that ends in "c"
// has a second range, of the texts that go on with "h" (czechPrefixRanges).
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::db {

// The name under which the order is registered on every connection and declared on text columns.
inline constexpr char kCzechCollation[] = "CZ";

// The weight of one Unicode code point; equal weights mean equal characters under the order. "ch" is
// two code points and has a weight of its own, after every form of "h".
uint64_t czechWeight(char32_t codePoint);

// <0, 0, >0 as a is before, equal to or after b. The UTF-8 form is what the database hands over.
int czechCompare(std::string_view utf8A, std::string_view utf8B);
int czechCompare(QStringView a, QStringView b);

// The upper bound of the range of texts whose letters begin with the prefix's: such a text lies in
// prefix <= text < czechPrefixEnd(prefix) under the order. Texts holding the code point U+10FFFF (a
// non-character) are the only ones this can miss.
QString czechPrefixEnd(const QString& prefix);

// The ranges [from, to) of the order that together hold exactly the texts beginning with the prefix: one,
// or two when the prefix ends in "c" (the texts going on with "h" begin with the letter "ch").
struct CzechRange {
    QString from;
    QString to;
};
std::vector<CzechRange> czechPrefixRanges(const QString& prefix);

// Whether a user's search text holds the wildcards "*" or "?", which a plain range cannot serve.
bool hasWildcards(QStringView text);

// Whole-text match of a pattern in which "*" stands for any run of characters and "?" for one character;
// every other character matches itself under the order (case-insensitive, accent-sensitive).
bool czechLike(std::string_view utf8Text, std::string_view utf8Pattern);

} // namespace platform::db
