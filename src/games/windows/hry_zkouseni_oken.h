// The word games as the program starts them for the running test. "RazeDiverer" makes a new engine for
// each game: its settings dialog fills it, and the board page takes it over once the game starts. Games
// whose windows are not there yet start nothing. Hangman and X-Word keep one controller each for the whole
// run, made after the login, and share the games' message box; the test's games and its hints use the
// same controllers.
#pragma once

#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "games/c_otazkovac.h"
#include "learning/hry_zkouseni.h"

#include <memory>

namespace games {

class C_hry_scrable;
class c_Hry_skupiny_slovicek;
class c_hry_obesenec;
class c_hry_Krizovka;

class HryZkouseniOken final : public HryZkouseni {
public:
    HryZkouseniOken();
    ~HryZkouseniOken() override;

    // Reads the word groups of game.dat in the program folder and makes the Hangman and X-Word controllers.
    void PoPrihlaseni() override;
    C_otazkovac& Otazkovac() { return m_otazkovac; }
    c_hry_obesenec& Obesenec() const { return *m_obesenec; }
    c_hry_Krizovka& Krizovka() const { return *m_krizovka; }

    bool KrizovkaNastaveni(C_zkouseni& zkouseni) override;
    void KrizovkaNekonecne(C_zkouseni& zkouseni) override;
    void KrizovkaTajenka(C_zkouseni& zkouseni, C_slovicko& Tajenka) override;
    bool ObesenecNastaveni(C_slovicko_kolekce& kolekce, bool SpustenoZHer) override;
    void ObesenecNekonecne(C_slovicko_kolekce& kolekce, bool SpustenoZHer) override;
    void ObesenecSlovicko(C_slovicko& slovicko) override;
    void Krabice() override;
    void Promeny() override;
    int16_t ScrableNastaveni(C_zkouseni& zkouseni) override;
    void ScrableSpustit(C_zkouseni& zkouseni, int16_t PocetPismen) override;

private:
    C_otazkovac m_otazkovac;
    std::unique_ptr<c_Hry_skupiny_slovicek> m_skupiny;
    std::unique_ptr<c_hry_obesenec> m_obesenec;
    std::unique_ptr<c_hry_Krizovka> m_krizovka;
    // The engine between its settings dialog and its start.
    std::unique_ptr<C_hry_scrable> m_scrable;
    // "Zuvu'd er o Rizo?" and "Metamorphosis" for the whole run: the time limit, the last word or pair and
    // the records stay between games.
    c_hry_cojevkrabici m_krabice;
    C_hry_Promeny m_promeny;
};

} // namespace games
