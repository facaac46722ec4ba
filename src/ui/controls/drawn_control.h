// The ground of every custom-drawn control: a widget that keeps its drawing, measures in twips and tracks
// the mouse itself. Moves report the pointer in twips; leaving, hiding and losing the window's activation
// all count as the pointer being outside, so no control keeps a hover look it no longer has. Controls the
// keyboard reaches show it with the dotted focus frame and take Space or Enter as a click.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QKeyEvent>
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
    // The dotted focus frame of the skinned controls, on the surface between the two corners (twips).
    void nakresliRamecekFokusu(double x1, double y1, double x2, double y2);

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
};

// Space or Enter pressed and released on the focused control: a click from the keyboard, given at the
// release as the push button gives it. A release without its press on the control gives nothing.
class KlikKlavesou {
public:
    static bool jeKlavesa(const QKeyEvent& event);
    // True when the press is a click key; the control then shows itself pressed.
    bool stisk(const QKeyEvent& event);
    // True when this release completes a click. An auto-repeated release keeps the press.
    bool uvolneni(const QKeyEvent& event);
    void zrus() { m_stisk = false; }

private:
    bool m_stisk = false;
};

// The dotted focus frame of the skinned controls, drawn on a surface between the two corners (twips).
void nakresliRamecekFokusu(platform::drawing::RasterSurface& s, double x1, double y1, double x2, double y2);

// A skin colour given as a decimal text of a 0xBBGGRR number; anything that is no number is black.
uint32_t barvaZTextu(const QString& text);

} // namespace controls
