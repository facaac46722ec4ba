#include "games/windows/hry_zkouseni_oken.h"

#include "games/c_hry_scrable.h"
#include "platform/services.h"
#include "vocabulary/mdb_existence.h"

namespace games {

HryZkouseniOken::HryZkouseniOken() = default;
HryZkouseniOken::~HryZkouseniOken() = default;

bool HryZkouseniOken::KrizovkaNastaveni(C_zkouseni&) {
    return false;
}
void HryZkouseniOken::KrizovkaNekonecne(C_zkouseni&) {}
void HryZkouseniOken::KrizovkaTajenka(C_zkouseni&, C_slovicko&) {}

bool HryZkouseniOken::ObesenecNastaveni(C_slovicko_kolekce&, bool) {
    return false;
}
void HryZkouseniOken::ObesenecNekonecne(C_slovicko_kolekce&, bool) {}
void HryZkouseniOken::ObesenecSlovicko(C_slovicko&) {}

void HryZkouseniOken::Krabice() {
    m_krabice.Spustit();
}

void HryZkouseniOken::Promeny() {
    m_promeny.Spust();
}

int16_t HryZkouseniOken::ScrableNastaveni(C_zkouseni& zkouseni) {
    m_scrable = std::make_unique<C_hry_scrable>(platform::random(), MDB_Existence::ExistujeSlovo);
    m_scrable->Zkouseni(&zkouseni);
    m_scrable->setPocetPismen(0);
    m_scrable->ZobrazNastaveni();
    return m_scrable->PocetPismen();
}

void HryZkouseniOken::ScrableSpustit(C_zkouseni&, int16_t PocetPismen) {
    if (!m_scrable || PocetPismen <= 0)
        return;
    // The board takes the engine over as the engine shows it.
    m_scrable.release()->Spustit();
}

} // namespace games
