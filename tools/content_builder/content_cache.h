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

} // namespace content
