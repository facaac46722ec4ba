// Copying a cached build into the program folder.
#include "content_builder/program_stage.h"

#include "content_builder/whole_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace content {
namespace {

// Brings the program folder in line with a finished build. writeMediaList records which stored
// recording belongs at which program path, and stageBuild reads that list back, copies the
// recordings and the build's other files, then deletes leftovers. Both copy loops add to one set
// of staged paths, which must be complete before the deletion starts.
const QString kMediaList = QStringLiteral("media.tsv");
const QString kDatabase = QStringLiteral("data.dat");

// Writes the bytes unless the file already holds them.
void copyIfDifferent(const QByteArray& bytes, const QString& target) {
    const QFileInfo info(target);
    // The size is compared first, so a file of another length is replaced without being read.
    if (info.exists() && info.size() == bytes.size() && readWhole(target) == bytes)
        return;
    QDir().mkpath(info.absolutePath());
    writeWhole(target, bytes);
}

} // namespace

// Neither path may contain a tab or a line break, since stageBuild splits the list on them.
void writeMediaList(const QString& builtFolder, const std::vector<std::pair<QString, QString>>& files) {
    QByteArray text;
    for (const auto& [path, stored] : files)
        text += path.toUtf8() + '\t' + stored.toUtf8() + '\n';
    writeWhole(QDir(builtFolder).filePath(kMediaList), text);
}

qint64 stageBuild(const QString& builtFolder, const QString& recordingFolder, const QString& programFolder) {
    const QDir program(programFolder);
    qint64 size = 0;
    QSet<QString> staged;
    for (const QByteArray& line : readWhole(QDir(builtFolder).filePath(kMediaList)).split('\n')) {
        const QList<QByteArray> cells = line.split('\t');
        // The list ends with a line break, so the split yields an empty last piece, which is
        // skipped here.
        if (cells.size() != 2)
            continue;
        const QString target = program.filePath(QString::fromUtf8(cells[0]));
        const QByteArray bytes = readWhole(QDir(recordingFolder).filePath(QString::fromUtf8(cells[1])));
        copyIfDifferent(bytes, target);
        staged.insert(QFileInfo(target).absoluteFilePath());
        // Counts unchanged files too: the result is the size of the content, not of what was
        // written.
        size += bytes.size();
    }
    const QDir files(QDir(builtFolder).filePath(kStagedFiles));
    QDirIterator built(files.path(), QDir::Files, QDirIterator::Subdirectories);
    while (built.hasNext()) {
        const QString source = built.next();
        // The path below "files" is kept, so files/PicBank/dog.jpg goes to PicBank/dog.jpg.
        const QString target = program.filePath(files.relativeFilePath(source));
        const QByteArray bytes = readWhole(source);
        copyIfDifferent(bytes, target);
        staged.insert(QFileInfo(target).absoluteFilePath());
        size += bytes.size();
    }
    // Only these two folders are cleared of leftovers; old files elsewhere in the program folder
    // stay.
    for (const QString& folder : {QStringLiteral("SndBank"), QStringLiteral("PicBank")}) {
        QDirIterator stale(program.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (stale.hasNext()) {
            const QFileInfo file(stale.next());
            if (!staged.contains(file.absoluteFilePath()) &&
                !file.fileName().startsWith(QStringLiteral("user_")))
                QFile::remove(file.absoluteFilePath());
        }
    }
    const QByteArray database = readWhole(QDir(builtFolder).filePath(kDatabase));
    copyIfDifferent(database, program.filePath(kDatabase));
    return size + database.size();
}

} // namespace content
