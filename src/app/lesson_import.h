// How the frame imports a lesson file handed over by a second start: the lessons' import into a new
// lesson. The lessons' code installs it; a test installs a reader of its own.
#pragma once

#include <QString>
#include <optional>

namespace app {

struct LessonImport {
    virtual ~LessonImport() = default;
    // Imports the file at the path into a new lesson. The new lesson's id, or nothing when the import
    // failed, in which case the importer has already told the user why.
    virtual std::optional<QString> Import(const QString& cesta) = 0;
};

// Installs the importer; nullptr removes it. Without one a handed-over lesson file is not imported.
void setLessonImport(LessonImport* importer);
LessonImport* lessonImport();

} // namespace app
