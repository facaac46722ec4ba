// A part of a self-drawn control that answers the mouse on its own: it reports when the pointer comes
// over it or leaves it (leaving, hiding and the window losing activation all count as leaving) and a
// click of the left button released over it.
#pragma once

#include "ui/controls/drawn_control.h"

class OblastIkony : public controls::DrawnControl {
    Q_OBJECT
public:
    explicit OblastIkony(QWidget* parent = nullptr);

    bool jePodKurzorem() const { return m_uvnitr; }

Q_SIGNALS:
    void najeti(bool uvnitr);
    void klik();

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void nastavUvnitr(bool uvnitr);

    bool m_uvnitr = false;
    bool m_stisknuto = false;
};
