/*
 * Passes the program's calls on to the game controllers, giving them the current test, collection
 * or word before each dialog or game. PoPrihlaseni must run before the crossword and hangman
 * methods, which use their controllers without a check. The board game goes in two calls:
 * ScrableNastaveni makes and fills an engine, ScrableSpustit gives it away.
 */
#include "games/windows/hry_zkouseni_oken.h"

#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_scrable.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "vocabulary/mdb_existence.h"

#include <QDir>

namespace games {

// Constructor and destructor are defined here because the unique_ptr members need the complete
// game classes, which the header only declares.
HryZkouseniOken::HryZkouseniOken() = default;
HryZkouseniOken::~HryZkouseniOken() = default;

void HryZkouseniOken::PoPrihlaseni() {
    m_skupiny = std::make_unique<c_Hry_skupiny_slovicek>(
        QDir(platform::programFolder()).filePath(QStringLiteral("game.dat")));
    // Hangman takes the word groups by reference, so they have to be made first.
    m_obesenec = std::make_unique<c_hry_obesenec>(m_otazkovac, *m_skupiny);
    m_krizovka = std::make_unique<c_hry_Krizovka>();
}

bool HryZkouseniOken::KrizovkaNastaveni(C_zkouseni& zkouseni) {
    m_krizovka->setZkouseni(&zkouseni);
    return m_krizovka->ZobrazNastaveni();
}

void HryZkouseniOken::KrizovkaNekonecne(C_zkouseni& zkouseni) {
    m_krizovka->setZkouseni(&zkouseni);
    m_krizovka->SpustnekonecneZkouseni();
}

void HryZkouseniOken::KrizovkaTajenka(C_zkouseni& zkouseni, C_slovicko& Tajenka) {
    m_krizovka->setTajenka(&Tajenka);
    m_krizovka->setZkouseni(&zkouseni);
    m_krizovka->Zobraz();
}

bool HryZkouseniOken::ObesenecNastaveni(C_slovicko_kolekce& kolekce, bool SpustenoZHer) {
    m_obesenec->setKolekce(&kolekce);
    m_obesenec->setSpustenoZHer(SpustenoZHer);
    return m_obesenec->ZobrazNastaveni();
}

void HryZkouseniOken::ObesenecNekonecne(C_slovicko_kolekce& kolekce, bool SpustenoZHer) {
    m_obesenec->setKolekce(&kolekce);
    m_obesenec->setSpustenoZHer(SpustenoZHer);
    m_obesenec->SpustnekonecneZkouseni();
}

void HryZkouseniOken::ObesenecSlovicko(C_slovicko& slovicko) {
    m_obesenec->setSlovicko(&slovicko);
    m_obesenec->Zobraz();
}

void HryZkouseniOken::Krabice() {
    m_krabice.Spustit();
}

void HryZkouseniOken::Promeny() {
    m_promeny.Spust();
}

int16_t HryZkouseniOken::ScrableNastaveni(C_zkouseni& zkouseni) {
    m_scrable = std::make_unique<C_hry_scrable>(platform::random(), MDB_Existence::ExistujeSlovo);
    m_scrable->Zkouseni(&zkouseni);
    // Zero marks an engine that has not been set up. Only confirming the dialog sets 5 to 9
    // letters, so a returned 0 means it was cancelled.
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
