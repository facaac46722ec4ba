/*
 * Opens the window that belongs to each request of a game. Apart from the board, each window is a
 * modal dialog on the stack: exec returns once the player has closed it, and results come back
 * through the game object, not through exec's return value. The board is a page that lives on
 * after the call, which is why it alone is allocated with new and takes its engine over.
 */
#include "games/windows/okna_her_oken.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_scrable.h"
#include "games/windows/frm_hry_scrable.h"
#include "games/windows/frm_hry_scrable_nastaveni.h"
#include "games/windows/frm_hry_scrable_stridani.h"
#include "games/windows/frm_hry_scrable_vymena.h"
#include "games/windows/frm_hry_krizovka.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_obesenec.h"
#include "games/windows/frm_hry_obesenec_nastaveni.h"
#include "games/windows/frm_otazkovac.h"
#include "games/windows/frm_hry_krabice.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_promeny.h"
#include "games/windows/frm_hry_promeny_nastaveni.h"

namespace games {

void OknaHerOken::Otazkovac(C_otazkovac& otazkovac) {
    frmOtazkovac okno(otazkovac, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::ObesenecNastaveni(c_hry_obesenec& obesenec) {
    frmHryObesenecNastaveni okno(obesenec, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::Obesenec(c_hry_obesenec& obesenec) {
    frmHryObesenec okno(okna::vlastnik());
    // The window gets its game before Vycisti runs and before it is shown.
    okno.Obesenec(obesenec);
    okno.Vycisti();
    okno.exec();
}

void OknaHerOken::KrizovkaNastaveni(c_hry_Krizovka& krizovka) {
    frmHryKrizovkaNastaveni okno(krizovka, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::Krizovka(c_hry_Krizovka& krizovka) {
    frmHryKrizovka okno(okna::vlastnik());
    // The crossword window also gets its game after construction, and it must have it before exec.
    okno.Krizovka(krizovka);
    okno.exec();
}

void OknaHerOken::ScrableNastaveni(C_hry_scrable& hra) {
    frmHryScrableNastaveni okno(hra, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::ScrableDeska(C_hry_scrable& hra) {
    auto* deska = new frmHryScrable;
    // Wraps the caller's engine without copying it, so hra must come from new and have no other
    // owner. The reference stays valid only as long as the page keeps the engine.
    deska->Scrable(std::unique_ptr<C_hry_scrable>(&hra));
}

void OknaHerOken::ScrableVymena(C_hry_scrable& hra) {
    // The exchange changes the engine while the dialog is open, so nothing is left to copy when
    // exec returns.
    frmHryScrableVymena okno(hra, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::ScrableStridani(C_hry_scrable& hra) {
    // The dialog reads the engine in its constructor, so the change of player has to be done
    // before this call.
    frmHryScrableStridani okno(hra, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::KrabiceNastaveni(c_hry_cojevkrabici& krabice) {
    frmHryKrabiceNastaveni okno(krabice, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::Krabice(c_hry_cojevkrabici& krabice) {
    // This window takes its game in the constructor, so no separate call is needed before exec.
    frmHryKrabice okno(krabice, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::PromenyNastaveni(C_hry_Promeny& promeny) {
    frmHryPromenyNastaveni okno(promeny, okna::vlastnik());
    okno.exec();
}

void OknaHerOken::Promeny(C_hry_Promeny& promeny) {
    frmHryPromeny okno(promeny, okna::vlastnik());
    okno.exec();
}

} // namespace games
