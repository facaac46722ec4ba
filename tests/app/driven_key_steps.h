// The driver's steps of a user at the keyboard of a real X server (QT_QPA_PLATFORM=xcb, a window manager):
//   untilactive     waits until the frame is the active window, which the keys reach
//   xkeys:KEYS      presses KEYS with xdotool, as a user does (space-separated xdotool names:
//                   "Down Return", "ctrl+Next", "shift+Tab"), and waits until the program has had every
//                   key's release; prints TIMEOUT|xkeys after a generous deadline
//   xquick:MS:KEYS  presses KEYS as xkeys does, MS milliseconds apart, as a user quicker than the program
//                   ("40:Return Escape")
//   xhold:KEY:N     holds KEY down with xdotool until the X server has sent N repeats of it, then lets it go
//                   and waits for its release; prints HELD|KEY|the presses the program had, the first
//                   and every repeat, and TIMEOUT|xhold after a generous deadline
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

class QWidget;

namespace driven {

// Runs events until the condition holds; false after a minute, a deadline reached only when the awaited
// event never comes.
bool pumpUntil(const std::function<bool()>& condition);

// Presses the keys (xdotool names, space-separated), by default as quickly as xdotool does, and waits until
// the program has had every key's release; false, with TIMEOUT|xkeys, after the deadline.
bool pressKeys(const QString& keys, int apartMs = -1);

// Presses a key whose press closes the window and waits for it to close: the key's release then reaches
// no window of the program. False, with TIMEOUT|step, when the window stays.
bool pressClosingKey(const QWidget& window, const QString& key, const QString& step);

// True when the X server sends the keys to the window: the window manager has given it the input focus.
// Qt calls the window below a modal dialog active as the dialog closes, a moment before that.
bool hasXFocus(const QWidget& window);

// True when the step was one of these.
bool runKeyStep(const QString& name, const QString& argument);

} // namespace driven
