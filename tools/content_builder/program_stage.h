// A finished build in the cache (data.dat and the list of its recordings) and its copy into the program
// folder.
#pragma once

#include "content_builder/media_plan.h"

#include <QString>
#include <QtGlobal>

namespace content {

// The list of recordings beside a built data.dat: the path in the program folder and the file in the
// recording store, one pair a line.
void writeMediaList(const QString& builtFolder, const std::vector<std::pair<QString, QString>>& files);

// Copies a finished build into the program folder: recordings that differ, then data.dat last, replacing
// the old one whole. Recordings of an earlier build that this one lacks are removed; the users' imported
// recordings ("user_...") stay. The result is the size of the content in bytes.
qint64 stageBuild(const QString& builtFolder, const QString& recordingFolder, const QString& programFolder);

} // namespace content
