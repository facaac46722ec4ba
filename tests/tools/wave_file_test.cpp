// Reading, trimming and writing 16-bit mono PCM waves.
#include "content_builder/wave_file.h"

#include <gtest/gtest.h>

namespace {

using content::PcmWave;

// Half a second of silence, a tenth of a second of tone and another half second of near silence at
// 8000 samples a second, 8800 samples in all. The tail holds the value 3 instead of 0, so trimming
// must also treat faint noise as quiet.
PcmWave toneBetweenSilences() {
    PcmWave wave;
    wave.sampleRate = 8000;
    wave.samples.assign(4000, 0);
    // The sign changes with every sample, so both the first and the last sample of the tone are at
    // full loudness and its edges are sharp.
    for (int i = 0; i < 800; ++i)
        wave.samples.push_back(static_cast<int16_t>(i % 2 ? 8000 : -8000));
    wave.samples.insert(wave.samples.end(), 4000, 3);
    return wave;
}

TEST(WaveFile, WritesWhatItReads) {
    const PcmWave wave = toneBetweenSilences();
    const std::optional<PcmWave> read = content::parseWave(content::waveBytes(wave));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sampleRate, 8000);
    EXPECT_EQ(read->samples, wave.samples);
}

TEST(WaveFile, TrimsTheQuietEndsAndKeepsAMargin) {
    PcmWave wave = toneBetweenSilences();
    content::trimSilence(wave);
    // The margin is 240 samples on each side, 30 ms at this rate, so 1280 of the 8800 samples
    // remain.
    EXPECT_EQ(wave.samples.size(), 800u + 2 * 240);
    EXPECT_EQ(wave.peak(), 8000);
    // With nothing loud in it, no margin is kept either and the wave becomes empty.
    PcmWave quiet = content::silence(8000, 100);
    content::trimSilence(quiet);
    EXPECT_TRUE(quiet.samples.empty());
}

TEST(WaveFile, ReadsAStreamedFileWhoseSizesRunPastItsEnd) {
    QByteArray bytes = content::waveBytes(toneBetweenSilences());
    // Bytes 40 to 43 hold the size of the sample data, lowest byte first. The new value claims
    // about 2 GB where 17600 bytes follow, so the reader has to stop at the real end and still
    // return every sample.
    bytes.replace(40, 4, QByteArray("\xf0\xff\xff\x7f", 4));
    const std::optional<PcmWave> read = content::parseWave(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples.size(), 8800u);
}

TEST(WaveFile, RefusesWhatIsNotMonoPcm) {
    QByteArray stereo = content::waveBytes(toneBetweenSilences());
    // Byte 22 is the low byte of the channel count.
    stereo[22] = 2;
    QByteArray floating = content::waveBytes(toneBetweenSilences());
    // Byte 20 is the low byte of the format code: 1 stands for PCM, 3 for floating point.
    floating[20] = 3;
    // The last two inputs end before a full header, so the reader must check the length before it
    // reads any field.
    for (const QByteArray& bytes : {stereo, floating, QByteArray("RIFF"), QByteArray()})
        EXPECT_FALSE(content::parseWave(bytes));
}

} // namespace
