// What must hold of the header of an imported recording whatever its bytes, as the player reads it before
// playing: the reader ends, and a playing time comes only from a wave's own header and the bytes it holds.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzzcheck {

// The empty text when the bytes read soundly as a wave file, else what went wrong: bytes that do not start
// as a RIFF/WAVE file have no playing time, and a playing time is no longer than the bytes after a "data"
// chunk's header play at the byte rate of a "fmt " chunk before it.
QString ChybaWAV(const QByteArray& bajty);

} // namespace fuzzcheck
