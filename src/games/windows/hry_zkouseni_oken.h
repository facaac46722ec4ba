// The word games as the program starts them for the running test. "RazeDiverer" makes a new engine for
// each game: its settings dialog fills it, and the board page takes it over once the game starts. Games
// whose windows are not there yet start nothing.
#pragma once

#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_promeny.h"
#include "learning/hry_zkouseni.h"

#include <memory>

namespace games {

class C_hry_scrable;

class HryZkouseniOken final : public HryZkouseni {
public:
    HryZkouseniOken();
    ~HryZkouseniOken() override;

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
    // The engine between its settings dialog and its start.
    std::unique_ptr<C_hry_scrable> m_scrable;
    // "Zuvu'd er o Rizo?" and "Metamorphosis" for the whole run: the time limit, the last word or pair and
    // the records stay between games.
    c_hry_cojevkrabici m_krabice;
    C_hry_Promeny m_promeny;
};

} // namespace games
