// Drawing the delivered pictures with QPainter; GIF files through the skin generator's writer, since Qt
// cannot write GIF.
#include "content_builder/pictures.h"

#include "content_builder/tsv_table.h"
#include "content_builder/unique_name.h"
#include "content_builder/whole_file.h"
#include "gif_writer.h"
#include "palette.h"

#include <QBuffer>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QSet>

namespace content {
namespace {

const QString kEmojiFont = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");

// The font's pixel size as a share of the picture's side; the glyphs come out a little wider, about four
// fifths of the side, leaving a white margin.
constexpr double kEmojiShare = 0.68;

// The user pictures: "s86.gif" is the one a new user starts with.
constexpr int kUserPictureSize = 64;
constexpr std::pair<int, char32_t> kUserPictures[] = {
    {80, 0x1F436}, {81, 0x1F431}, {82, 0x1F98A}, {83, 0x1F43B}, {84, 0x1F43C}, {85, 0x1F428},
    {86, 0x1F989}, {87, 0x1F981}, {88, 0x1F42F}, {89, 0x1F430}, {90, 0x1F438}, {91, 0x1F427},
    {92, 0x1F422}, {93, 0x1F98B}, {94, 0x1F42C}, {95, 0x1F984}};

// The size of the blank title page: the lesson chooser writes the lesson's name and description over it.
constexpr int kTitleWidth = 300;
constexpr int kTitleHeight = 270;

// The emoji font as the system installs it (fonts-noto-color-emoji).
QFont emojiFont() {
    QFont font(QStringLiteral("Noto Color Emoji"));
    if (QFontInfo(font).family() != font.family())
        throw ContentError(QStringLiteral("chybí písmo %1 (%2)").arg(font.family(), kEmojiFont));
    return font;
}

QByteArray jpegBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 92))
        throw ContentError(QStringLiteral("nelze zapsat JPEG"));
    return bytes;
}

// A file name from the English text: letters and digits kept, anything else "_"; unique without regard to
// case, as the program looks names up.
QString pictureName(const QString& english, QSet<QString>& taken) {
    QString base;
    for (const QChar c : english)
        base += c.isLetterOrNumber() && c.unicode() < 0x80 ? c : QChar(u'_');
    return uniqueIgnoringCase(base, taken) + QStringLiteral(".jpg");
}

} // namespace

QStringList pictureFontFiles() {
    return {kEmojiFont};
}

QImage drawEmoji(const QString& emoji, int size) {
    QFont font = emojiFont();
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t code : emoji.toUcs4()) {
        if (code != 0x200D && !raw.supportsCharacter(code))
            return {};
    }
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    font.setPixelSize(qRound(size * kEmojiShare));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, emoji);
    return image;
}

QHash<int, QString> writeWordPictures(const Sources& sources, const QString& folder) {
    const QDir pictures(QDir(folder).filePath(QStringLiteral("PicBank")));
    QDir().mkpath(pictures.path());
    QHash<int, QString> names;
    QSet<QString> taken;
    for (const Word& w : sources.words) {
        if (!sources.pictures.contains(w.id))
            continue;
        const QImage image = drawEmoji(sources.pictures.value(w.id), kWordPictureSize);
        if (image.isNull())
            throw ContentError(QStringLiteral("písmo nemá obrázek slova %1").arg(w.english));
        const QString name = pictureName(w.english, taken);
        writeWhole(pictures.filePath(name), jpegBytes(image));
        names.insert(w.id, name);
    }
    return names;
}

void writeOtherPictures(const QString& folder) {
    const QDir dir(folder);
    QDir().mkpath(dir.filePath(QStringLiteral("Titlepage")));
    QImage title(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    {
        QPainter painter(&title);
        QLinearGradient ground(0, 0, 0, kTitleHeight);
        ground.setColorAt(0, skinart::kGroundLight);
        ground.setColorAt(1, skinart::kGroundDeep);
        painter.fillRect(title.rect(), ground);
    }
    writeWhole(dir.filePath(QStringLiteral("Titlepage/none.jpg")), jpegBytes(title));

    QDir().mkpath(dir.filePath(QStringLiteral("user_pic")));
    for (const auto& [number, code] : kUserPictures) {
        QImage picture(kUserPictureSize, kUserPictureSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(skinart::kAccentLight);
            painter.drawEllipse(QRectF(1, 1, kUserPictureSize - 2, kUserPictureSize - 2));
            const QImage emoji = drawEmoji(QString::fromUcs4(&code, 1), kUserPictureSize);
            if (emoji.isNull())
                throw ContentError(QStringLiteral("písmo nemá obrázek uživatele s%1").arg(number));
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.drawImage(0, 0, emoji);
        }
        const QString path = dir.filePath(QStringLiteral("user_pic/s%1.gif").arg(number));
        if (!skinart::zapisGif(picture, path))
            throw ContentError(QStringLiteral("nelze zapsat %1").arg(path));
    }
}

} // namespace content
