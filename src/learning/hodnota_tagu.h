// The value of a tag in tagged text (lesson exchange files, word update replies): the text between the
// first "<tag>" and the first "</tag>". Shared by the lesson import dispatch and the readers.
#pragma once

#include <QString>

// The empty text when either tag is missing or the closing tag does not come after the opening one.
// Positions are not limited to 16 bits, so a text of any length reads to its end.
QString HodnotaTagu(const QString& text, const QString& tag);
// The text after the last "</tag>", the whole text without one: where a "<tag>" opens in it, the text was cut
// short inside that tag's block.
QStringView ZaPoslednimTagem(const QString& text, const QString& tag);
