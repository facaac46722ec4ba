// The skinned vertical scroll bar: an up arrow, a track with a thumb and a down arrow drawn from the skin,
// over a hidden platform scroll bar that holds the value and its range. Without a skin the platform bar
// itself is shown.
#pragma once

#include "platform/interval_timer.h"

#include <QScrollBar>
#include <QWidget>
#include <cstdint>

namespace platform::drawing {
class SurfaceWidget;
}

class srol : public QWidget {
    Q_OBJECT
public:
    explicit srol(QWidget* parent = nullptr);
    ~srol() override;

    int32_t Value() const { return m_model.value(); }
    // A value above Max is lowered to Max (and one below Min raised to Min).
    void setValue(int32_t New_Value);
    int32_t Max() const { return m_model.maximum(); }
    void setMax(int32_t New_Max);
    int32_t Min() const { return m_model.minimum(); }
    void setMin(int32_t New_Min);
    int32_t LargeChange() const { return m_model.pageStep(); }
    // A page step of 0 or less is ignored.
    void setLargeChange(int32_t New_LargeChange);
    int32_t SmallChange() const { return m_model.singleStep(); }
    void setSmallChange(int32_t New_SmallChange);
    // Draws the thumb hovered and the arrows normal.
    void Refresh();

    // The thumb's length as last drawn, in twips (for the layout of hosts and for tests).
    float delkaJezdce() const { return m_delkaJezdce; }
    // The track's height in twips: the control's height less the two arrows.
    float vyskaDrahy() const;

Q_SIGNALS:
    void Change();
    // A key pressed while a part of the bar has the focus; the bar itself moves nothing for it.
    void KeyDown(int KeyCode, int Shift);
    // The platform bar's own thumb is being dragged (only while no skin exists).
    void Scroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Vzhled { N, A, D };
    enum class Sipka { Nahoru, Dolu };

    void rozvrhni();
    void ZobrazStred(Vzhled vzhled);
    void ukazSipku(Sipka sipka, Vzhled vzhled);

    void sipkaStisk(Sipka sipka);
    void sipkaPohyb(Sipka sipka, QPointF pozice, Qt::MouseButtons tlacitka);
    void sipkaKrok(Sipka sipka);
    void drahaStisk(float y);
    void drahaPohyb(QPointF pozice, Qt::MouseButtons tlacitka);
    void drahaUvolneni();
    void strankaDolu();
    void strankaNahoru();
    void vseVen(); // leave, hide and deactivation: the pointer counts as outside every part

    QScrollBar m_model;
    platform::drawing::SurfaceWidget* m_picu;
    platform::drawing::SurfaceWidget* m_picPlace;
    platform::drawing::SurfaceWidget* m_picD;
    platform::IntervalTimer m_timer1{50};
    platform::IntervalTimer m_timer2{50};
    platform::IntervalTimer m_timer3{300};
    platform::IntervalTimer m_timer4{300};
    int16_t m_velikostSipky = 0;
    float m_delkaJezdce = 0;
    bool m_tazeni = false;
    float m_tazeniY = 0;
    int32_t m_tazeniHodnota = 0;
};
