// The answer pie: the wrong share of a total as a sector in one colour and the rest of the ellipse in
// another, on a white surface that keeps its picture until the next drawing. The three values are texts;
// values that are no numbers, a total of 0 or parts above the total draw nothing and leave the picture.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>

namespace controls {

class Kolac : public QWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kBarvaSpatne = 0x31B7F7;
    static constexpr uint32_t kBarvaZbytek = 0x31EE82;

    explicit Kolac(QWidget* parent = nullptr);

    // Draws the pie from the three values; true when it drew.
    bool Nakresli();
    // A changed total or wrong part draws at once; the right part only takes part in the next check.
    QString Celkem() const { return m_celkem; }
    void setCelkem(const QString& celkem);
    QString Spatne() const { return m_spatne; }
    void setSpatne(const QString& spatne);
    QString Dobre() const { return m_dobre; }
    void setDobre(const QString& dobre) { m_dobre = dobre; }
    void CLS();

    // The last spoke (0 to 360, one a degree from the lower right, turning through the right and the top)
    // drawn in the wrong colour, as last drawn; -1 before any drawing.
    int spatnychPaprsku() const { return m_spatnychPaprsku; }
    platform::drawing::SurfaceWidget& plocha() const { return *m_plocha; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::drawing::SurfaceWidget* m_plocha;
    QString m_celkem = QStringLiteral("Label1");
    QString m_spatne = QStringLiteral("Label1");
    QString m_dobre = QStringLiteral("0");
    int m_spatnychPaprsku = -1;
};

} // namespace controls
