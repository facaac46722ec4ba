// The success-rate bar chart: one bar per date, as high as that date's success percentage, painted with a
// green-to-red gradient whose green top shows only on high bars. When the bars do not fit, the newest are
// shown. The host clears it, adds the items from the oldest date to the newest and repaints it.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace windows {

class Graf_uspesnost : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    static constexpr int32_t kNejvicePolozek = 500;

    struct Polozka {
        QString Nadpis;      // the date; the bar's label shows its day and month
        QString Dlouhypopis; // kept, not shown
        int16_t mY = 0;      // the success percentage, 0 to 100
        int16_t mZ = 0;      // kept, not shown
    };

    explicit Graf_uspesnost(QWidget* parent = nullptr);

    // Forgets the items; the picture stays until the next paint.
    void CLS();
    // Appends an item; once 500 are stored, further items are ignored.
    void AddItem(const QString& Nadpis, const QString& Dlouhypopis, int16_t mY, int16_t mZ);
    // Repaints the chart; a control smaller than 3000 x 2000 twips keeps what it shows.
    void ZobrazPrehled();

    const std::vector<Polozka>& polozky() const { return m_polozky; }
    // The first item the last paint showed a bar for.
    int32_t prvniZobrazena() const { return m_prvni; }
    // A bar's label: day and month of its date ("5.3."), empty when the text is no date.
    static QString popisekSloupce(const QString& Nadpis);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZobrazNenalezeno();

    std::vector<Polozka> m_polozky;
    int32_t m_prvni = 0;
    QImage m_graf;           // the bar picture, its bottom row repeated below it
    double m_vyskaGrafu = 0; // the bar picture's own height, twips
};

} // namespace windows
