// Lessons by level: the hand-reviewed words of each of levels 1 to 3, in the order of their ids, in parts
// of equal size of at most 40 words.
#pragma once

#include "content_builder/content_sources.h"

namespace content {

// A lesson's id is kLevelLessonIds plus 1000 times the level plus the part's number, so it keeps its id
// while words are added.
void addLevelLessons(Sources& sources);

} // namespace content
