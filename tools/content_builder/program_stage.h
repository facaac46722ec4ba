// A finished build in the cache (data.dat, the list of its recordings, and the other files under
// "files/" as they lie in the program folder) and its copy into the program folder.
#pragma once

#include "content_builder/media_plan.h"

#include <QString>
#include <QtGlobal>

namespace content {

// The folder of a build that holds pictures and game.dat as they lie in the program folder.
inline const QString kStagedFiles = QStringLiteral("files");

// The list of recordings beside a built data.dat: the path in the program folder and the file in the
// recording store, one pair a line.
void writeMediaList(const QString& builtFolder, const std::vector<std::pair<QString, QString>>& files);

// Copies a finished build into the program folder: recordings and other files that differ, then data.dat
// last, replacing the old one whole. Recordings and word pictures of an earlier build that this one lacks
// are removed; the users' imported media ("user_...") stay. The result is the size of the content in bytes.
qint64 stageBuild(const QString& builtFolder, const QString& recordingFolder, const QString& programFolder);

} // namespace content
