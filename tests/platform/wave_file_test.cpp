// Wave files: the playing time read from the header, and the real player: files it refuses, a machine
// without an audio output, and a waiting play where there is one; the program's player that loads it from
// the sound module at the first sound.
#include "platform/odlozeny_prehravac.h"
#include "platform/qt_sound_player.h"
#include "platform/wave_file.h"
#include "support/child_process.h"
#include "support/mapped_files.h"

#include <QAudioDevice>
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

// A silent 16-bit mono PCM wave of the given length; an odd extra chunk before "data" when asked.
QByteArray wave(int ms, bool extraChunk = false) {
    const quint32 rate = 8000, byteRate = rate * 2;
    const quint32 dataSize = byteRate * ms / 1000;
    QByteArray body = "WAVE";
    body += "fmt ";
    append32(body, 16);
    append16(body, 1);
    append16(body, 1);
    append32(body, rate);
    append32(body, byteRate);
    append16(body, 2);
    append16(body, 16);
    if (extraChunk) {
        body += "LIST";
        append32(body, 3);
        body += QByteArray("abc") + '\0';
    }
    body += "data";
    append32(body, dataSize);
    body += QByteArray(dataSize, '\0');
    QByteArray file = "RIFF";
    append32(file, body.size());
    return file + body;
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
