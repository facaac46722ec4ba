/*
 * Turns requests of the vocabulary model into modal windows and reports an accepted dialog as
 * true. Each dialog lives on the stack, so two file-level variables carry state between windows:
 * the list position for the lesson words window and the callback for the add-word window.
 * UkazPridane swaps that callback in and puts the previous one back when it is destroyed.
 */
#include "windows/lessons/okna_slovicek.h"

#include "core/windows/dialog_okna.h"
#include "exchange/tisk_slovicek.h"
#include "platform/printers.h"
#include "vocabulary/c_slovicko.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/lessons/frm_slovicko_poznamky.h"
#include "windows/lessons/frm_slovicko_tvar.h"
#include "windows/lessons/frm_slovicko_veta.h"

namespace windows {
namespace {

using okna::vlastnik;

// The lesson words window's current position, kept from one opening to the next (for any lesson).
int16_t g_aktualniIndex = 0;
std::function<void(int)> g_ukazPridane;

} // namespace

bool OknaSlovicek::Edituj(C_slovicko& slovicko) {
    frmSlovicko okno(slovicko, vlastnik());
    const bool ok = okno.exec() == QDialog::Accepted;
    // A row that a cancelled "Nové" left empty was never stored: the word shows what is stored.
    slovicko.VynechPrazdneRadky();
    return ok;
}

bool OknaSlovicek::ZobrazPoznamku(C_slovicko& slovicko) {
    frmSlovickoPoznamky okno(slovicko, vlastnik());
    return okno.exec() == QDialog::Accepted;
}

void OknaSlovicek::Karta(C_slovicko& slovicko) {
    frmSlovickoKarta okno(slovicko, vlastnik());
    okno.exec();
}

bool OknaSlovicek::EditujVetu(C_slovicko_veta& veta) {
    frmSlovickoVeta okno(veta, vlastnik());
    return okno.exec() == QDialog::Accepted;
}

bool OknaSlovicek::EditujTvar(C_slovicko_tvary& tvar) {
    frmSlovickoTvar okno(tvar, vlastnik());
    return okno.exec() == QDialog::Accepted;
}

bool OknaSlovicek::JeTiskarna() {
    return !platform::printers().deviceNames().isEmpty();
}

void OknaSlovicek::TiskSlovicek(C_slovicko_kolekce& seznam) {
    exchange::cTiskSlovicek tisk;
    tisk.Seznam(seznam);
    tisk.DetailTisku();
}

// Both objects are function statics, so only the first call constructs them. okna comes first and
// is therefore destroyed last, after the installation that refers to it.
void NainstalujOknaSlovicek() {
    static OknaSlovicek okna;
    static const ScopedOkna instalace(okna);
}

void UpravSlovicka(C_skupina& skupina) {
    frmSkupinaSlovicka okno(skupina, g_aktualniIndex, vlastnik());
    okno.exec();
}

void PridatSlovickoForm(C_skupina& skupina, const QString& hledaneSlovicko) {
    frmSkupinaPridat okno(skupina, g_ukazPridane, vlastnik());
    // The start text has to be set before exec(), which returns only when the window has closed.
    okno.SlovickoNaZacatku(hledaneSlovicko);
    okno.exec();
}

// Installs the new callback and keeps the old one, so these objects nest: with A and then B alive,
// destroying B brings A's callback back. They must be destroyed in reverse order of creation.
UkazPridane::UkazPridane(std::function<void(int)> ukaz)
    : m_predchozi(std::exchange(g_ukazPridane, std::move(ukaz))) {}

UkazPridane::~UkazPridane() {
    g_ukazPridane = std::move(m_predchozi);
}

} // namespace windows
