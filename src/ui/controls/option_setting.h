// The vertical list of page names at the left of the tabbed dialogs: rows of a caption and an optional
// small picture, the chosen row marked and bold, the row under the pointer framed, and the skinned scroll
// bar at the right edge when the rows do not fit. A click raises Click with the row's identifier. The list
// takes the focus by Tab or a click, frames the chosen row with the dotted focus frame, and Up, Down, Home
// and End choose a row as a click on it does, scrolling it into view; a row chosen by a key is then the
// only one framed, until the pointer moves again.
#pragma once

#include "ui/controls/drawn_control.h"

#include <QImage>
#include <array>
#include <cstdint>

class srol;

namespace controls {

class OptionSetting : public DrawnControl {
    Q_OBJECT
public:
    static constexpr int kMaxRadku = 41;

    explicit OptionSetting(QWidget* parent = nullptr);

    // Forgets the rows without drawing; the chosen and hovered rows stay, so a rebuilt list keeps its mark.
    void clear();
    // Appends a row without drawing; a row past the 41st is dropped.
    void AddItem(const QString& Idstr, const QString& Text, const QImage& aPicture = {});
    // Sets the row metrics and the inner width from the current width; called once, before the rows.
    void LoadSetting();
    void SchovatAktualni();
    // Chooses the first row whose caption equals the text, letter case aside, and draws.
    void NajdiVybranou(const QString& aHledej);
    void Refresh();

    int16_t Count() const { return m_count; }
    int16_t vybrana() const { return m_vybrana; }
    int16_t aktivni() const { return m_aktivni; }
    srol& posuvnik() const { return *m_srol; }
    bool posuvnikViditelny() const { return m_sPosuvnikem; }

Q_SIGNALS:
    void Click(const QString& Idstr);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Radek {
        QString Idstr;
        QString Text;
        QImage obrazek;
    };

    // The row at a height y (twips), -1 with no rows or no metrics yet; below the last row, the last row.
    int16_t FindAktualni(double y) const;
    int16_t prvni() const;
    void PripravPosuvnik();
    // Chooses the row as a click does and raises Click; false when a handler deleted the list.
    bool vyber(int16_t radek);
    // Scrolls the list so that the row is shown whole.
    void ukazRadek(int16_t radek);
    void Draw();

    std::array<Radek, kMaxRadku> m_radky;
    int16_t m_count = 0;
    int16_t m_vybrana = 0;
    int16_t m_aktivni = -1; // no row is under a pointer that has not come yet
    double m_vyskaRadku = 0;
    double m_mezera = 0;
    double m_okraj = 0;
    double m_vnitrniSirka = 0;
    bool m_sPosuvnikem = false;
    bool m_kresli = false;
    srol* m_srol;
};

} // namespace controls
