/*
 * Holds one program-wide importer pointer without owning it; the installer keeps the object alive.
 */
#include "app/lesson_import.h"

namespace app {
namespace {
LessonImport* g_lessonImport = nullptr;
}

void setLessonImport(LessonImport* importer) {
    g_lessonImport = importer;
}

LessonImport* lessonImport() {
    return g_lessonImport;
}

} // namespace app
