// Pinning a window on top of the others, as the dictionary window does to come to the front.
#pragma once

#include <cstdint>

class QWidget;

namespace AlwaysOnTop {

// True raises and activates the window without moving or resizing it, and returns non-zero when there
// was a window; False unpins, which leaves the window where it is, and returns 0.
int32_t NastavVzdyNahore(QWidget* hwnd, bool flag);

} // namespace AlwaysOnTop
