// Splitting each level's words into lessons.
#include "content_builder/level_lessons.h"

#include "content_builder/media_plan.h"

namespace content {
namespace {

constexpr int kLargestLesson = 40;
const char* const kLevelNames[] = {"", "STARTER", "ELEMENTARY", "PRE-INTERMEDIATE"};
// The emblem of a level's lessons: a green, a blue and an orange book.
constexpr char32_t kLevelEmblems[] = {0, 0x1F4D7, 0x1F4D8, 0x1F4D9};

} // namespace

void addLevelLessons(Sources& sources) {
    for (int level = 1; level <= kRecordedLevels; ++level) {
        std::vector<int> ids;
        for (const Word& w : sources.words) {
            if (w.level == level && w.id < kFirstExtraWordId)
                ids.push_back(w.id);
        }
        const size_t parts = (ids.size() + kLargestLesson - 1) / kLargestLesson;
        const QString name = QString::fromLatin1(kLevelNames[level]);
        for (size_t part = 0; part < parts; ++part) {
            Lesson lesson;
            lesson.id = kLevelLessonIds + 1000 * level + static_cast<int>(part) + 1;
            lesson.title = QStringLiteral("Úroveň %1 (%2), část %3").arg(level).arg(name).arg(part + 1);
            lesson.emblem = QString::fromUcs4(&kLevelEmblems[level], 1);
            lesson.description =
                QStringLiteral("Slovíčka úrovně %1, část %2 z %3.").arg(name).arg(part + 1).arg(parts);
            // Equal parts: the first words of the level go to the first part.
            const size_t from = ids.size() * part / parts;
            const size_t to = ids.size() * (part + 1) / parts;
            lesson.wordIds.assign(ids.begin() + static_cast<qsizetype>(from),
                                  ids.begin() + static_cast<qsizetype>(to));
            sources.lessons.push_back(std::move(lesson));
        }
    }
}

} // namespace content
