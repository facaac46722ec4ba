/*
 * Renders the list view in nine column layouts, then without focus, empty and enlarged, and the
 * scroll bar in four states, into three PNG sheets. Each picture comes from a real widget that is
 * built, shown, driven by synthetic mouse events and grabbed, then copied into a sheet cell. The
 * skin has to be installed first, because the widgets and the sample lists both draw on it.
 */
#include "list_view_sheets.h"

#include "contact_sheet.h"
#include "platform/drawing/surface_widget.h"
#include "sample_lists.h"
#include "ui/controls/srol.h"
#include "ui/list/prehled.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

namespace gallery {

namespace {

using Loader = void (C_vzhledPrehledu::*)();

// One column layout to show: its label, the member function that sets up the columns, and a
// factory for a sample list that suits those columns. The factory takes the skin because some of
// the sample lists need it.
struct Layout {
    QString name;
    Loader loader;
    std::function<testsupport::FixtureList(const C_Skiny&)> list;
};

// Delivers one mouse event straight to the widget at x = 60 and the given height in pixels. A move
// carries no button, so it reads as hovering; other types carry the left button. The modifiers let
// a press act as a Ctrl+click.
void send(QWidget* surface, QEvent::Type type, double y, Qt::KeyboardModifiers modifiers) {
    const QPointF at(60, y);
    QMouseEvent e(type, at, surface->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, modifiers);
    QApplication::sendEvent(surface, &e);
}

// The geometry is in twips, 15 to a pixel, while mouse events need pixels. An item from 600 to 900
// has its middle at 750, which gives y = 50.
double middleOf(const Prehled& view, int32_t i) {
    const PrehledGeometrie g = view.geometrie();
    return (g.horni(i) + g.dolni(i)) / 2 / 15;
}

// The list scrolled to its middle: two flagged items above the current one, which is flagged too, and the
// mouse over an item below it.
QImage render(const Layout& layout, const C_Skiny& skin, bool focus, bool empty) {
    QWidget window;
    window.resize(457, 340);
    Prehled view(&window);
    view.setGeometry(10, 10, 437, 320);
    window.show();
    // Without an active window setFocus would not give the view the focus, and the focused look
    // could not be drawn.
    QApplication::setActiveWindow(&window);
    if (focus)
        view.setFocus();
    (view.FormatovaniSlupce().*layout.loader)();
    // The view is handed a pointer to this local list, so the list has to stay alive until the
    // window has been grabbed.
    const testsupport::FixtureList list = empty ? testsupport::FixtureList{} : layout.list(skin);
    view.Seznam(&list);
    view.SelectEnabled(true);
    // With 40 items mid is 20: the view scrolls to item 17, Ctrl+clicks go to 18 and 20, and the
    // pointer ends over 21. The clicks come after the scrolling, since item positions depend on
    // it.
    const int32_t mid = list.Count() / 2;
    view.ZobrazPrehled(mid - 3);
    // An empty list has no item whose middle could be clicked or hovered.
    if (!empty) {
        QWidget* surface = &view.plocha();
        send(surface, QEvent::MouseButtonPress, middleOf(view, mid - 2), Qt::ControlModifier);
        send(surface, QEvent::MouseButtonPress, middleOf(view, mid), Qt::ControlModifier);
        send(surface, QEvent::MouseMove, middleOf(view, mid + 1), Qt::NoModifier);
    }
    view.Nakresli(true);
    return window.grab().toImage();
}

// The scroll bar with the pointer over its track and up arrow, dragging the thumb, or holding an arrow.
QImage renderBar(const QString& state) {
    srol bar;
    bar.resize(17, 200);
    bar.show();
    bar.setMax(100);
    bar.setMin(0);
    bar.setLargeChange(25);
    bar.setValue(50);
    // The held buttons are passed separately from the event type, so that a move can be either a
    // hover or a drag. Positions are in the coordinates of the part that receives the event.
    auto mouse = [](QWidget* part, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, part->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(part, &e);
    };
    // The parts are found by their place in the shown bar of 17 by 200 pixels: y = 100 hits the
    // track, 2 the upper arrow and 197 the lower one. Another size would need other points.
    QWidget* track = bar.childAt(8, 100);
    // The state "normal" matches none of the branches, so that bar is grabbed untouched.
    if (state == u"hovered") {
        mouse(track, QEvent::MouseMove, {8, 66}, Qt::NoButton);
        mouse(bar.childAt(8, 2), QEvent::MouseMove, {8, 8}, Qt::NoButton);
    } else if (state == u"dragged") {
        // The thumb is pressed at y = 80 and moved to 90 with the button still down. No release
        // follows, so the grab catches it in mid-drag.
        mouse(track, QEvent::MouseButtonPress, {8, 80}, Qt::LeftButton);
        mouse(track, QEvent::MouseMove, {8, 90}, Qt::LeftButton);
    } else if (state == u"arrow pressed") {
        mouse(bar.childAt(8, 197), QEvent::MouseButtonPress, {8, 8}, Qt::LeftButton);
    }
    return bar.grab().toImage();
}

} // namespace

bool saveListViewSheets(const QString& folder) {
    // The list view draws its frames and its scroll bar from the program's skin.
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    const C_Skiny& skin = *Skiny();
    // The order matters further down: entry 0, the words, and entry 5, the games, are picked by
    // index for the unfocused, empty and enlarged pictures.
    const QList<Layout> layouts = {
        {QStringLiteral("NactiVypisSlovicek"), &C_vzhledPrehledu::NactiVypisSlovicek,
         [](const C_Skiny& s) { return testsupport::slova(s, 40); }},
        {QStringLiteral("NactiVypisSkupin"), &C_vzhledPrehledu::NactiVypisSkupin,
         [](const C_Skiny& s) { return testsupport::lekce(s, 30); }},
        {QStringLiteral("NactiVypisSlovicekTiskSmall"), &C_vzhledPrehledu::NactiVypisSlovicekTiskSmall,
         [](const C_Skiny& s) { return testsupport::slova(s, 40); }},
        {QStringLiteral("NactiVypisSlovicekTisk"), &C_vzhledPrehledu::NactiVypisSlovicekTisk,
         [](const C_Skiny& s) { return testsupport::slova(s, 40); }},
        {QStringLiteral("NactiVypisZkouseni"), &C_vzhledPrehledu::NactiVypisZkouseni,
         [](const C_Skiny&) { return testsupport::typyZkouseni(20); }},
        {QStringLiteral("NactiVypisHer"), &C_vzhledPrehledu::NactiVypisHer,
         [](const C_Skiny& s) { return testsupport::hry(s, 12); }},
        {QStringLiteral("NactiVypisStitku"), &C_vzhledPrehledu::NactiVypisStitku,
         [](const C_Skiny&) { return testsupport::stitky(40); }},
        {QStringLiteral("NactiVypisSlovicekDoHer"), &C_vzhledPrehledu::NactiVypisSlovicekDoHer,
         [](const C_Skiny& s) { return testsupport::slovaDoHer(s, 40); }},
        {QStringLiteral("NactiVypisUzivatelu"), &C_vzhledPrehledu::NactiVypisUzivatelu,
         [](const C_Skiny& s) { return testsupport::uzivatele(s, 12); }},
    };
    ContactSheet sheet(QStringLiteral("List view: each column layout, middle of the list, focused"), 1420);
    for (const Layout& layout : layouts) {
        const QImage image = render(layout, skin, true, false);
        // The callback refers to this iteration's image without copying it, so it may be run only
        // while the iteration lasts.
        sheet.add(layout.name, image.size(), [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, image); });
    }
    sheet.heading(QStringLiteral("Without the focus, and the empty list"));
    const QImage unfocused = render(layouts[0], skin, false, false);
    sheet.add(QStringLiteral("NactiVypisSlovicek, no focus"), unfocused.size(),
              [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, unfocused); });
    const QImage empty = render(layouts[0], skin, true, true);
    sheet.add(QStringLiteral("empty list"), empty.size(),
              [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, empty); });
    // Frames, icons and the scroll bar at twice the size, to see their pixels.
    ContactSheet zoom(QStringLiteral("List view at 2x: words and games"), 1800, 2);
    for (const QImage& image : {render(layouts[0], skin, true, false), render(layouts[5], skin, true, false)})
        zoom.add({}, image.size(), [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, image); });
    ContactSheet bars(QStringLiteral("Scroll bar at 3x: Max 100, LargeChange 25, Value 50"), 700, 3);
    for (const QString& state : {QStringLiteral("normal"), QStringLiteral("hovered"),
                                 QStringLiteral("dragged"), QStringLiteral("arrow pressed")}) {
        const QImage image = renderBar(state);
        bars.add(state, image.size(), [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, image); });
    }
    // The sheets are written in turn, and the first failure skips the rest and makes the result
    // false.
    return sheet.save(folder + QStringLiteral("/list_view.png")) &&
           zoom.save(folder + QStringLiteral("/list_view_2x.png")) &&
           bars.save(folder + QStringLiteral("/scroll_bar_3x.png"));
}

} // namespace gallery
