// What a user sees of a window: a control shown with it and not moved off it (as the hidden cancel buttons
// are). The window checks (captions, keyboard reach) look at these controls only.
#pragma once

#include <QRect>
#include <QWidget>

namespace testsupport {

inline bool viditelnyVOkne(const QWidget& okno, const QWidget& w) {
    return (&w == &okno || w.isVisibleTo(&okno)) &&
           QRect(w.mapTo(&okno, QPoint(0, 0)), w.size()).intersects(okno.rect());
}

} // namespace testsupport
