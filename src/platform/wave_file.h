// What a player needs to know of a wave file before playing it: whether it is one, and how long it plays.
#pragma once

#include <QString>
#include <optional>

class QIODevice;

namespace platform {

// The playing time in milliseconds of a RIFF/WAVE file, or nothing when the file is missing or its
// header does not describe a wave (no "fmt " or "data" chunk, a byte rate of 0).
std::optional<int> waveDurationMs(const QString& path);
// The same of a file's bytes, read from the start of a device open for reading that can seek.
std::optional<int> waveDurationMs(QIODevice& file);

} // namespace platform
