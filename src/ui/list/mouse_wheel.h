// The mouse wheel for list views: the wheel scrolls the list view that has the focus, wherever in its
// window the pointer is. Deltas add up and scroll one item per notch of 120.
#pragma once

class QWidget;
class Prehled;

namespace MouseWheel {

// The list view that the wheel scrolls, until the next call.
void SetTarget(Prehled* cil);
// Sends the wheel events of this window to the target.
void Hook(QWidget* okno);
// Stops sending them.
void Unhook();

} // namespace MouseWheel
