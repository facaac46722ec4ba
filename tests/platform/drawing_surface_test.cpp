// The drawing surface: twips and pixels, colours, fonts and text position, raster operations and printing.
#include "platform/drawing/drawing_surface.h"
#include "platform/drawing/elided_text.h"
#include "platform/drawing/picture_units.h"
#include "platform/drawing/raster_ops.h"
#include "platform/drawing/surface_widget.h"
#include "support/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::drawing;

namespace {

int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

QImage gradient(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return image;
}

// A 6 x 6 icon: a red cross shape; its mask is white around it.
struct MaskPair {
    QImage picture{6, 6, QImage::Format_RGB32};
    QImage mask{6, 6, QImage::Format_RGB32};
    MaskPair() {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool inside = x == 2 || x == 3 || y == 2 || y == 3;
                mask.setPixel(x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                picture.setPixel(x, y, inside ? qRgb(200, 30, 40 + x) : qRgb(0, 0, 0));
            }
    }
};

} // namespace

TEST(DrawingSurface, TwipsBecomePixelsAndColoursAreBgr) {
    RasterSurface surface(QSize(200, 100));
    surface.setBackColor(0xFFFFFF);
    surface.cls();
    surface.filledBox(0, 0, 1575, 615, 0xFF8080);
    EXPECT_EQ(countPixels(surface.image(), qRgb(128, 128, 255)), 105 * 41);
    EXPECT_EQ(surface.image().pixel(104, 40), qRgb(128, 128, 255));
    EXPECT_EQ(surface.image().pixel(105, 40), qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(surface.width(), 3000);
    EXPECT_DOUBLE_EQ(surface.currentX(), 1575);
}

TEST(DrawingSurface, FontsGetThePixelSizesOfTheirPointSizes) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {10, 13}, {12, 16}, {18, 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(fontPixelSize(c.points), c.pixels) << c.points;
        EXPECT_EQ(toQFont(VbFont{QStringLiteral("Arial"), c.points}).pixelSize(), c.pixels);
    }
    EXPECT_EQ(QFontInfo(toQFont(VbFont{})).family(), QStringLiteral("Liberation Sans"));
}

TEST(DrawingSurface, CzechTextWidthsInTwips) {
    // Arial's advance widths (Liberation Sans has the same) summed at the pixel size of each point size,
    // with each glyph hinted to whole pixels of 15 twips: "Otevřít složku" is 12405/2048 em, 66.6 px at 11
    // px.
    const struct {
        const char* text;
        double points;
        double twips;
    } cases[] = {
        {"Otevřít složku", 8.25, 1035}, {"Příliš žluťoučký kůň", 8.25, 1440},
        {"Otevřít složku", 10, 1230},   {"Příliš žluťoučký kůň", 10, 1740},
        {"Otevřít složku", 12, 1440},   {"Nesprávné heslo", 12, 1815},
    };
    RasterSurface surface;
    for (const auto& c : cases) {
        surface.setFontSize(c.points);
        EXPECT_DOUBLE_EQ(surface.textWidth(QString::fromUtf8(c.text)), c.twips) << c.text << " " << c.points;
    }
}

TEST(DrawingSurface, ElidedTextEndsWithAnEllipsisWithinItsRoom) {
    const struct {
        const char* text;
        double points;
        bool bold;
        double room; // twips
        bool whole;
    } cases[] = {
        {"Otevřít složku", 12, false, 1440, true}, // exactly as wide as its room
        {"Otevřít složku", 12, false, 1439, false},
        {"electrocardiograph", 14, true, 2500, false}, // one word, no blank to cut at
        {"manipulovat hranice volebních obvodů, manipulace volebními obvody", 12, false, 4000, false},
        {"Ano", 10, false, 14, false}, // less than a pixel: nothing fits
    };
    RasterSurface surface;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.room));
        surface.setFontSize(c.points);
        surface.setFontBold(c.bold);
        const QString text = QString::fromUtf8(c.text);
        const QString kratsi = elidedText(surface.font(), text, c.room);
        EXPECT_LE(surface.textWidth(kratsi), c.room);
        if (c.whole) {
            EXPECT_EQ(kratsi, text);
        } else if (!kratsi.isEmpty()) {
            EXPECT_TRUE(kratsi.endsWith(QChar(0x2026))) << kratsi.toStdString();
            EXPECT_TRUE(text.startsWith(kratsi.chopped(1))) << kratsi.toStdString();
            EXPECT_GT(surface.textWidth(kratsi), c.room - surface.textWidth(QStringLiteral("W…")));
        }
    }
}

TEST(DrawingSurface, PrintingKeepsAndMovesTheCurrentPosition) {
    RasterSurface surface(QSize(300, 200));
    surface.setFontSize(10);
    surface.setCurrentX(300);
    surface.setCurrentY(150);
    surface.printInline(QStringLiteral("Ano"));
    EXPECT_DOUBLE_EQ(surface.currentX(), 300 + surface.textWidth(QStringLiteral("Ano")));
    EXPECT_DOUBLE_EQ(surface.currentY(), 150);
    surface.print(QStringLiteral("ne"));
    EXPECT_DOUBLE_EQ(surface.currentX(), 0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 150 + surface.textHeight());
    EXPECT_GT(countPixels(surface.image(), qRgb(255, 255, 255)), 0);
    EXPECT_LT(countPixels(surface.image(), qRgb(255, 255, 255)), 300 * 200);
}

TEST(DrawingSurface, NumbersPrintWithALeadingBlankUnlessNegative) {
    EXPECT_EQ(DrawingSurface::numberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(DrawingSurface::numberText(4), QStringLiteral(" 4"));
    EXPECT_EQ(DrawingSurface::numberText(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(DrawingSurface::numberText(-3), QStringLiteral("-3"));
}

TEST(DrawingSurface, ArrowFaceDrawsTrianglesOneEmWide) {
    RasterSurface surface(QSize(60, 30));
    surface.setFont(VbFont{QStringLiteral("Webdings"), 12});
    EXPECT_DOUBLE_EQ(surface.textWidth(QStringLiteral("4")), 16 * 15);
    surface.printNumber(4);
    const QImage& image = surface.image();
    // The right arrow stands in the second cell, after the blank: pointing right, wider at its left.
    int leftColumn = 0;
    int rightColumn = 0;
    for (int y = 0; y < 16; ++y) {
        leftColumn += image.pixel(16 + 4, y) == qRgb(0, 0, 0);
        rightColumn += image.pixel(16 + 9, y) == qRgb(0, 0, 0);
    }
    EXPECT_EQ(countPixels(image.copy(0, 0, 16, 16), qRgb(0, 0, 0)), 0);
    EXPECT_GT(leftColumn, rightColumn);
    EXPECT_GT(rightColumn, 0);
}

TEST(DrawingSurface, MaskThenPictureLeavesTheGroundWhereTheMaskIsWhite) {
    const MaskPair pair;
    const QImage ground = gradient(QSize(20, 20));
    RasterSurface surface(QSize(20, 20));
    surface.setPicture(ground);
    surface.paintPicture(pair.mask, 105, 75, {}, RasterOp::And);
    surface.paintPicture(pair.picture, 105, 75, {}, RasterOp::Or);

    QImage printed = ground.convertToFormat(QImage::Format_ARGB32);
    QPainter(&printed).drawImage(7, 5, maskedPicture(pair.picture, pair.mask));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inIcon = x >= 7 && x < 13 && y >= 5 && y < 11;
            const bool shows = inIcon && pair.mask.pixel(x - 7, y - 5) == qRgb(0, 0, 0);
            const QRgb expected = shows ? pair.picture.pixel(x - 7, y - 5) : ground.pixel(x, y);
            ASSERT_EQ(surface.image().pixel(x, y), expected) << x << "," << y;
            ASSERT_EQ(printed.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(DrawingSurface, PictureCopyStretchesAPartOfTheSource) {
    QImage picture(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgb(x * 60, y * 100, 0));
    RasterSurface surface(QSize(10, 10));
    // The right half of the picture, 2 x 2 pixels, stretched to 4 x 6.
    surface.paintPicture(picture, 15, 30, PictureArea{60, 90, 30, 0, 30, 30});
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixel(1, 2), qRgb(120, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(120, 0, 0));
    EXPECT_EQ(image.pixel(3, 4), qRgb(180, 0, 0));
    EXPECT_EQ(image.pixel(4, 7), qRgb(180, 100, 0));
    EXPECT_EQ(image.pixel(4, 5), qRgb(180, 100, 0));
    EXPECT_EQ(image.pixel(4, 8), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 7), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 2), qRgb(255, 255, 255));
}

// An opaque picture copied at its own size takes a row copy; the same pixels with an alpha channel take the
// pixel-by-pixel way. Both must agree wherever source or destination reach past an edge.
TEST(RasterOps, ACopyAtItsOwnSizeMatchesThePixelByPixelCopy) {
    const QImage opaque = gradient(QSize(12, 9));
    const QImage withAlpha = opaque.convertToFormat(QImage::Format_ARGB32);
    const struct {
        QRect destination;
        QRect source;
    } cases[] = {
        {{0, 0, 12, 9}, {0, 0, 12, 9}},    // the whole picture
        {{3, 2, 5, 4}, {6, 4, 5, 4}},      // a part, inside both
        {{-4, -3, 10, 8}, {0, 0, 10, 8}},  // above and left of the target
        {{12, 7, 10, 8}, {2, 1, 10, 8}},   // past the target's right and bottom
        {{1, 1, 8, 8}, {-3, -2, 8, 8}},    // starting before the picture
        {{2, 0, 12, 12}, {5, 4, 12, 12}},  // running past the picture
    };
    for (const auto& c : cases) {
        QImage rows(16, 12, QImage::Format_RGB32);
        rows.fill(qRgb(1, 2, 3));
        QImage pixels = rows.copy();
        copyPicture(rows, c.destination, opaque, c.source, RasterOp::Copy);
        copyPicture(pixels, c.destination, withAlpha, c.source, RasterOp::Copy);
        EXPECT_EQ(rows, pixels) << c.destination.x() << "," << c.destination.y() << " from " << c.source.x()
                                << "," << c.source.y();
    }
}

TEST(DrawingSurface, FocusFrameMergesThePenWithTheInverseOfTheScreen) {
    RasterSurface surface(QSize(20, 10));
    surface.filledBox(0, 0, 150, 150, 0x000000);
    surface.setDrawMode(DrawMode::MergePenNot);
    surface.box(0, 0, 300, 150, 0xC0C0C0);
    // Over black the inverse is white; over white the pen colour shows.
    EXPECT_EQ(surface.image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(surface.image().pixel(19, 0), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(surface.image().pixel(5, 5), qRgb(0, 0, 0));
}

TEST(DrawingSurface, DottedLinesLeaveGaps) {
    RasterSurface surface(QSize(40, 3));
    surface.setDrawStyle(DrawStyle::Dot);
    surface.line(0, 15, 600, 15);
    const int dark = countPixels(surface.image().copy(0, 1, 40, 1), qRgb(0, 0, 0));
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, 30);
}

namespace {

// Counts the pixels of a part of a page that pass a test.
int countWhere(const QImage& page, const QRect& part, const std::function<bool(QRgb)>& test) {
    int n = 0;
    const QRect r = part.intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(page.pixel(x, y));
    return n;
}

bool dark(QRgb p) {
    return qRed(p) + qGreen(p) + qBlue(p) < 200;
}
bool white(QRgb p) {
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

} // namespace

// The calls of a window's surface on two printer pages, rendered at 288 dpi (one pixel is five twips) and
// looked at where each call drew: the text at the top left, the icon through its mask (its cross red, the
// rest of its square paper), the line to its end, and the second page's text.
TEST(DrawingSurface, PrinterPageTakesTheSameCalls) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    constexpr int kDpi = 288;
    QPoint o; // the printable area's corner on the rendered page
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        o = printer.pageLayout().paintRectPixels(kDpi).topLeft();
        PrinterSurface page(printer);
        EXPECT_GT(page.width(), 10000);
        page.setFontSize(12);
        page.print(QStringLiteral("Slovíčka"));
        EXPECT_DOUBLE_EQ(page.currentY(), page.textHeight());
        const MaskPair pair;
        page.paintPicture(pair.mask, 1000, 1000, {}, RasterOp::And);
        page.paintPicture(pair.picture, 1000, 1000, {}, RasterOp::Or);
        page.line(0, 2000, 3000, 2000);
        page.newPage();
        page.print(QStringLiteral("2"));
        page.endDoc();
    }
    const QList<QImage> pages = testsupport::pdfPages(path, kDpi);
    ASSERT_EQ(pages.size(), 2);
    const QImage& first = pages[0];
    auto at = [&](int twipsX, int twipsY) { return first.pixel(o + QPoint(twipsX / 5, twipsY / 5)); };
    EXPECT_GT(countWhere(first, QRect(o, QSize(200, 60)), dark), 100) << "the text";
    const QRgb cross = at(1000 + 45, 1000 + 45); // the middle of the 90-twip icon
    EXPECT_GT(qRed(cross), 150);
    EXPECT_LT(qGreen(cross), 100);
    EXPECT_TRUE(white(at(1000 + 5, 1000 + 5))) << "the icon's corner is left to the paper";
    EXPECT_TRUE(dark(at(1500, 2000)));
    EXPECT_TRUE(white(at(3500, 2000))) << "the line ends at 3000";
    EXPECT_EQ(countWhere(first, QRect(o + QPoint(0, 420), QSize(800, 200)), dark), 0) << "nothing below";
    EXPECT_GT(countWhere(pages[1], QRect(o, QSize(100, 60)), dark), 20) << "the second page's text";
}

TEST(SurfaceWidget, KeepsItsDrawingWhenItGrows) {
    SurfaceWidget widget;
    widget.resize(40, 20);
    widget.surface().filledBox(0, 0, 150, 150, 0x0000FF);
    const QImage before = widget.surface().image();
    widget.resize(80, 50);
    const QImage& after = widget.surface().image();
    EXPECT_EQ(after.size(), QSize(80, 50));
    EXPECT_EQ(after.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(after.pixel(70, 40), qRgb(255, 255, 255));
    EXPECT_EQ(before.size(), QSize(40, 20));
    QImage shown(80, 50, QImage::Format_RGB32);
    widget.render(&shown);
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
}

TEST(PictureUnits, PictureSizesInHimetricAndTwips) {
    // 12 px: 317.5 HIMETRIC rounds to 318, which is 180.25 twips; 105 px: 2778 HIMETRIC, 1574.66 twips.
    EXPECT_EQ(himetricFromPixels(12), 318);
    EXPECT_NEAR(himetricToTwips(318), 180.25, 0.01);
    const QImage face(105, 41, QImage::Format_RGB32);
    EXPECT_EQ(pictureWidthHimetric(face), 2778);
    EXPECT_EQ(pictureHeightHimetric(face), 1085);
    EXPECT_NEAR(himetricToTwips(pictureWidthHimetric(face)), 1574.66, 0.01);
    EXPECT_EQ(pictureWidthHimetric(QImage()), 0);
}
