// Keys as the program's key handlers compare them: the numeric key codes (13 Enter, 33 Page Up, 65 "A")
// and the shift state as a sum of 1 Shift, 2 Ctrl and 4 Alt.
#pragma once

#include <QKeyEvent>

namespace platform {

// The codes of the keys that word lists and search boxes answer.
inline constexpr int kKlavesaDelete = 46;
inline constexpr int kKlavesaF = 70;
inline constexpr int kKlavesaF2 = 113;
inline constexpr int kKlavesaF3 = 114;
inline constexpr int kKlavesaF4 = 115;

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The key code of a pressed or released key; 0 for a key without one.
int keyCode(const QKeyEvent& event);
// The shift state of modifier keys held down.
int shiftState(Qt::KeyboardModifiers modifiers);
// Whether the key types a character: a key with Ctrl, Alt or the system key held gives a command, never a
// typed character, and neither does a key whose text is a control character.
bool typesACharacter(const QKeyEvent& event);

} // namespace platform
