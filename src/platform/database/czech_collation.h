// The program's text order and text matching, shared by the database and by code that compares in memory.
//
// Texts compare character by character, each character by one weight: letter case is ignored, accents are
// not ("c" < "č" < "d", "KŮŇ" = "kůň"), and an accented letter sorts right after its base letter. There are
// no contractions ("ch" is two letters), so all texts that begin with a given prefix form one contiguous
// range of the order, which an index can serve.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

namespace platform::db {

// The name under which the order is registered on every connection and declared on text columns.
inline constexpr char kCzechCollation[] = "CZ";

// The weight of one Unicode code point; equal weights mean equal characters under the order.
uint64_t czechWeight(char32_t codePoint);

// <0, 0, >0 as a is before, equal to or after b. The UTF-8 form is what the database hands over.
int czechCompare(std::string_view utf8A, std::string_view utf8B);
int czechCompare(QStringView a, QStringView b);

// The upper bound of the range of texts that begin with a prefix: a text begins with the prefix exactly
// when prefix <= text < czechPrefixEnd(prefix) under the order. Texts holding the code point U+10FFFF (a
// non-character) are the only ones this can miss.
QString czechPrefixEnd(const QString& prefix);

// Whether a user's search text holds the wildcards "*" or "?", which a plain range cannot serve.
bool hasWildcards(QStringView text);

// Whole-text match of a pattern in which "*" stands for any run of characters and "?" for one character;
// every other character matches itself under the order (case-insensitive, accent-sensitive).
bool czechLike(std::string_view utf8Text, std::string_view utf8Pattern);

} // namespace platform::db
