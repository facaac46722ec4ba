// The delivered data in the built program's folder, told apart from what a developer's runs of the built
// program (scripts/run.sh) leave there: the run's own database with its logs and its trace, private to
// whoever ran it, and the media its imports copied in ("user_" names) or a kill left half-copied. The
// package leaves those behind, and so does every test that takes the delivered data from the build, so
// that starting the program from the build never changes what the tests find.
#pragma once

#include <QDir>
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// The database as the build delivered it, which a run of the program in that folder never writes.
inline QString deliveredDatabase(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("delivery/data.dat"));
}

// Whether the path, relative to the program's folder, is one that a run of the program wrote.
inline bool leftByARun(const QString& relativePath) {
    static const QRegularExpression written(QStringLiteral(
        R"(^(data\.dat(-wal|-shm|-journal)?|log\.txt)$|^(PicBank|SndBank)/user_[^/]*$|\.part$)"));
    return written.match(relativePath).hasMatch();
}

} // namespace testsupport
