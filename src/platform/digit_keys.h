// The digit a key stands for, whatever the keyboard layout: the keys of the main row from 1 to 0 are the
// same physical keys for a user of the Czech layout, where they give "+ěščřžýáíé" and the digits only
// with Shift, as for a user of the US one; the keypad's digits count too.
#pragma once

#include <QKeyEvent>

namespace platform {

// The digit 0 to 9 of the pressed key, with or without Shift or another modifier held; -1 for a key that
// is no digit's. On X the physical key decides, so any layout's main row gives its digits; elsewhere, and
// for events a program makes itself, the key's digit or its character on the Czech layout's main row.
int digitOfKey(const QKeyEvent& event);
// The same, told whether the event's native scan code is an X key code (as on the platform "xcb").
int digitOfKey(const QKeyEvent& event, bool xKeyCodes);

} // namespace platform
