// The window that a modal window about to open belongs to.
#pragma once

class QWidget;

namespace platform {

// The open modal window, else the active window, else the program's main window: never a hidden one.
// A modal window without an owner is tied to the program only loosely, and a window manager that raises
// the main window (a click on it, an activation that comes late on a busy machine) stacks it under the
// main window, which it blocks: the user sees nothing happen. Between the hiding of one modal window and
// the activation of the window under it, no window is active, so the main window stands in.
QWidget* ownerWindow();

} // namespace platform
