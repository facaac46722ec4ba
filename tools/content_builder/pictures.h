// The delivered pictures: each word's emoji drawn with the colour emoji font, centred on white in a
// 100 × 100 JPEG for PicBank; the blank title page "Titlepage/none.jpg"; and the user pictures of
// user_pic, among them "s86.gif", the picture of a new user.
#pragma once

#include "content_builder/content_sources.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace content {

// Side of a word picture in pixels.
inline constexpr int kWordPictureSize = 100;

// The font file the pictures are drawn with (an input of the build).
QStringList pictureFontFiles();

// The emoji drawn on white; a null image when the font lacks it (it would draw an empty box).
QImage drawEmoji(const QString& emoji, int size);

// Writes the word pictures into <folder>/PicBank and returns each word's picture file name by word id.
QHash<int, QString> writeWordPictures(const Sources& sources, const QString& folder);

// Writes Titlepage/none.jpg and the user pictures into the folder.
void writeOtherPictures(const QString& folder);

} // namespace content
