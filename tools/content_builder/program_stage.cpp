// Copying a cached build into the program folder.
#include "content_builder/program_stage.h"

#include "content_builder/tsv_table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace content {
namespace {

const QString kMediaList = QStringLiteral("media.tsv");
const QString kDatabase = QStringLiteral("data.dat");

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: nelze otevřít soubor").arg(path));
    return file.readAll();
}

// Writes the bytes unless the file already holds them.
void copyIfDifferent(const QByteArray& bytes, const QString& target) {
    const QFileInfo info(target);
    if (info.exists() && info.size() == bytes.size() && readAll(target) == bytes)
        return;
    QDir().mkpath(info.absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw ContentError(QStringLiteral("nelze zapsat %1").arg(target));
}

} // namespace

void writeMediaList(const QString& builtFolder, const std::vector<std::pair<QString, QString>>& files) {
    QByteArray text;
    for (const auto& [path, stored] : files)
        text += path.toUtf8() + '\t' + stored.toUtf8() + '\n';
    QSaveFile file(QDir(builtFolder).filePath(kMediaList));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
        throw ContentError(QStringLiteral("nelze zapsat %1").arg(file.fileName()));
}

qint64 stageBuild(const QString& builtFolder, const QString& recordingFolder, const QString& programFolder) {
    const QDir program(programFolder);
    qint64 size = 0;
    QSet<QString> staged;
    for (const QByteArray& line : readAll(QDir(builtFolder).filePath(kMediaList)).split('\n')) {
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() != 2)
            continue;
        const QString target = program.filePath(QString::fromUtf8(cells[0]));
        const QByteArray bytes = readAll(QDir(recordingFolder).filePath(QString::fromUtf8(cells[1])));
        copyIfDifferent(bytes, target);
        staged.insert(QFileInfo(target).absoluteFilePath());
        size += bytes.size();
    }
    QDirIterator stale(program.filePath(QStringLiteral("SndBank")), {QStringLiteral("*.wav")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (stale.hasNext()) {
        const QFileInfo file(stale.next());
        if (!staged.contains(file.absoluteFilePath()) && !file.fileName().startsWith(QStringLiteral("user_")))
            QFile::remove(file.absoluteFilePath());
    }
    const QByteArray database = readAll(QDir(builtFolder).filePath(kDatabase));
    copyIfDifferent(database, program.filePath(kDatabase));
    return size + database.size();
}

} // namespace content
