// The keys that word lists with a search box share: F2 opens the word editor, F4 the word card, and F3 or
// Ctrl+F puts the caret into the tool bar's search box. The keys act when they are released.
#pragma once

#include "platform/key_codes.h"

namespace windows {

template <class Edituj, class Hledej, class Karta>
void klavesaSeznamuSlovicek(int KeyCode, int Shift, Edituj edituj, Hledej hledej, Karta karta) {
    if (KeyCode == platform::kKlavesaF2)
        edituj();
    else if (KeyCode == platform::kKlavesaF3 ||
             (KeyCode == platform::kKlavesaF && Shift == platform::kCtrlMask))
        hledej();
    else if (KeyCode == platform::kKlavesaF4)
        karta();
}

} // namespace windows
