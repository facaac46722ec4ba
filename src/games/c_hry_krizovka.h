// The X-Word controller: the legend options (user settings 42 to 44), the secret word, the running test
// whose words fill and score the crossword, and the generator of the rows. One instance for the whole run,
// made after the login; the running test plays crossword after crossword or one crossword on the word it
// is asking. Row r holds a word with the secret word's letter r + 1, placed on its first occurrence p, so
// that the row lies in columns 15 - p to 14 + (letters after p) of the grid.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class C_slovicko;
class C_slovicko_kolekce;
class C_zkouseni;

namespace games {

class c_hry_Krizovka {
public:
    static constexpr int kMaxTajenka = 26;
    // The grid's columns 0 to 24: a row's letter stands in column 14.
    static constexpr int kTajnySloupec = 14, kSloupcu = 25;
    static const QString kNelze;

    // Reads settings 44, 42 and 43.
    c_hry_Krizovka();
    ~c_hry_Krizovka();
    c_hry_Krizovka(const c_hry_Krizovka&) = delete;
    c_hry_Krizovka& operator=(const c_hry_Krizovka&) = delete;

    bool ZobrazitCesky() const { return m_cesky; }
    void setZobrazitCesky(bool v) { m_cesky = v; }
    bool ZobrazitVysvetleni() const { return m_vysvetleni; }
    void setZobrazitVysvetleni(bool v) { m_vysvetleni = v; }
    bool ZobrazitObrazek() const { return m_obrazek; }
    void setZobrazitObrazek(bool v) { m_obrazek = v; }
    // What the legend shows: the options, except that a hint with all three off shows all three.
    bool LegendaCesky() const { return m_cesky || vseVypnuto(); }
    bool LegendaVysvetleni() const { return m_vysvetleni || vseVypnuto(); }
    bool LegendaObrazek() const { return m_obrazek || vseVypnuto(); }
    bool NastaveniVporadku() const { return m_vPoradku; }
    void setNastaveniVporadku(bool v) { m_vPoradku = v; }
    C_slovicko* Tajenka() const { return m_tajenka; }
    void setTajenka(C_slovicko* v) { m_tajenka = v; }
    C_zkouseni* Zkouseni() const { return m_zkouseni; }
    void setZkouseni(C_zkouseni* v) { m_zkouseni = v; }
    bool NekonecneZkouseni() const { return m_nekonecne; }

    // The row word of entry Index of the current crossword; none for an empty entry or another index.
    C_slovicko* SlovoVKrizovce(int Index) const;
    // The 1-based position of the row's secret letter in its word, and the letters after it; 0 and 0 for
    // a row without a word.
    int Pozice(int Index) const;
    int Za(int Index) const;

    // One crossword on Tajenka; a word longer than 26 letters gives the message and no crossword.
    void Zobraz();
    // The settings dialog; true when confirmed with at least one legend option on.
    bool ZobrazNastaveni();
    // Crossword after crossword until the window is closed; without a usable secret word the message and
    // no window.
    void SpustnekonecneZkouseni();
    // A new secret word, another than the last one where the test has another, and its rows; false (and
    // nothing built) when the test holds no usable secret word.
    bool NovaKrizovka();

private:
    struct Radek {
        QString anglicky;             // kept after the crossword, so that the next build refuses it
        C_slovicko* slovo = nullptr;  // valid for the current crossword only
    };
    bool vseVypnuto() const { return !m_nekonecne && !m_cesky && !m_vysvetleni && !m_obrazek; }
    bool NovaTajenka();
    void Generuj();
    C_slovicko* NajdiSlovo(QChar pismeno) const;
    C_slovicko* NajdiLibovolneSlovo(QChar pismeno);
    bool Vyhovuje(C_slovicko& slovo, QChar pismeno) const;
    bool JizObsahuje(const C_slovicko& slovo) const;

    bool m_cesky = true, m_vysvetleni = true, m_obrazek = true;
    bool m_vPoradku = false;
    bool m_nekonecne = false;
    C_slovicko* m_tajenka = nullptr;
    // The text of the last crossword's secret word; its word may be gone with a reloaded collection.
    QString m_posledniTajenka;
    C_zkouseni* m_zkouseni = nullptr;
    std::array<Radek, kMaxTajenka> m_radky{};
    // The vocabulary draws whose words stand in the current crossword.
    std::vector<std::unique_ptr<C_slovicko_kolekce>> m_docasne;
};

} // namespace games
