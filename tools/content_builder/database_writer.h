// Writing the delivered data.dat: the schema, then each table in one transaction (words, forms, sentences,
// lessons, the English word list, test types and game records), then the statistics for the query planner.
#pragma once

#include "content_builder/content_sources.h"
#include "content_builder/media_plan.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace content {

struct DeliveredContent {
    const Sources& sources;
    const MediaPlan& media;
    QHash<PronunciationKey, QString> transcriptions; // by English text and form type (0 for a word)
    QHash<int, QString> explanations;                // by word id
    QStringList englishWords;
    QHash<int, QString> pictures; // picture file name by word id
};

// Writes a new file; an existing file at the path is a fault.
void writeDatabase(const QString& path, const DeliveredContent& content);

} // namespace content
