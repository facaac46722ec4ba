// The event pump inside a step that runs on the user-interface thread: painting, timers, the network and
// the step's own progress go on, while what the user does meanwhile (keys, mouse buttons and the wheel,
// closing a window from the window manager) waits in the window system's queue. That input acts once the
// step has returned to the program's loop, on the state the step left: never inside the step, where it
// could end a test, close a window or answer again under a handler that is still running.
#pragma once

class QEventLoop;

namespace platform {

// Lets the pending events run once.
void runPendingEvents();

// Runs the loop until it quits, on the same terms.
void waitInStep(QEventLoop& loop);

} // namespace platform
