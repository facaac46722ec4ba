// The keys that word lists with a search box share: F2 opens the word editor, F4 the word card, and F3 or
// Ctrl+F puts the caret into the tool bar's search box. The keys act when they are released, except
// Ctrl+F, which acts as it goes down: a quick typist lets Ctrl go before F.
#pragma once

#include "platform/key_codes.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"

namespace windows {

// Ctrl+F pressed in the list puts the caret into the bar's search box.
inline void hledaniCtrlF(Prehled& seznam, controls::MyRibbon& ribbon) {
    QObject::connect(&seznam, &Prehled::KeyDown, &ribbon, [&ribbon](int KeyCode, int Shift) {
        if (KeyCode == platform::kKlavesaF && Shift == platform::kCtrlMask)
            ribbon.SetFocusTextBox();
    });
}

template <class Edituj, class Hledej, class Karta>
void klavesaSeznamuSlovicek(int KeyCode, Edituj edituj, Hledej hledej, Karta karta) {
    if (KeyCode == platform::kKlavesaF2)
        edituj();
    else if (KeyCode == platform::kKlavesaF3)
        hledej();
    else if (KeyCode == platform::kKlavesaF4)
        karta();
}

} // namespace windows
