// The menu bar across the top of the main pages: seven fixed entries over a skin strip, the page's own entry
// marked, the entry under the pointer highlighted, and a press reported with the entry's number (0 to 6
// are the pages; a press right of the last entry gives 7 or more, which hosts ignore).
#pragma once

#include "ui/controls/drawn_control.h"

#include <QStringList>
#include <cstdint>

namespace controls {

class qMenu : public DrawnControl {
    Q_OBJECT
public:
    explicit qMenu(QWidget* parent = nullptr);

    void ZmenVybranou(int16_t aVybrana);
    void Refresh();

    int16_t vybrana() const { return m_vybrana; }
    int16_t aktivni() const { return m_aktivni; }
    // The entry a position x (twips) falls on: the margin belongs to entry 0, each gap to the entry before.
    static int16_t polozkaNaX(double x);

Q_SIGNALS:
    void Click(int Index);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList m_polozky;
    int16_t m_vybrana = -1;
    int16_t m_aktivni = -1;
};

} // namespace controls
