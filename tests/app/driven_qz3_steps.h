// The driver's user in the matching window "Import z QZ3" of a lesson file of the earlier format:
//   TARVENIX_DRIVE_QZ3  commands separated by ",", run in order once the file's lesson header is stored;
//                       those before "window" run before the window opens (and matches the rows exactly),
//                       the others in the open window, which then prints QZ3|rows left and is closed:
//                       hold:PROGRAM (a second process, PROGRAM <database> hold 0, holds a write
//                       transaction of the database until "release" or the window's end)  release
//                       press:CAPTION (the window's tool bar button)
#pragma once

namespace driven {

// Puts the scripted user in front of the installed windows' own "Import z QZ3", or does nothing when the
// script has no commands for it.
void watchQz3Window();

} // namespace driven
