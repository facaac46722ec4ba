// A part of a self-drawn control that answers the mouse on its own: it reports when the pointer comes
// over it or leaves it (leaving, hiding and the window losing activation all count as leaving) and a
// click of the left button released over it. Tab reaches it (a click leaves the focus where it was);
// focused, Space or Enter clicks it, and its owner draws the focus frame (see dokresliRamecekFokusu).
#pragma once

#include "ui/controls/drawn_control.h"

class OblastIkony : public controls::DrawnControl {
    Q_OBJECT
public:
    explicit OblastIkony(QWidget* parent = nullptr);

    bool jePodKurzorem() const { return m_uvnitr; }
    // The owner calls it after drawing the area's face; it frames the face while the area has the focus.
    void dokresliRamecekFokusu();

Q_SIGNALS:
    void najeti(bool uvnitr);
    void klik();
    // The area gained or lost the focus; the owner draws its face again.
    void zmenaFokusu();

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void nastavUvnitr(bool uvnitr);

    bool m_uvnitr = false;
    bool m_stisknuto = false;
    controls::KlikKlavesou m_klavesa;
};
