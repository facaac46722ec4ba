/*
 * Picks a visible window as owner, from the most specific candidate to the most general.
 */
#include "platform/owner_window.h"

#include <QApplication>
#include <QWidget>

namespace platform {

QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // Dialogs, popups and tooltips have window types of their own, so the comparison with
    // Qt::Window passes them over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

} // namespace platform
