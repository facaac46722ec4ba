// A small horizontal slider drawn with two lines: a track and a marker at the value. The user sets the
// value by pressing or dragging with the left button; the host reads Value. It uses no skin picture.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

namespace platform::drawing {
class SurfaceWidget;
}

namespace slider_geometry {

// The marker's x for a value, in twips; none while Max is 0 or the range is empty.
std::optional<float> poloha(float value, float min, float max, float sirka, float okraj);
// The value at the pointer's x, held in Min..Max; none on a control too narrow to have a track.
std::optional<float> hodnota(float x, float min, float max, float sirka, float okraj);

} // namespace slider_geometry

class slider : public QWidget {
    Q_OBJECT
public:
    explicit slider(QWidget* parent = nullptr);

    // Stores the value; the marker moves at the next drawing.
    void setValue(float aValue) { m_value = aValue; }
    // The value; reading it redraws the control.
    float Value();
    void setMax(float aMax) { m_max = aMax; }
    void setMin(float aMin) { m_min = aMin; }
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hodnotaZ(double xPixely);

    float m_value = 0;
    float m_max = 0;
    float m_min = 0;
    int16_t m_okraj = 500;
    bool m_najeto = false;
    uint32_t m_barva = 0xFFFFFF; // the drawing colour, which the track keeps from the last drawing
    platform::drawing::SurfaceWidget* m_plocha;
};
