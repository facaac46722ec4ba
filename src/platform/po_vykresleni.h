// Work that must not delay a window's first picture: it runs once the window has been painted whole and
// the paint has reached the screen.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs `akce` after the next complete paint of this top-level window, children included, which it asks
// for. The actions of one window run in the order they were given; none runs if the window goes first.
void poVykresleni(QWidget& okno, std::function<void()> akce);

} // namespace platform
