// The driver's steps of a user at the keyboard of a real X server (QT_QPA_PLATFORM=xcb, a window manager):
//   untilactive     waits until the frame is the active window, which the keys reach
//   xkeys:KEYS      presses KEYS with xdotool, as a user does (space-separated xdotool names:
//                   "Down Return", "ctrl+Next", "shift+Tab"), and waits until the program has had every
//                   key's release; prints TIMEOUT|xkeys after a generous deadline
//   focus           prints FOCUS|current page|the focused control's name (its class when it has none)|
//                   the entry or the button the focus frame sits on in a page menu or a tool bar, the
//                   focused cell of the picture grid, else -
//   xpick:WHICH     presses with xdotool the digit of the test window's right picture (WHICH "right") or
//                   of the first wrong one not yet struck ("wrong"), as a digit (with Shift where the layout
//                   gives it so); xpick:WHICH:LAYOUT presses the main row's key of the digit as the layout
//                   ("us", "cz") gives it without Shift; prints NOPICTURE|xpick without a picture question
//   xarrowsto:right presses with xdotool the arrows that move the picture grid's focus frame to the right
//                   picture (NOPICTURE|xarrowsto without a picture question)
#pragma once

#include <QString>
#include <functional>

namespace driven {

// Runs events until the condition holds; false after a minute, a deadline reached only when the awaited
// event never comes.
bool pumpUntil(const std::function<bool()>& condition);

// True when the step was one of these.
bool runKeyStep(const QString& name, const QString& argument);

} // namespace driven
