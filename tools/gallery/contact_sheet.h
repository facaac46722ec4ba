// A contact sheet: labelled cells laid out in rows on one picture, saved as PNG.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace gallery {

class ContactSheet {
public:
    ContactSheet(const QString& title, int width, int scale = 1);

    // Adds a cell of the given size (before scaling), drawn by `draw` into an image of that size.
    void add(const QString& label, QSize size, const std::function<void(QImage&)>& draw);
    // Starts a new row with a heading.
    void heading(const QString& text);
    bool save(const QString& path) const;

private:
    void newRow();
    void ensureHeight(int needed);

    int m_width;
    int m_scale;
    QImage m_sheet;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

// The widget shown, so that its drawn controls paint, then grabbed and hidden again. Every grab of a
// window checks that its captions fit (caption_check.h); with the key walk on, a dialog is then walked
// with the keyboard too (keyboard_reach.h), after its picture is taken.
QImage grabShown(QWidget& widget);
// Off by default: the walk moves the focus, which the sheets of a plain run need not show.
void setKeyWalk(bool on);
// The main frame with the page it shows, as it is now.
QImage grabFrame();
// Adds a cell of the dialog as a user sees it.
void addDialog(ContactSheet& sheet, const QString& label, QDialog& dialog);
// Adds a cell of the main frame with the page it shows.
void addFrame(ContactSheet& sheet, const QString& label);

} // namespace gallery
