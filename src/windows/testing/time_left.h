// The remaining-time bar: a white strip of which the given share, from the left, is covered by the bar
// picture. The test window and the timed games set the share on every tick.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QImage>
#include <cstdint>

namespace windows {

class TimeLeft : public QWidget {
    Q_OBJECT
public:
    explicit TimeLeft(QWidget* parent = nullptr);

    int16_t Procenta() const { return m_procenta; }
    // Stores the share (a fraction rounded half to even) and redraws; 0 or less leaves the strip white,
    // above 100 the picture reaches past the edge.
    void setProcenta(double procenta);

    platform::drawing::SurfaceWidget* plocha() const { return m_picv; }

protected:
    // The strip follows the control's size; the drawing is renewed only by the next share.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Vykresli();

    platform::drawing::SurfaceWidget* m_picv;
    QImage m_imgVybrana;
    int16_t m_procenta = 0;
};

} // namespace windows
