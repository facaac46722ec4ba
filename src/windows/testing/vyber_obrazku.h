// The picture choice of the picture answer mode: up to eight word pictures, four to a row, from which the
// user picks the asked word's. The control draws, tracks the pointer and reports the picked cell; the
// window judges the pick and marks cells. Every Add takes the next place, also one it refuses (a word
// without a picture), so each cell keeps the place the test gave its word and a pick is judged by it.
// The keyboard picks as the mouse does: Tab reaches the grid while it is open, a dotted focus frame shows
// the focused cell, the arrows move it, Space or Enter picks it and the digits 1 to 8 pick their cell.
#pragma once

#include "ui/controls/drawn_control.h"

#include <QImage>
#include <array>
#include <cstdint>

class C_slovicko;

namespace windows {

class VyberObrazku : public controls::DrawnControl {
    Q_OBJECT
public:
    static constexpr int kPocet = 8;

    explicit VyberObrazku(QWidget* parent = nullptr);

    // Takes no more input: no hover, no press, no pick, no Tab stop, until clear.
    void UzJeKonec();
    // Marks a cell right (green) or wrong (light red) and redraws; a wrong mark wins over the right one.
    void SpravnaOdpoved(int16_t aOdpoved);
    void SpatnaOdpoved(int16_t aSlovickoSPatne);
    bool JizVybrana(int16_t aSlovickoVybrana) const;
    // Puts the word's picture into the next place; a missing word or one without a picture leaves that
    // place empty. The picture is copied, so the control keeps no word. Past eight places nothing.
    void Add(C_slovicko* aSlovicko);
    // Draws the grid; with no place taken it changes nothing.
    void Zobraz();
    // No places, no press, no right cell, no wrong marks, unlocked, the focus frame on the first cell; does
    // not redraw.
    void clear();

    // For the window and tests: places taken so far, and the cell at a point (twips).
    int Pocet() const { return m_pocet; }
    bool MaObrazek(int misto) const;
    int16_t bunka(double x, double y) const;
    bool Zamceno() const { return m_zamceno; }
    // The cell the focus frame sits on while the grid has the focus.
    int16_t kurzor() const { return m_kurzor; }

Q_SIGNALS:
    // A cell was picked: pressed and released over the same cell while unlocked, with or without a picture.
    void Vybrano(int16_t& Index);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Raises Vybrano for the cell, then lets go of the pressed cell and redraws.
    void vyber(int16_t bunka);
    // The arrow's neighbour of the focused cell in the four-by-two grid; the focused cell at an edge.
    int16_t soused(int klavesa) const;

    std::array<QImage, kPocet> m_obrazky;
    std::array<bool, kPocet> m_spatne{};
    int m_pocet = 0;
    int16_t m_spravna = -1;
    int16_t m_najeto = -1;
    int16_t m_stisknuto = -1;
    int16_t m_kurzor = 0;
    controls::KlikKlavesou m_klavesa;
    bool m_zamceno = false;
};

} // namespace windows
