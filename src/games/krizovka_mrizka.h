// The grid of one crossword without its window: where each row lies, the typed letters, the caret, the
// cell under the mouse, the evaluation with its recorded answers, the solution and the cell colours.
// Row r lies in columns 15 - p(r) to 14 + a(r), p(r) being the position of the secret letter in its word
// and a(r) the letters after it; a row without a word has only its secret letter, in column 14.
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace games {

class c_hry_Krizovka;

class KrizovkaMrizka {
public:
    static constexpr int kRadku = 31, kSloupcu = 26;
    static constexpr int kKreslenychRadku = 30, kKreslenychSloupcu = 25;

    // Lays out the controller's current crossword with nothing typed and the caret in row 0.
    void Priprav(const c_hry_Krizovka& krizovka);

    int Radku() const { return m_n; }
    int Pozice(int radek) const { return m_p[static_cast<size_t>(radek)]; }
    int Za(int radek) const { return m_a[static_cast<size_t>(radek)]; }
    int PrvniSloupec(int radek) const { return 15 - Pozice(radek); }
    int PosledniSloupec(int radek) const { return 14 + Za(radek); }
    bool MaSlovo(int radek) const { return Pozice(radek) > 0; }
    // Whether a cell belongs to a row that is drawn.
    bool JeBunka(int radek, int sloupec) const;

    int KurzorRadek() const { return m_radek; }
    int KurzorSloupec() const { return m_sloupec; }
    // Keeps the caret on a cell of a row.
    void UpravKurzor();
    void NastavKurzor(int radek, int sloupec);
    void NastavNajeti(int radek, int sloupec);
    // A caret key by its platform code (Backspace, arrows, Home, End, Enter); others only redraw.
    void Klavesa(int kod);
    // A typed character, stored in upper case; the caret moves on, to the next row after the last cell.
    void Pis(QChar znak);

    QString Pismeno(int radek, int sloupec) const;
    // Judges every row and records each row word as one answer of the controller's running test.
    void Vyhodnot();
    bool Vyhodnoceno() const { return m_vyhodnoceno; }
    bool Spravne(int radek, int sloupec) const;
    void ZobrazReseni() { m_reseni = true; }
    bool Reseni() const { return m_reseni; }

    // What a cell shows: the typed letter, or after the solution was asked for the right one where the
    // typed one is wrong. Its colour as 0xBBGGRR.
    QString TextBunky(int radek, int sloupec) const;
    uint32_t BarvaBunky(int radek, int sloupec) const;
    // The text left of a row: its number and ".", or the secret letter of a row without a word.
    QString Popisek(int radek) const;

private:
    QChar spravnePismeno(int radek, int sloupec) const;

    const c_hry_Krizovka* m_krizovka = nullptr;
    int m_n = 0;
    std::array<int, kSloupcu> m_p{}, m_a{};
    std::array<std::array<QChar, kSloupcu>, kRadku> m_pismena{};
    std::array<std::array<bool, kSloupcu>, kRadku> m_spravne{};
    int m_radek = 0, m_sloupec = 0;
    int m_najetiRadek = -1, m_najetiSloupec = -1;
    bool m_vyhodnoceno = false, m_reseni = false;
};

} // namespace games
