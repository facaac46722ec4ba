// Speaking words into the recording store. The parent splits the missing recordings among worker processes;
// each worker writes a file only when it is whole, so an interrupted build leaves no broken recording.
#include "content_builder/recording_store.h"

#include "content_builder/espeak_engine.h"
#include "content_builder/tsv_table.h"
#include "content_builder/wave_file.h"
#include "content_builder/whole_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

namespace content {
namespace {

// Keeps each recording in a file named after the engine version and a hash of its content, so a
// file that exists need not be made again. makeMissing writes pauses itself and hands speech to
// child processes as lines of voice, text and target path. Each child runs speakRecordings, which
// writes straight into the store and reports failure through its exit code.
constexpr int kPauseMs = 300;
constexpr int kPauseSampleRate = 22050;
constexpr int kWorkerTimeoutMs = 30 * 60 * 1000;

void save(const PcmWave& wave, const QString& path) {
    writeWhole(path, waveBytes(wave));
}

QString hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

// The kind enters as its number, so reordering the enum or changing this layout gives recordings
// new keys and the stored files are no longer found.
QString Recording::key() const {
    return hex(QStringLiteral("%1\n%2\n%3").arg(int(kind)).arg(voice, text));
}

RecordingStore::RecordingStore(QString folder, QString engineVersion, QString worker)
    : m_folder(std::move(folder)), m_versionTag(hex(engineVersion).left(8)), m_worker(std::move(worker)) {
    QDir().mkpath(m_folder);
}

QString RecordingStore::pathOf(const Recording& recording) const {
    return QDir(m_folder).filePath(m_versionTag + QLatin1Char('-') + recording.key() +
                                   QStringLiteral(".wav"));
}

int RecordingStore::makeMissing(const std::vector<Recording>& recordings) const {
    QSet<QString> seen;
    std::vector<QByteArray> lines;
    for (const Recording& r : recordings) {
        const QString path = pathOf(r);
        // Equal recordings have equal paths, so repeats within one call are made and counted once.
        if (seen.contains(path) || QFile::exists(path))
            continue;
        seen.insert(path);
        if (r.kind == Recording::Kind::Pause)
            save(silence(kPauseSampleRate, kPauseMs), path);
        else
            lines.push_back((r.voice + u'\t' + r.text + u'\t' + path + u'\n').toUtf8());
    }
    // Each worker reads its share from a file, so none waits for the parent to feed it.
    const QTemporaryDir shares;
    // With nothing to speak the count is 0 and no worker starts; with 3 lines on 8 cores it is 3.
    const int count = std::min<int>(std::max(1, QThread::idealThreadCount()), static_cast<int>(lines.size()));
    // Declared after the temporary folder and so destroyed before it: if an exception leaves this
    // method, running workers are killed before their share files go.
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < count; ++w) {
        const QString share = shares.filePath(QString::number(w));
        QByteArray bytes;
        // Lines are dealt out in turn: of 10 lines among 4 workers, worker 0 gets 0, 4 and 8, and
        // worker 3 gets 3 and 7.
        for (size_t i = static_cast<size_t>(w); i < lines.size(); i += static_cast<size_t>(count))
            bytes += lines[i];
        writeWhole(share, bytes);
        auto worker = std::make_unique<QProcess>();
        worker->setProcessChannelMode(QProcess::ForwardedChannels);
        worker->setStandardInputFile(share);
        worker->start(m_worker, {QStringLiteral("--speak")});
        if (!worker->waitForStarted())
            throw ContentError(QStringLiteral("nelze spustit %1").arg(m_worker));
        workers.push_back(std::move(worker));
    }
    // All workers are already running, so waiting for them one by one costs no parallelism. The
    // 30-minute limit applies to each wait, not to the whole run.
    for (const auto& worker : workers) {
        if (!worker->waitForFinished(kWorkerTimeoutMs) || worker->exitStatus() != QProcess::NormalExit ||
            worker->exitCode() != 0)
            throw ContentError(QStringLiteral("namlouvání nahrávek selhalo"));
    }
    return static_cast<int>(seen.size());
}

int speakRecordings() {
    try {
        EspeakEngine engine;
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            throw ContentError(QStringLiteral("nelze číst standardní vstup"));
        for (const QByteArray& line : input.readAll().split('\n')) {
            const QStringList cells = QString::fromUtf8(line).split(u'\t');
            if (cells.size() != 3)
                continue;
            // Set for every line, because one share can mix voices.
            engine.setVoice(cells[0]);
            PcmWave wave = engine.speak(cells[1]);
            trimSilence(wave);
            // One silent recording ends this worker with code 1. Files it has already saved stay
            // in the store, and the next run skips them.
            if (wave.samples.empty())
                throw ContentError(QStringLiteral("nahrávka \"%1\" je tichá").arg(cells[1]));
            save(wave, cells[2]);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_builder --speak: %s\n", e.what());
        return 1;
    }
}

} // namespace content
