// Which recordings the program folder gets and under which names: both accents of every word of levels 1
// to 3, of every lesson word and of every irregular form, and the three spelling voices.
#pragma once

#include "content_builder/content_sources.h"
#include "content_builder/recording_store.h"

#include <QHash>
#include <QString>
#include <vector>

namespace content {

struct MediaFile {
    QString path; // relative to the program folder, "/" separated
    Recording recording;
};

struct MediaPlan {
    QHash<int, QString> wordSound;              // word id -> recording base name
    QHash<PronunciationKey, QString> formSound; // form text and type -> recording base name
    std::vector<MediaFile> files;
};

// The highest level whose words are all recorded.
inline constexpr int kRecordedLevels = 3;

MediaPlan planMedia(const Sources& sources);

} // namespace content
