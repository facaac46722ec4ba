// The framed progress meter: a white surface, a grey frame with rounded corners and a green bar of equal
// blocks, showing Value out of Max. Both are numbers given as text, as the labels they come from hold them.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>
#include <optional>

class Prog : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit Prog(QWidget* parent = nullptr);

    // Setting Max does not redraw: a host that changes both sets Max first and Value second.
    QString Max() const { return m_max; }
    void setMax(const QString& max) { m_max = max; }
    // A Value other than the one held redraws the meter.
    QString Value() const { return m_value; }
    void setValue(const QString& value);

    // How many blocks a meter of this size shows for these texts; none when either text is not a number
    // that fits 32 bits or Max is 0 (the meter is then only white, without frame).
    static std::optional<int> pocetBloku(double sirkaTwips, const QString& max, const QString& value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Nakresli();

    QString m_max = QStringLiteral("100");
    QString m_value = QStringLiteral("60");
};
