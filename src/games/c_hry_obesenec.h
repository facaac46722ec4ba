// The Hangman controller: the word source of a series, the secret word, the wrong tries allowed, the draw
// of the next word, the settings dialog and the game window. One instance for the whole run; the running
// test plays a series on its words or one puzzle on the word it is asking.
#pragma once

#include <QString>
#include <cstdint>

class C_slovicko;
class C_slovicko_kolekce;

namespace games {

class c_Hry_skupiny_slovicek;

class c_hry_obesenec {
public:
    // Puzzles of a series to win or to lose.
    static constexpr int kKonecSerie = 8;
    // How a series goes on after a puzzle.
    enum class Dalsi { Hrat, Vyhra, Prohra, Nedostatek };

    // User setting 38: the wrong tries allowed, 9, 8 or 7; any other stored value reads as 9.
    static int16_t PovoleneChyby();

    // Wrong tries allowed; 0 until the settings dialog is confirmed.
    int16_t PocetChyb() const { return m_pocetChyb; }
    void setPocetChyb(int16_t v) { m_pocetChyb = v; }
    C_slovicko_kolekce* Kolekce() const { return m_kolekce; }
    void setKolekce(C_slovicko_kolekce* v) { m_kolekce = v; }
    C_slovicko* Slovicko() const { return m_slovicko; }
    void setSlovicko(C_slovicko* v) { m_slovicko = v; }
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
    // Makes word group `skupina` of the groups the source of the series: Kolekce is emptied, its filters
    // reset and it is loaded with the group's words.
    void PouzijSkupinu(c_Hry_skupiny_slovicek& skupiny, int16_t skupina);

private:
    bool JePouzitelne(const C_slovicko& s) const;

    int16_t m_pocetChyb = 0;
    C_slovicko_kolekce* m_kolekce = nullptr;
    C_slovicko* m_slovicko = nullptr;
    bool m_nekonecne = false;
    bool m_spustenoZHer = false;
};

} // namespace games
