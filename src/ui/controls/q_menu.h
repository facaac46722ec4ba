// The menu bar across the top of the main pages: seven fixed entries over a skin strip, the page's own entry
// marked, the entry under the pointer highlighted, and a press reported with the entry's number (0 to 6
// are the pages; a press right of the last entry gives 7 or more, which hosts ignore). Tab reaches it: the
// focus frame then sits on an entry (the page's own until moved), Left and Right move it, and Space or Enter
// reports that entry as a press would.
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
    // The entry the focus frame sits on while the bar has the focus.
    int16_t kurzor() const { return m_kurzor; }
    int pocet() const { return static_cast<int>(m_polozky.size()); }
    QString text(int index) const { return m_polozky.at(index); }
    // The entry a position x (twips) falls on: the margin belongs to entry 0, each gap to the entry before.
    static int16_t polozkaNaX(double x);

Q_SIGNALS:
    void Click(int Index);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void klik(int16_t polozka);

    QStringList m_polozky;
    int16_t m_vybrana = -1;
    int16_t m_aktivni = -1;
    int16_t m_kurzor = 0;
    KlikKlavesou m_klavesa;
};

} // namespace controls
