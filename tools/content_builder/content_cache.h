// The builder's cache outside the build folder: each finished build under a digest of all its inputs,
// and the recordings in a store of their own, so an unchanged input is never built twice.
#pragma once

#include <QString>
#include <QStringList>

namespace content {

// $TARVENIX_CONTENT_CACHE, else "tarvenix-content" in the user's cache folder ($XDG_CACHE_HOME or
// ~/.cache).
QString contentCacheFolder();

// A hex digest of the named files (name and bytes) and of further texts.
QString inputDigest(const QStringList& files, const QStringList& texts);

// Removes all but the newest few finished builds of the cache's "builds" folder, never `kept`. Every
// change of a source or of the builder makes a new one, so without this the cache would only grow.
void pruneBuilds(const QString& buildsFolder, const QString& kept);

} // namespace content
