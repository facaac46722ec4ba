// 16-bit mono PCM wave files: read, trimmed of the silence at both ends, written.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace content {

struct PcmWave {
    int sampleRate = 22050;
    std::vector<int16_t> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
    int peak() const;
};

// The samples of a 16-bit mono PCM wave; nothing for any other format or a damaged file. A data chunk
// whose stated size runs past the end (as a streamed file has) is read to the end.
std::optional<PcmWave> parseWave(const QByteArray& bytes);

// Cuts the quiet start and end, keeping a short margin so the first and last sounds are whole.
void trimSilence(PcmWave& wave);

QByteArray waveBytes(const PcmWave& wave);

PcmWave silence(int sampleRate, int milliseconds);

} // namespace content
