// Wave files: the playing time read from the header, and the real player: files it refuses, a machine
// without an audio output, and a waiting play where there is one; the program's player that loads it from
// the sound module at the first sound.
#include "platform/odlozeny_prehravac.h"
#include "platform/qt_sound_player.h"
#include "platform/wave_file.h"
#include "support/child_process.h"
#include "support/mapped_files.h"

#include <QAudioDevice>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

void append32(QByteArray& b, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void append16(QByteArray& b, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

// A chunk of a RIFF file: its id, length and body, padded to an even length.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes = id;
    append32(bytes, body.size());
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

constexpr quint32 kByteRate = 16000;

// The format of 16-bit mono PCM at 8 kHz (kByteRate bytes a second), with an extension of so many bytes.
QByteArray format(int extension = 0) {
    QByteArray body;
    append16(body, 1);
    append16(body, 1);
    append32(body, kByteRate / 2);
    append32(body, kByteRate);
    append16(body, 2);
    append16(body, 16);
    return chunk("fmt ", body + QByteArray(extension, 'x'));
}

// The data of a silence of the given length.
QByteArray silence(int ms) {
    return chunk("data", QByteArray(int(kByteRate * ms / 1000), '\0'));
}

QByteArray riff(const QByteArrayList& chunks) {
    const QByteArray body = "WAVE" + chunks.join();
    QByteArray file = "RIFF";
    append32(file, body.size());
    return file + body;
}

// A silent wave of the given length; an odd extra chunk before "data" when asked.
QByteArray wave(int ms, bool extraChunk = false) {
    if (extraChunk)
        return riff({format(), chunk("LIST", "abc"), silence(ms)});
    return riff({format(), silence(ms)});
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(WaveFile, ThePlayingTimeComesFromTheHeader) {
    QTemporaryDir dir;
    EXPECT_EQ(platform::waveDurationMs(write(dir, "a.wav", wave(1000))), 1000);
    EXPECT_EQ(platform::waveDurationMs(write(dir, "b.wav", wave(250, true))), 250);
    // A cut file plays what it holds; a cut header is no wave.
    EXPECT_EQ(platform::waveDurationMs(write(dir, "c.wav", wave(1000).left(44 + 1600))), 100);
    EXPECT_EQ(platform::waveDurationMs(write(dir, "c2.wav", wave(1000).left(40))), std::nullopt);
    EXPECT_EQ(platform::waveDurationMs(write(dir, "d.wav", "RIFF\0\0\0\0WAVEfmt ")), std::nullopt);
    EXPECT_EQ(platform::waveDurationMs(write(dir, "e.wav", "not a wave at all")), std::nullopt);
    EXPECT_EQ(platform::waveDurationMs(dir.filePath("missing.wav")), std::nullopt);
    // A RIFF file of another kind holds no recording, whatever chunks it has.
    QByteArray avi = wave(1000);
    avi.replace(8, 4, "AVI ");
    EXPECT_EQ(platform::waveDurationMs(write(dir, "f.wav", avi)), std::nullopt);
}

// The byte rate stands in the format's first 12 bytes: a format that ends right after it is read, one that
// ends inside it is no wave.
TEST(WaveFile, AFormatIsReadUpToItsByteRate) {
    const QByteArray whole = format().mid(8);
    const struct {
        const char* co;
        qsizetype length;
        std::optional<int> ms;
    } cases[] = {
        {"up to the byte rate", 12, 100},
        {"cut inside the byte rate", 11, std::nullopt},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        EXPECT_EQ(platform::waveDurationMs(
                      write(dir, "a.wav", riff({chunk("fmt ", whole.left(c.length)), silence(100)}))),
                  c.ms);
    }
}

// The chunks before the data can be longer than the data after them, and longer than any header: each is
// passed over by its length wherever the data begins, and the words in them are no chunks.
TEST(WaveFile, ChunksBeforeTheDataAreLongerThanItAndItsLengthIsStillRead) {
    // Words of a comment in a LIST chunk that look like chunks of their own.
    const QByteArray seznam = "INFOICMT" + QByteArray(1984, ' ') + "data" + QByteArray(4, '\xff');
    const struct {
        const char* co;
        QByteArrayList chunks;
    } cases[] = {
        {"a LIST chunk of 2,000 bytes", {format(), chunk("LIST", QByteArray(2000, 'i')), silence(100)}},
        {"a LIST chunk of 2,000 bytes naming a chunk", {format(), chunk("LIST", seznam), silence(100)}},
        {"an odd chunk of 2,001 bytes and its pad",
         {format(), chunk("junk", QByteArray(2001, 'j')), silence(100)}},
        {"a chunk of 100,000 bytes", {format(), chunk("bext", QByteArray(100000, 'b')), silence(100)}},
        {"several chunks",
         {format(), chunk("LIST", QByteArray(2000, 'i')), chunk("JUNK", QByteArray(5000, 'j')),
          chunk("cue ", QByteArray(3000, 'c')), silence(100)}},
        {"a format with an extension of 2,000 bytes", {format(2000), silence(100)}},
        {"a chunk of 2,000 bytes before the format",
         {chunk("JUNK", QByteArray(2000, 'j')), format(), silence(100)}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        const QByteArray bytes = riff(c.chunks);
        EXPECT_EQ(platform::waveDurationMs(write(dir, "a.wav", bytes)), 100);
        // Cut in the data, the file plays what it holds of it.
        EXPECT_EQ(platform::waveDurationMs(write(dir, "b.wav", bytes.chopped(800))), 50);
    }
}

bool hasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

TEST(QtSoundPlayer, AFileThatIsNoWaveOrIsMissingIsRefused) {
    QTemporaryDir dir;
    platform::QtSoundPlayer player;
    for (bool wait : {true, false}) {
        EXPECT_FALSE(player.play(write(dir, "bad.wav", "no wave"), wait));
        EXPECT_FALSE(player.play(dir.filePath("missing.wav"), wait));
    }
}

TEST(QtSoundPlayer, WithoutAnAudioDeviceAPlayAnswersFalseWithoutWaitingForTheSound) {
    if (hasAudioOutput())
        GTEST_SKIP() << "this machine has an audio output";
    QTemporaryDir dir;
    platform::QtSoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(player.play(write(dir, "long.wav", wave(5000)), true));
    EXPECT_FALSE(player.play(write(dir, "short.wav", wave(100)), false));
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(QtSoundPlayer, AWaitingPlayReturnsOnceTheSoundHasPlayedAndWithinItsLimit) {
    if (!hasAudioOutput())
        GTEST_SKIP() << "this machine has no audio output";
    QTemporaryDir dir;
    platform::QtSoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(player.play(write(dir, "second.wav", wave(1000)), true));
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 1000 + platform::QtSoundPlayer::kWaitMarginMs + 2000);
}

// A module stays loaded once a process has used it, so the first play is made by a fresh process.
TEST(OdlozenyPrehravac, LoadsTheSoundModuleAtTheFirstPlayAndPlaysThroughIt) {
    QTemporaryDir dir;
    const testsupport::ChildResult prvni = testsupport::runChild(
        testsupport::helperProgram(), {QStringLiteral("sound"), write(dir, "bad.wav", "no wave")});
    ASSERT_TRUE(prvni.finished) << prvni.err.toStdString();
    EXPECT_EQ(prvni.out.trimmed(), QStringLiteral("unmapped refused mapped"))
        << "nothing is loaded before a sound plays";

    const QString slozka = QFileInfo(QStringLiteral(TARVENIX_SOUND_MODULE)).absolutePath();
    platform::OdlozenyPrehravac prehravac(slozka);
    EXPECT_FALSE(prehravac.play(write(dir, "bad.wav", "no wave"), false));
    EXPECT_TRUE(testsupport::mapovano("libtarvenix_sound"));
    EXPECT_FALSE(prehravac.play(dir.filePath("missing.wav"), true));
}

TEST(OdlozenyPrehravac, WithoutTheModuleNothingPlays) {
    QTemporaryDir dir;
    platform::OdlozenyPrehravac prehravac(dir.path());
    EXPECT_FALSE(prehravac.play(write(dir, "short.wav", wave(100)), true));
    EXPECT_FALSE(prehravac.play(write(dir, "short.wav", wave(100)), false));
}

} // namespace
