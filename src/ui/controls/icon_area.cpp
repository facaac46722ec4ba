/*
 * Translates mouse and keyboard input into signals and leaves the drawing to the owner. Mouse and
 * keys each keep their own pressed flag, and both end in the same klik signal.
 */
#include "ui/controls/icon_area.h"

OblastIkony::OblastIkony(QWidget* parent) : DrawnControl(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void OblastIkony::dokresliRamecekFokusu() {
    if (hasFocus())
        nakresliRamecekFokusu(0, 0, sirka() - 15, vyska() - 15);
}

// Signals on every move inside, not just on a change, so receivers must expect repeats. The flag
// is set first, so jePodKurzorem already gives the new state in a handler.
void OblastIkony::nastavUvnitr(bool uvnitr) {
    m_uvnitr = uvnitr;
    Q_EMIT najeti(uvnitr);
}

void OblastIkony::pohyb(double x, double y, Qt::MouseButtons) {
    nastavUvnitr(jeUvnitr(x, y));
}

void OblastIkony::odchod() {
    if (m_uvnitr)
        nastavUvnitr(false);
}

void OblastIkony::mousePressEvent(QMouseEvent* event) {
    m_stisknuto = event->button() == Qt::LeftButton;
}

void OblastIkony::mouseReleaseEvent(QMouseEvent* event) {
    const bool klikl = m_stisknuto && event->button() == Qt::LeftButton && jeUvnitr(*event);
    // Cleared even when the release gives no click, so a press dragged outside leaves nothing
    // behind.
    m_stisknuto = false;
    if (klikl)
        Q_EMIT klik();
}

void OblastIkony::keyPressEvent(QKeyEvent* event) {
    if (!m_klavesa.stisk(*event))
        DrawnControl::keyPressEvent(event);
}

void OblastIkony::keyReleaseEvent(QKeyEvent* event) {
    if (m_klavesa.uvolneni(*event))
        Q_EMIT klik();
    else if (!event->isAutoRepeat())
        DrawnControl::keyReleaseEvent(event);
}

void OblastIkony::focusInEvent(QFocusEvent* event) {
    DrawnControl::focusInEvent(event);
    Q_EMIT zmenaFokusu();
}

void OblastIkony::focusOutEvent(QFocusEvent* event) {
    DrawnControl::focusOutEvent(event);
    // Otherwise a key released after the focus returned could complete the old press.
    m_klavesa.zrus();
    Q_EMIT zmenaFokusu();
}
