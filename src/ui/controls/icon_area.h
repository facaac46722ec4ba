// A part of a self-drawn control that answers the mouse on its own: it reports when the pointer comes
// over it or leaves it (leaving, hiding and the window losing activation all count as leaving) and a
// click of the left button released over it.
#pragma once

#include "platform/drawing/surface_widget.h"

class OblastIkony : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit OblastIkony(QWidget* parent = nullptr);

    bool jePodKurzorem() const { return m_uvnitr; }

Q_SIGNALS:
    void najeti(bool uvnitr);
    void klik();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool obsahuje(QPointF bod) const;
    void nastavUvnitr(bool uvnitr);

    bool m_uvnitr = false;
    bool m_stisknuto = false;
};
