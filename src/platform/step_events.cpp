#include "platform/step_events.h"

#include <QEventLoop>
#include <QTimer>

namespace platform {

// One pass of a loop of its own, which quits as soon as it has run what was pending. A bare processEvents
// with the same flag keeps the input back as well, but leaves it stuck in the queue afterwards, on X as
// offscreen, until some later input happens to come: the keys a user pressed during the step would wait
// for the next key.
void runPendingEvents() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    waitInStep(loop);
}

// Qt keeps back the window system's user input, window closes included, while a loop runs with this flag,
// and hands it on in order once events run without it.
void waitInStep(QEventLoop& loop) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
