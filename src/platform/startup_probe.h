// The mark of the start-up benchmark (bench/startup.sh): with TARVENIX_STARTUP_PROBE in the environment,
// the process writes the line "drawn" to standard output once the first window the user works in has been
// painted whole (the frame with its first page, or the login window) and the paint has reached the
// screen. Without the variable, and after the first mark, it does nothing.
#pragma once

class QWidget;

namespace platform {

// Marks the next complete paint of this top-level window, which it asks for.
void ohlasPrvniVykresleni(QWidget& okno);

} // namespace platform
