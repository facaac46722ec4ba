// The drawing surface: what a window or picture box that keeps its drawing offers its code. All positions
// and sizes are in twips; text keeps a current position between calls. RasterSurface draws on an image
// (raster operations exact); PrinterSurface makes the same calls on printer pages.
#pragma once

#include "platform/drawing/raster_ops.h"
#include "platform/drawing/vb_font.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace platform::drawing {

// Line styles: solid, dashed, dotted, dash-dot, dash-dot-dot, invisible, solid inside a box.
enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6
};

// How the pen meets the pixels under it. MergePenNot (pen OR NOT screen) is the focus frame's mode.
enum class DrawMode { Invert = 6, XorPen = 7, CopyPen = 13, MergePenNot = 14 };

// The optional arguments of a picture copy: the target size and the source rectangle, in twips. Left out,
// they are the picture's own size and the whole picture.
struct PictureArea {
    std::optional<double> width1 = {}, height1 = {}, x2 = {}, y2 = {}, width2 = {}, height2 = {};
};

class DrawingSurface {
public:
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    virtual double width() const = 0;  // twips
    virtual double height() const = 0; // twips

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    uint32_t foreColor() const { return m_foreColor; }
    void setForeColor(uint32_t bgr) { m_foreColor = bgr; }
    uint32_t backColor() const { return m_backColor; }
    void setBackColor(uint32_t bgr) { m_backColor = bgr; }
    DrawStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(DrawStyle style) { m_drawStyle = style; }
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode) { m_drawMode = mode; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    const VbFont& font() const { return m_font; }
    void setFont(const VbFont& font) { m_font = font; }
    void setFontName(const QString& name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }

    // Clears to the back colour (and the background picture, where there is one); the position goes to 0, 0.
    virtual void cls();

    // Line from (x1, y1) to (x2, y2) in the fore colour or the colour given; the position moves to (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr = {});
    // The rectangle with these corners, outlined or filled.
    void box(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr = {});
    void filledBox(double x1, double y1, double x2, double y2, std::optional<uint32_t> bgr = {});
    void circle(double x, double y, double radius, std::optional<uint32_t> bgr = {});

    // Prints at the current position in the fore colour; the next line starts at x = 0 below it.
    void print(const QString& text);
    // Prints and leaves the position right after the text, as printing with a trailing semicolon does.
    void printInline(const QString& text);
    // Prints a number as the platform does: a leading blank when it is not negative.
    void printNumber(double value);
    static QString numberText(double value);

    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("A")) const;

    // Copies a picture with its top-left at (x1, y1), stretched and cut as `area` says.
    void paintPicture(const QImage& picture, double x1, double y1, const PictureArea& area = {},
                      RasterOp op = RasterOp::Copy);

protected:
    DrawingSurface() = default;

    // Both surfaces paint in pixels of 15 twips; the printer's painter scales them to paper.
    virtual QPainter& painter() = 0;
    // A picture already cut and with its target rectangle in device units.
    virtual void drawPicture(const QImage& picture, const QRect& target, const QRect& source,
                             RasterOp op) = 0;
    // Strokes or fills a shape; the raster image applies the pen modes, the printer only copies.
    virtual void drawShape(const QPen& pen, const QBrush& brush, const std::function<void(QPainter&)>& shape);

    static QPoint toPixels(double x, double y);
    QPen pen(uint32_t bgr) const;

private:
    void printText(const QString& text, bool newLine);

    double m_currentX = 0;
    double m_currentY = 0;
    uint32_t m_foreColor = 0;
    uint32_t m_backColor = 0xFFFFFF;
    DrawStyle m_drawStyle = DrawStyle::Solid;
    DrawMode m_drawMode = DrawMode::CopyPen;
    int m_drawWidth = 1;
    VbFont m_font;
};

// A surface on an image in memory: the persistent drawing behind a widget.
class RasterSurface final : public DrawingSurface {
public:
    explicit RasterSurface(QSize pixels = QSize(1, 1));
    ~RasterSurface() override;

    double width() const override;
    double height() const override;

    // The drawing so far. Any painting in progress is finished first, so a copy taken now never changes.
    const QImage& image() const;
    // A new size keeps what was drawn; new area gets the back colour.
    void resize(QSize pixels);
    // The background picture that Cls shows at (0, 0) at its own size; a null image removes it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    void cls() override;

protected:
    QPainter& painter() override;
    void drawPicture(const QImage& picture, const QRect& target, const QRect& source, RasterOp op) override;
    void drawShape(const QPen& pen, const QBrush& brush,
                   const std::function<void(QPainter&)>& shape) override;

private:
    void endPainting() const;

    QImage m_image;
    QImage m_picture;
    mutable std::optional<QPainter> m_painter;
};

// The same calls on the pages of a printer. Paper has no raster operations: a mask copied with AND and
// then its picture with OR at the same place is drawn once, as the picture with alpha.
class PrinterSurface final : public DrawingSurface {
public:
    explicit PrinterSurface(QPagedPaintDevice& printer);
    ~PrinterSurface() override;

    double width() const override;
    double height() const override;

    // Whether painting on the printer could start; false when its output cannot be opened.
    bool isActive() const { return m_painter.isActive(); }
    // False when the printer refused the page or the end of the document.
    bool newPage();
    bool endDoc();

protected:
    QPainter& painter() override;
    void drawPicture(const QImage& picture, const QRect& target, const QRect& source, RasterOp op) override;

private:
    struct PendingMask {
        QImage mask;
        QRect target;
    };
    void flushMask();

    QPagedPaintDevice& m_printer;
    QPainter m_painter;
    std::optional<PendingMask> m_pending;
};

} // namespace platform::drawing
