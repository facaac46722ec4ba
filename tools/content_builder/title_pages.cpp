// Drawing the title pages with QPainter. The layout is one for every lesson, so that the pages read as a
// family: the pictures in the upper part on the skin's light ground, a rule in the accent colour, the name
// in bold below it and the description under that, each text made smaller until it fits its box.
#include "content_builder/title_pages.h"

#include "content_builder/pictures.h"
#include "content_builder/tsv_table.h"
#include "gif_writer.h"
#include "palette.h"
#include "platform/drawing/vb_font.h"
#include "platform/numerics.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

// The chooser's title picture, picTitPage, is 4900 × 4550 twips.
constexpr double kWidthTwips = 4900;
constexpr double kHeightTwips = 4550;
// At most this many pictures in a collage.
constexpr qsizetype kMostPictures = 5;
constexpr int kTile = 66;
constexpr int kEmblemDisc = 118;

// The boxes, in pixels of the page (width 327, height 303).
const QRect kPictureBox(0, 10, 327, 138);
const QRect kCard(10, 154, 307, 139);
const QRect kNameBox(20, 166, 287, 56);
const QRect kDescriptionBox(24, 232, 279, 54);
constexpr int kRuleY = 225;
// A GIF holds at most this many colours.
constexpr int kGifColours = 256;

// The largest of the point sizes, down from `largest`, at which the text wraps into the box.
QFont fitting(const QString& text, const QRect& box, double largest, double smallest, bool bold) {
    platform::drawing::VbFont vb;
    vb.bold = bold;
    for (double size = largest;; size -= 0.5) {
        vb.size = size;
        const QFont font = platform::drawing::toQFont(vb);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, text);
        if ((needed.height() <= box.height() && needed.width() <= box.width()) || size <= smallest)
            return font;
    }
}

void drawText(QPainter& painter, const QString& text, const QRect& box, const QFont& font, const QColor& ink,
              Qt::Alignment vertical) {
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignHCenter | vertical | Qt::TextWordWrap, text);
}

// The page in at most 256 colours chosen by median cut, so that the GIF keeps the skin's flat colours and
// the emoji's shades instead of a fixed palette's nearest ones.
QImage inGifColours(const QImage& page) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            ++counts[line[x] | 0xFF000000];
    }
    if (counts.size() <= kGifColours)
        return page;
    using Box = std::vector<std::pair<QRgb, int>>;
    std::vector<Box> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes[0].emplace_back(it.key(), it.value());
    // A hash lists its keys in an order that changes from run to run; sorted, the same page gets the same
    // colours and the rebuilt content the same files.
    std::sort(boxes[0].begin(), boxes[0].end());
    const auto channel = [](QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); };
    const auto widest = [&](const Box& box, int* which) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            const auto [low, high] = std::minmax_element(box.begin(), box.end(), [&](const auto& a, const auto& b) {
                return channel(a.first, k) < channel(b.first, k);
            });
            const int range = channel(high->first, k) - channel(low->first, k);
            if (range > best) {
                best = range;
                *which = k;
            }
        }
        return best;
    };
    while (boxes.size() < kGifColours) {
        // Split the box with the most pixels among those that still hold more than one colour.
        size_t pick = boxes.size();
        long most = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            long pixels = 0;
            for (const auto& [colour, count] : boxes[i])
                pixels += count;
            if (boxes[i].size() > 1 && pixels > most) {
                most = pixels;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;
        Box& box = boxes[pick];
        int which = 0;
        widest(box, &which);
        std::stable_sort(box.begin(), box.end(), [&](const auto& a, const auto& b) {
            return channel(a.first, which) < channel(b.first, which);
        });
        long half = 0;
        size_t cut = 0;
        while (cut + 1 < box.size() && half + box[cut].second <= most / 2)
            half += box[cut++].second;
        cut = std::max<size_t>(cut, 1);
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QHash<QRgb, QRgb> mapped;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& [colour, count] : box) {
            r += qRed(colour) * count;
            g += qGreen(colour) * count;
            b += qBlue(colour) * count;
            n += count;
        }
        const QRgb average = qRgb(qRound(r / n), qRound(g / n), qRound(b / n));
        for (const auto& [colour, count] : box)
            mapped.insert(colour, average);
    }
    QImage quantised = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < quantised.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(quantised.scanLine(y));
        for (int x = 0; x < quantised.width(); ++x)
            line[x] = mapped.value(line[x] | 0xFF000000);
    }
    return quantised;
}

// A word picture on a white card with a soft shadow, turned a little.
void drawTile(QPainter& painter, const QString& emoji, QPointF centre, double angle) {
    const QImage picture = drawEmoji(emoji, kTile - 10);
    if (picture.isNull())
        throw ContentError(QStringLiteral("písmo nemá obrázek %1").arg(emoji));
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF card(-kTile / 2.0, -kTile / 2.0, kTile, kTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x3A, 0x48, 40));
    painter.drawRoundedRect(card.translated(2, 3), 8, 8);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(skinart::kLine, 1.2));
    painter.drawRoundedRect(card, 8, 8);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    painter.restore();
}

void drawCollage(QPainter& painter, const QStringList& collage) {
    const qsizetype count = collage.size();
    // The cards overlap a little and fan out from the middle, as laid on a table.
    const double step = count > 1 ? std::min(62.0, (kPictureBox.width() - 30.0 - kTile) / (count - 1)) : 0;
    const double first = kPictureBox.center().x() - step * (count - 1) / 2.0;
    for (qsizetype i = 0; i < count; ++i) {
        const double offset = i - (count - 1) / 2.0;
        const QPointF centre(first + step * i, kPictureBox.center().y() + 6 + std::abs(offset) * 7);
        drawTile(painter, collage[i], centre, offset * 6);
    }
}

void drawEmblem(QPainter& painter, const QString& emblem) {
    const QImage picture = drawEmoji(emblem, 84);
    if (picture.isNull())
        throw ContentError(QStringLiteral("písmo nemá obrázek %1").arg(emblem));
    const QPointF centre = QRectF(kPictureBox).center() + QPointF(0, 4);
    painter.setPen(QPen(skinart::kLineStrong, 1.5));
    painter.setBrush(skinart::kAccentLight);
    painter.drawEllipse(centre, kEmblemDisc / 2.0, kEmblemDisc / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, kEmblemDisc / 2.0 - 9, kEmblemDisc / 2.0 - 9);
    QImage round(picture.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        // The emoji lies on white; only the disc of it shows, so no square corner covers the ring.
        QPainter p(&round);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath disc;
        disc.addEllipse(QRectF(round.rect()));
        p.setClipPath(disc);
        p.drawImage(0, 0, picture);
    }
    painter.drawImage(centre - QPointF(round.width() / 2.0, round.height() / 2.0), round);
}

} // namespace

QString titlePageName(const Lesson& lesson) {
    return lesson.title + QStringLiteral(".gif");
}

QStringList collageOf(const Lesson& lesson, const Sources& sources) {
    QStringList collage;
    for (const int id : lesson.wordIds) {
        if (collage.size() < kMostPictures && sources.pictures.contains(id))
            collage << sources.pictures.value(id);
    }
    return collage;
}

QImage drawTitlePage(const Lesson& lesson, const QStringList& collage) {
    QImage page(platform::twipsToPixels(kWidthTwips), platform::twipsToPixels(kHeightTwips),
                QImage::Format_RGB32);
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.fillRect(page.rect(), skinart::kGroundDeep);
    painter.fillRect(QRect(0, 0, page.width(), 5), skinart::kAccent);
    painter.setPen(QPen(skinart::kLine, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(kCard).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    if (!collage.isEmpty())
        drawCollage(painter, collage);
    else if (!lesson.emblem.isEmpty())
        drawEmblem(painter, lesson.emblem);
    else
        throw ContentError(
            QStringLiteral("lekce %1 nemá slovo s obrázkem ani znak tématu (lesson_emblems.tsv)").arg(lesson.title));

    painter.fillRect(QRect(page.width() / 2 - 36, kRuleY, 72, 3), skinart::kAccent);
    drawText(painter, lesson.title, kNameBox, fitting(lesson.title, kNameBox, 16, 9, true), skinart::kAccentDark,
             Qt::AlignVCenter);
    drawText(painter, lesson.description, kDescriptionBox,
             fitting(lesson.description, kDescriptionBox, 11, 7, false), skinart::kInk, Qt::AlignTop);
    painter.end();
    return inGifColours(page);
}

void writeTitlePages(const Sources& sources, const QString& folder) {
    const QDir pages(QDir(folder).filePath(QStringLiteral("Titlepage")));
    QDir().mkpath(pages.path());
    for (const Lesson& lesson : sources.lessons) {
        const QString path = pages.filePath(titlePageName(lesson));
        if (!skinart::zapisGif(drawTitlePage(lesson, collageOf(lesson, sources)), path))
            throw ContentError(QStringLiteral("nelze zapsat %1").arg(path));
    }
}

} // namespace content
