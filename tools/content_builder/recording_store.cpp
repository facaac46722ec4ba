// Speaking words into the recording store: espeak-ng writes a wave to its standard output, the silence
// around the word is cut, and the file is renamed into place only when whole.
#include "content_builder/recording_store.h"

#include "content_builder/tsv_table.h"
#include "content_builder/wave_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

namespace content {
namespace {

// Words are spoken a little slower than espeak-ng's default, for learners.
constexpr int kWordsPerMinute = 150;
constexpr int kPauseMs = 300;
constexpr int kPauseSampleRate = 22050;
constexpr int kTimeoutMs = 60000;

} // namespace

QString Recording::key() const {
    const QString what = QStringLiteral("%1\n%2\n%3").arg(int(kind)).arg(voice, text);
    return QString::fromLatin1(QCryptographicHash::hash(what.toUtf8(), QCryptographicHash::Sha1).toHex());
}

RecordingStore::RecordingStore(QString folder, QString engineVersion)
    : m_folder(std::move(folder)), m_engineVersion(std::move(engineVersion)) {
    QDir().mkpath(m_folder);
}

QString RecordingStore::pathOf(const Recording& recording) const {
    const QByteArray version =
        QCryptographicHash::hash((m_engineVersion + QString::number(kWordsPerMinute)).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    return QDir(m_folder).filePath(QString::fromLatin1(version) + QLatin1Char('-') + recording.key() +
                                   QStringLiteral(".wav"));
}

void RecordingStore::make(const Recording& recording) const {
    PcmWave wave;
    if (recording.kind == Recording::Kind::Pause) {
        wave = silence(kPauseSampleRate, kPauseMs);
    } else {
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), recording.voice,
                                                   QStringLiteral("-s"), QString::number(kWordsPerMinute),
                                                   QStringLiteral("--stdout"), QStringLiteral("--stdin")});
        espeak.write(recording.text.toUtf8());
        espeak.closeWriteChannel();
        if (!espeak.waitForFinished(kTimeoutMs) || espeak.exitCode() != 0)
            throw ContentError(
                QStringLiteral("espeak-ng nevyslovil \"%1\" (%2)").arg(recording.text, recording.voice));
        const std::optional<PcmWave> spoken = parseWave(espeak.readAllStandardOutput());
        if (!spoken)
            throw ContentError(QStringLiteral("espeak-ng nevrátil zvuk pro \"%1\"").arg(recording.text));
        wave = *spoken;
        trimSilence(wave);
        if (wave.samples.empty())
            throw ContentError(QStringLiteral("nahrávka \"%1\" je tichá").arg(recording.text));
    }
    QSaveFile file(pathOf(recording));
    if (!file.open(QIODevice::WriteOnly) || file.write(waveBytes(wave)) < 0 || !file.commit())
        throw ContentError(QStringLiteral("nelze zapsat %1").arg(pathOf(recording)));
}

int RecordingStore::makeMissing(const std::vector<Recording>& recordings) const {
    std::vector<const Recording*> missing;
    QSet<QString> seen;
    for (const Recording& r : recordings) {
        const QString path = pathOf(r);
        if (!seen.contains(path) && !QFile::exists(path))
            missing.push_back(&r);
        seen.insert(path);
    }
    std::atomic<size_t> next{0};
    std::mutex faultMutex;
    QString fault;
    const auto work = [&] {
        for (size_t i = next++; i < missing.size(); i = next++) {
            try {
                make(*missing[i]);
            } catch (const std::exception& e) {
                std::lock_guard lock(faultMutex);
                if (fault.isEmpty())
                    fault = QString::fromUtf8(e.what());
                next = missing.size();
            }
        }
    };
    std::vector<std::thread> workers;
    const int count = std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < count; ++i)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();
    if (!fault.isEmpty())
        throw ContentError(fault);
    return static_cast<int>(missing.size());
}

} // namespace content
