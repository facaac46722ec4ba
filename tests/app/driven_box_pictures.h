// What a message box shows the user on a real X server: the X server's picture of the place where the box
// lies, taken from the screen (the windows as they are stacked), compared with what the box itself draws.
// A picture of the box's window alone is no proof: xwd, for one, gives a box that lies wholly within two
// windows of the program black, though the screen shows it whole.
#pragma once

namespace driven {

// From now on, every message box that opens is reported once the screen shows it as it draws itself, its
// text and its buttons: BOXPICTURE|text|drawn. A box the screen never shows so is reported after a generous
// deadline, as BOXPICTURE|text| and what is wrong: "one colour" (nothing drawn there at all), "not as
// drawn", "no text" or "no button". Then Enter, pressed on the box's control with the focus, closes it.
void watchBoxPictures();

} // namespace driven
