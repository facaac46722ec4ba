// The Hangman controller: the word source of a series, the secret word, the wrong tries allowed, the draw
// of the next word, the settings dialog and the game window. One instance for the whole run; the running
// test plays a series on its words or one puzzle on the word it is asking.
#pragma once

#include <QString>
#include <cstdint>

class C_slovicko;
class C_slovicko_kolekce;

namespace games {

class C_otazkovac;
class c_Hry_skupiny_slovicek;

class c_hry_obesenec {
public:
    // Puzzles of a series to win or to lose.
    static constexpr int kKonecSerie = 8;
    // How a series goes on after a puzzle.
    enum class Dalsi { Hrat, Vyhra, Prohra, Nedostatek };

    // The games' message box ends a series; the word groups are the sources the settings dialog offers.
    c_hry_obesenec(C_otazkovac& otazkovac, c_Hry_skupiny_slovicek& skupiny)
        : m_otazkovac(otazkovac), m_skupiny(skupiny) {}

    // User setting 38: the wrong tries allowed, 9, 8 or 7; any other stored value reads as 9.
    static int16_t PovoleneChyby();

    // Wrong tries allowed; 0 until the settings dialog is confirmed.
    int16_t PocetChyb() const { return m_pocetChyb; }
    void setPocetChyb(int16_t v) { m_pocetChyb = v; }
    C_slovicko_kolekce* Kolekce() const { return m_kolekce; }
    void setKolekce(C_slovicko_kolekce* v) { m_kolekce = v; }
    C_slovicko* Slovicko() const { return m_slovicko; }
    void setSlovicko(C_slovicko* v) { m_slovicko = v; }
    c_Hry_skupiny_slovicek& Skupiny() const { return m_skupiny; }
    bool NekonecneZkouseni() const { return m_nekonecne; }
    bool SpustenoZHer() const { return m_spustenoZHer; }
    void setSpustenoZHer(bool v) { m_spustenoZHer = v; }

    // One puzzle on Slovicko with setting 38's tries.
    void Zobraz();
    // The settings dialog; true when it was confirmed.
    bool ZobrazNastaveni();
    // A series on Kolekce. Without a usable word it says so and shows no window.
    void SpustnekonecneZkouseni();
    // Draws the next secret word among the usable ones and marks it used; false when none is left.
    bool GenerujDalsiSlovicko();
    // After a puzzle of a series with that score: draws the next word and says whether the series goes on,
    // is won or lost, or has run out of words.
    Dalsi DalsiKolo(int vyreseno, int neuspesne);
    // Tells how a series ended: the win or the loss in the games' message box, or that the words ran out.
    void OznamKonec(Dalsi konec);
    // Makes word group `skupina` of Skupiny the source of the series: Kolekce is emptied, its filters
    // reset and it is loaded with the group's words.
    void PouzijSkupinu(int16_t skupina);

private:
    bool JePouzitelne(const C_slovicko& s) const;

    C_otazkovac& m_otazkovac;
    c_Hry_skupiny_slovicek& m_skupiny;
    int16_t m_pocetChyb = 0;
    C_slovicko_kolekce* m_kolekce = nullptr;
    C_slovicko* m_slovicko = nullptr;
    bool m_nekonecne = false;
    bool m_spustenoZHer = false;
};

} // namespace games
