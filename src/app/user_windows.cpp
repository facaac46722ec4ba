/*
 * Keeps one borrowed pointer, null until set; the installer owns the object.
 */
#include "app/user_windows.h"

namespace app {
namespace {
UserWindows* g_userWindows = nullptr;
}

void setUserWindows(UserWindows* windows) {
    g_userWindows = windows;
}

UserWindows* userWindows() {
    return g_userWindows;
}

} // namespace app
