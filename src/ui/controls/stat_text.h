// The statistics text: rows of headings (centred, bold), label and value pairs (the label ending 1300
// twips before the right edge, the value after it) and blank lines, printed on a white framed surface.
// Rows that do not fit scroll with the skinned scroll bar at the right edge, whose value is the first row
// shown. The host empties it with CLS, adds the rows in order and paints them with Zobraz. While rows are
// out of sight Tab reaches it: it shows the dotted focus frame, and Up, Down, Page Up, Page Down, Home and
// End scroll it as its scroll bar does.
#pragma once

#include "platform/drawing/surface_widget.h"

#include <QString>
#include <cstdint>
#include <vector>

class srol;

namespace controls {

class StatText : public QWidget {
    Q_OBJECT
public:
    enum Typ : int16_t { Nadpis = 0, Polozka = 1 };

    explicit StatText(QWidget* parent = nullptr);

    // Forgets every row and paints the empty control.
    void CLS();
    // Appends a row without painting. A row of a kind other than a heading or a pair keeps its line empty.
    void AddItem(int16_t Typ, const QString& Polozka1, const QString& Polozka2);
    // Paints the rows from the scroll bar's value and arranges the scroll bar.
    void Zobraz();

    int pocet() const { return static_cast<int>(m_radky.size()); }
    // The texts of row i as added.
    QString Polozka1(int i) const { return m_radky.at(static_cast<size_t>(i)).Polozka1; }
    QString Polozka2(int i) const { return m_radky.at(static_cast<size_t>(i)).Polozka2; }
    // The line height in twips: the height of "A" in the control's font.
    double vyskaRadku() const;
    srol& posuvnik() const { return *m_srol; }
    bool posuvnikViditelny() const;
    platform::drawing::SurfaceWidget& plocha() const { return *m_plocha; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Radek {
        int16_t Typ = 0;
        QString Polozka1;
        QString Polozka2;
    };

    void UmistiPosuvnik(double h);

    std::vector<Radek> m_radky;
    platform::drawing::SurfaceWidget* m_plocha;
    srol* m_srol;
    bool m_kresli = false;
};

} // namespace controls
