/*
 * Lays out labelled cells from left to right on a picture that grows downwards, and grabs windows
 * to fill such cells. The cursor m_x, m_y marks the top left of the next cell, and m_rowHeight
 * holds the tallest cell of the current row. Space is reserved before anything is painted, and
 * saving cuts off the unused bottom. Grabbing a window also checks its captions and, with the key
 * walk on, its keyboard use.
 */
#include "contact_sheet.h"

#include "app/frm_main.h"
#include "support/caption_check.h"
#include "support/keyboard_reach.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPainter>
#include <QWidget>

namespace gallery {

namespace {

constexpr int kMargin = 12;
constexpr int kLabel = 14;
const QColor kSheetGround(0x9A, 0xA4, 0xAF);

QFont labelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool& keyWalk() {
    static bool on = false;
    return on;
}

QString windowName(const QWidget& widget) {
    return widget.windowTitle().isEmpty() ? widget.objectName() : widget.windowTitle();
}

} // namespace

void setKeyWalk(bool on) {
    keyWalk() = on;
}

// Adds 400 px beyond the need so that not every row causes a copy: needing 201 of 200 gives 601.
// It replaces m_sheet, so no painter may be open on the sheet during the call.
void ContactSheet::ensureHeight(int needed) {
    if (needed <= m_sheet.height())
        return;
    QImage grown(m_width, needed + 400, QImage::Format_RGB32);
    grown.fill(kSheetGround);
    QPainter(&grown).drawImage(0, 0, m_sheet);
    m_sheet = grown;
}

ContactSheet::ContactSheet(const QString& title, int width, int scale)
    : m_width(width), m_scale(scale), m_sheet(width, 200, QImage::Format_RGB32) {
    m_sheet.fill(kSheetGround);
    QPainter p(&m_sheet);
    p.setFont(labelFont(18, true));
    p.setPen(Qt::white);
    p.drawText(kMargin, 26, title);
    m_y = 40;
    m_x = kMargin;
}

// Does nothing at the start of a row, so a heading right after another leaves no empty row between
// them.
void ContactSheet::newRow() {
    if (m_x > kMargin) {
        m_y += m_rowHeight + kLabel + kMargin;
        m_x = kMargin;
        m_rowHeight = 0;
    }
}

void ContactSheet::heading(const QString& text) {
    newRow();
    ensureHeight(m_y + 24);
    QPainter p(&m_sheet);
    p.setFont(labelFont(14, true));
    p.setPen(Qt::white);
    p.drawText(kMargin, m_y + 16, text);
    m_y += 24;
}

void ContactSheet::add(const QString& label, QSize size, const std::function<void(QImage&)>& draw) {
    const QSize shown = size * m_scale;
    const int cellWidth = std::max(shown.width(), 60);
    // A cell too wide even for an empty row is still drawn, and its right side is clipped.
    if (m_x + cellWidth > m_width - kMargin)
        newRow();
    ensureHeight(m_y + shown.height() + kLabel + kMargin);
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(Qt::white);
    // The callback runs before add returns, so it may capture the caller's locals by reference. It
    // may also replace the image, which is then stretched to the announced size.
    draw(cell);
    QPainter p(&m_sheet);
    p.drawImage(QRect(QPoint(m_x, m_y), shown), cell);
    p.setFont(labelFont(10, false));
    p.setPen(QColor(0x1E, 0x24, 0x2B));
    p.drawText(QRect(m_x, m_y + shown.height() + 1, cellWidth + 8, kLabel), Qt::AlignLeft | Qt::AlignTop,
               label);
    m_x += cellWidth + kMargin;
    m_rowHeight = std::max(m_rowHeight, shown.height());
}

bool ContactSheet::save(const QString& path) const {
    // Right after a heading the reserved height can be less than this sum. Without the limit, copy
    // would add a strip of black rows.
    const int used = m_y + m_rowHeight + kLabel + kMargin;
    return m_sheet.copy(0, 0, m_width, std::min(used, m_sheet.height())).save(path);
}

QImage grabShown(QWidget& widget) {
    // A window the sheet showed itself has had a user's steps, and its focus is where they left it.
    std::optional<QSet<const QWidget*>> defaults;
    // The default buttons are noted before showing, which can move the focus.
    if (!widget.isVisible())
        defaults = testsupport::vychoziTlacitka(widget);
    widget.show();
    QCoreApplication::processEvents();
    testsupport::zkontrolujTitulky(widget, windowName(widget));
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bare controls some sheets show alone are walked inside the windows that hold them.
    if (keyWalk() && qobject_cast<QDialog*>(&widget))
        testsupport::zkontrolujKlavesnici(widget, windowName(widget), defaults);
    widget.hide();
    return image;
}

void addDialog(ContactSheet& sheet, const QString& label, QDialog& dialog) {
    sheet.add(label, dialog.size(), [&](QImage& cell) { cell = grabShown(dialog); });
}

QImage grabFrame() {
    app::frmMain& ram = app::frmmain();
    testsupport::zkontrolujTitulky(ram, ram.windowTitle());
    const QImage image = ram.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (keyWalk())
        testsupport::zkontrolujKlavesnici(ram, ram.windowTitle(), testsupport::vychoziTlacitka(ram));
    return image;
}

void addFrame(ContactSheet& sheet, const QString& label) {
    QApplication::processEvents();
    // Grabbed before add, which needs the size first.
    const QImage frame = grabFrame();
    sheet.add(label, frame.size(), [&](QImage& cell) { cell = frame; });
}

} // namespace gallery
