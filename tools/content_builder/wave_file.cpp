// Parsing and writing the RIFF wave format for 16-bit mono PCM.
#include "content_builder/wave_file.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace content {
namespace {

// Converts between the bytes of a wave file and a PcmWave, and edits the samples in between.
// Parsing walks the chunks until it meets the sample data, which needs a format chunk before it.
// Trimming measures loudness against the wave's own peak, so quiet and loud recordings are cut
// alike. Writing produces a fixed 44-byte header followed by the samples, which parsing accepts
// again.
constexpr int kMarginMs = 30;
// A sample counts as sound above this share of the loudest one.
constexpr double kQuietShare = 0.02;

// Does not check bounds: the caller must know that four bytes exist at the offset.
uint32_t le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
uint16_t le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

void put32(QByteArray& b, uint32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16(QByteArray& b, uint16_t v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

} // namespace

int PcmWave::peak() const {
    int peak = 0;
    for (const int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

std::optional<PcmWave> parseWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    PcmWave wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return std::nullopt;
            const bool pcm =
                le16(bytes, body) == 1 && le16(bytes, body + 2) == 1 && le16(bytes, body + 14) == 16;
            if (!pcm)
                return std::nullopt;
            wave.sampleRate = static_cast<int>(le32(bytes, body + 4));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            // The loop condition keeps body within the file, so this is never negative. An odd
            // last byte is dropped: 101 bytes left give 100, or 50 samples.
            const qsizetype length = std::min(size, bytes.size() - body) / 2 * 2;
            wave.samples.resize(static_cast<size_t>(length / 2));
            for (qsizetype i = 0; i < length / 2; ++i)
                wave.samples[static_cast<size_t>(i)] = static_cast<int16_t>(le16(bytes, body + 2 * i));
            return wave;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void trimSilence(PcmWave& wave) {
    // A peak of 10000 gives a threshold of 200. The floor of 1 makes a wave of nothing but 0 and
    // ±1 count as silent, which empties it below.
    const int threshold = std::max(1, static_cast<int>(wave.peak() * kQuietShare));
    const auto loud = [threshold](int16_t s) { return std::abs(int(s)) > threshold; };
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    if (first == wave.samples.end()) {
        wave.samples.clear();
        return;
    }
    // base() of the reverse iterator lies one past the last loud sample, which makes it an
    // exclusive end.
    const auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud).base();
    // At 22050 Hz the margin is 661 samples; the clamps below shorten it where the recording has
    // less.
    const qsizetype margin = static_cast<qsizetype>(wave.sampleRate) * kMarginMs / 1000;
    const qsizetype begin = std::max<qsizetype>(0, (first - wave.samples.begin()) - margin);
    const qsizetype end = std::min<qsizetype>(static_cast<qsizetype>(wave.samples.size()),
                                              (last - wave.samples.begin()) + margin);
    wave.samples = std::vector<int16_t>(wave.samples.begin() + begin, wave.samples.begin() + end);
}

QByteArray waveBytes(const PcmWave& wave) {
    const uint32_t dataSize = static_cast<uint32_t>(wave.samples.size() * 2);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(44 + dataSize));
    b.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36.
    put32(b, 36 + dataSize);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, static_cast<uint32_t>(wave.sampleRate));
    // Bytes per second, then bytes per sample and bits per sample; these must agree with 16-bit
    // mono.
    put32(b, static_cast<uint32_t>(wave.sampleRate * 2));
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataSize);
    for (const int16_t s : wave.samples)
        put16(b, static_cast<uint16_t>(s));
    return b;
}

PcmWave silence(int sampleRate, int milliseconds) {
    PcmWave wave;
    wave.sampleRate = sampleRate;
    // Multiplied as size_t before dividing, so long pauses do not overflow int; 250 ms at 22050 Hz
    // gives 5512 samples.
    wave.samples.assign(static_cast<size_t>(sampleRate) * static_cast<size_t>(milliseconds) / 1000, 0);
    return wave;
}

} // namespace content
