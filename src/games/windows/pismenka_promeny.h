// One word of the "Metamorphosis" ladder: a row of up to ten square letter cells with a caret. The row is
// coloured by its state (highlighted, judged right or wrong, or being typed, the caret cell orange while
// the row has the focus; a row that takes no typing shows the dotted focus frame instead) and hands the keys
// that leave it to its window as signals.
#pragma once

#include "ui/controls/drawn_control.h"

#include <QString>
#include <array>
#include <cstdint>

namespace games {

class PismenkaPromeny : public controls::DrawnControl {
    Q_OBJECT
public:
    static constexpr int kBunek = 10;

    explicit PismenkaPromeny(QWidget* parent = nullptr);

    bool Zvyraznene() const { return m_zvyraznene; }
    void setZvyraznene(bool v);
    bool Spravne() const { return m_spravne; }
    void setSpravne(bool v);
    bool Vyhodnoceno() const { return m_vyhodnoceno; }
    void setVyhodnoceno(bool v);
    // The characters of the cells joined; empty cells add nothing.
    QString Text() const;
    // Empties the cells and fills them from the first; a non-empty text also sets DelkaSlova.
    void setText(const QString& text);
    int16_t DelkaSlova() const { return m_delkaSlova; }
    // The number of cells shown, without a redraw.
    void setDelkaSlova(int16_t v) { m_delkaSlova = v; }
    int16_t Psat() const { return m_psat; }
    void NastavPsaniNazacatek();
    void NastavPsani(int16_t newPsat);

Q_SIGNALS:
    void KonecRadku();
    void SipkaUp(int16_t psat);
    void SipkaDown(int16_t psat);
    void SipkaLeft();
    void SmazatRadek();
    void NecoStisknuto();
    void Fokus();

protected:
    void pohyb(double, double, Qt::MouseButtons) override {}
    void odchod() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Zobrazit();
    void ZmenaOznaeceni(int position);

    std::array<QChar, kBunek> m_pismena{};
    int16_t m_delkaSlova = 0;
    bool m_zvyraznene = false;
    bool m_spravne = false;
    bool m_vyhodnoceno = false;
    int16_t m_psat = 0;
    bool m_maFokus = false;
};

} // namespace games
