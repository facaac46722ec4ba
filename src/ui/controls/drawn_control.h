// The ground of every custom-drawn control: a widget that keeps its drawing, measures in twips and tracks
// the mouse itself. Moves report the pointer in twips; leaving, hiding and losing the window's activation
// all count as the pointer being outside, so no control keeps a hover look it no longer has.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QMouseEvent>

namespace controls {

class DrawnControl : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit DrawnControl(QWidget* parent = nullptr);

    double sirka() const; // twips
    double vyska() const; // twips
    // Bounds included, as the controls have always tested them.
    bool jeUvnitr(double x, double y) const;

protected:
    // The pointer moved; x and y in twips, relative to the control.
    virtual void pohyb(double x, double y, Qt::MouseButtons tlacitka) = 0;
    // The pointer is gone: it left the control, or the control was hidden or its window deactivated.
    virtual void odchod() = 0;

    static double twipsX(const QMouseEvent& event);
    static double twipsY(const QMouseEvent& event);
    bool jeUvnitr(const QMouseEvent& event) const { return jeUvnitr(twipsX(event), twipsY(event)); }
    // Shows what was drawn on the surface.
    void ukaz() { update(); }

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A skin colour given as a decimal text of a 0xBBGGRR number; anything that is no number is black.
uint32_t barvaZTextu(const QString& text);

} // namespace controls
