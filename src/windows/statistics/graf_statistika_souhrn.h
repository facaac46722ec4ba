// The day chart of the statistics summary: per day on which the user first met new words, the running
// total (solid green) and that day's new words (dotted orange) over a light grey grid. Over a point a
// panel shows its date, the running total and the new words. Points are only appended.
#pragma once

#include "ui/controls/drawn_control.h"

#include <cstdint>
#include <vector>

class QLabel;

namespace windows {

class GrafStatistikaSouhrn : public controls::DrawnControl {
    Q_OBJECT
public:
    struct Bod {
        int32_t Slovicek = 0; // words first tested that day
        int32_t celkem = 0;   // the running total up to this day
        int32_t Den = 0;      // the day number
    };

    explicit GrafStatistikaSouhrn(QWidget* parent = nullptr);

    // Appends a day; the host adds them in ascending order.
    void Add(int32_t Den, int32_t Slovicek);
    void Nakresli();

    const std::vector<Bod>& body() const { return m_body; }
    int32_t maximum() const { return m_maximum; }
    int32_t najetyBod() const { return m_najety; }
    platform::drawing::SurfaceWidget& picv() const { return *m_picv; }
    QWidget& picOkno() const { return *m_picOkno; }
    QLabel& lblDne() const { return *m_lblDne; }
    QLabel& lblCelkem() const { return *m_lblCelkem; }
    QLabel& lblNov() const { return *m_lblNov; }

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override {}
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The pointer over the plot box at (x, y), twips within it, as a mouse move reports it.
    void pohybNadGrafem(double x, double y);
    void VypoctiVelDne();
    void NakresliMrizku();
    void PresunOkno();
    double yBodu(int32_t hodnota) const;

    std::vector<Bod> m_body;
    int32_t m_celkem = 0;
    int32_t m_maximum = 0;
    double m_velDne = 0;  // twips per word
    double m_krok = 0;    // twips from one point to the next
    int32_t m_najety = 0; // the hovered point
    platform::drawing::SurfaceWidget* m_picv;
    QWidget* m_picOkno;
    QLabel* m_lblDne;
    QLabel* m_lblCelkem;
    QLabel* m_lblNov;
};

} // namespace windows
