/*
 * Raises and activates the top-level window containing the given widget; null or false does
 * nothing.
 */
#include "ui/controls/always_on_top.h"

#include <QWidget>

namespace AlwaysOnTop {

int32_t NastavVzdyNahore(QWidget* hwnd, bool flag) {
    if (!flag || !hwnd)
        return 0;
    QWidget* okno = hwnd->window();
    okno->raise();
    okno->activateWindow();
    return 1;
}

} // namespace AlwaysOnTop
