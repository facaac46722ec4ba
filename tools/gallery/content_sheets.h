// A contact sheet of the delivered pictures as the build staged them: the word pictures of PicBank, the
// user pictures and the blank title page; and a sheet of the title pages of every delivered lesson.
#pragma once

#include <QString>

namespace gallery {

bool saveContentSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
