// A row of square letter tiles painted with the skin's game pictures: "_" is an empty tile (unless the row
// shows it as a character) and " " a gap.
// The pointer hovers a tile; a press toggles its selection and reports the letter and the letters
// selected so far, in the order they were selected. Any length of text is shown; the tiles shrink to fit
// the control's width.
#pragma once

#include "ui/controls/background_piece.h"
#include "ui/controls/drawn_control.h"

#include <QString>
#include <vector>

namespace controls {

class Pismenka : public DrawnControl {
    Q_OBJECT
public:
    explicit Pismenka(QWidget* parent = nullptr);

    // The piece of the window's background painted under the tiles at every repaint; no repaint by itself.
    void PaintPicture(const QImage& obrazek, double x1, double y1, const platform::drawing::PictureArea& oblast);
    // A row that stops reacting drops its hover look at once.
    void setReagovatNaMys(bool reagovat);
    void setZobrazitMinVybrane(bool zobrazit) { m_zobrazitMinVybrane = zobrazit; }
    void setVsechnoSpravne(bool spravne) { m_vsechnoSpravne = spravne; }
    // Whether "_" stands for an empty tile (the default) or is a character like any other.
    void setPodtrzitkoPrazdne(bool prazdne) { m_podtrzitkoPrazdne = prazdne; }

    const QString& pismenka() const { return m_pismenka; }
    // New letters: nothing selected, nothing pressed; the selection string keeps its text.
    void setPismenka(const QString& pismenka);
    const QString& Stisknuta() const { return m_stisknuta; }
    // Selects, for each character in turn, the first unselected tile of that letter (any case).
    void setStisknuta(const QString& stisknuta);

    double velikostPolicka() const { return m_velikost; } // twips
    // 1-based; -1 when none.
    int najeto() const { return m_najeto; }
    bool jeVybrane(int index) const;
    // Whether tile index (1-based) shows the empty face.
    bool jePrazdne(int index) const {
        return index >= 1 && index <= m_pismenka.size() && prazdnePolicko(m_pismenka[index - 1]);
    }

Q_SIGNALS:
    // The pressed tile's character in lower case; empty for a press beyond the last tile.
    void ClickPismeno(const QString& pismeno);
    void ClickRetezec(const QString& stisknuta);
    void MouseUp();
    // A key with a character, Esc excepted.
    void KeyPress(int KeyAscii);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Prekresli(int index);
    void Rozmer();
    void zrusVyber(int dalsiPoradi);
    void sestavStisknuta();
    QImage licePolicka(int index, QChar znak) const;
    bool prazdnePolicko(QChar znak) const { return znak == u'_' && m_podtrzitkoPrazdne; }

    QString m_pismenka;
    QString m_stisknuta;
    // Selection order of tile i (1-based, slot 0 unused); -1 when not selected.
    std::vector<int> m_poradi;
    int m_dalsiPoradi = 0;
    int m_najeto = -1;
    int m_posledniStisknute = -1;
    double m_velikost = 0;
    bool m_reagovatNaMys = true;
    bool m_zobrazitMinVybrane = true;
    bool m_vsechnoSpravne = false;
    bool m_podtrzitkoPrazdne = true;
    UlozenePozadi m_pozadi;
};

} // namespace controls
