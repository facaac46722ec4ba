// What must hold of any lesson file (.LTX, .QZL) whatever its bytes: the parsers neither crash nor invent.
// The check of the fuzz targets ltx and qzl.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzcheck {

// The empty text when the bytes read soundly as a lesson exchange file, else what went wrong: every item
// is a shipped word's id alone or a word with its English, within the limits, and every value read stands
// in the file inside its own tag.
QString ChybaLTX(const QByteArray& bajty);

// The empty text when the bytes read soundly as a lesson file of the earlier format, else what went wrong:
// a header decides whether it reads, one row per complete record, recordings without surrounding blanks.
QString ChybaQZL(const QByteArray& bajty);

} // namespace fuzzcheck
