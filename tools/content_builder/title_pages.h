// The title pages of the delivered lessons: one GIF a lesson in Titlepage, named by the lesson's name as
// the lesson chooser looks it up, at the size of the chooser's title picture. Each shows a small collage
// of the lesson's word pictures, or the emblem of its topic when none of its words has a picture, over
// the lesson's name and description, in the skin's fonts and colours.
#pragma once

#include "content_builder/content_sources.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace content {

// The file name of a lesson's title page: its name followed by ".gif".
QString titlePageName(const Lesson& lesson);

// The emoji of the lesson's collage: its first pictured words, in the lesson's order.
QStringList collageOf(const Lesson& lesson, const Sources& sources);

// The title page of a lesson whose collage is `collage`, or whose emblem shows when that is empty.
QImage drawTitlePage(const Lesson& lesson, const QStringList& collage);

// Writes the title page of every lesson into <folder>/Titlepage; a lesson with neither a pictured word nor
// an emblem is a fault of the sources.
void writeTitlePages(const Sources& sources, const QString& folder);

} // namespace content
