/*
 * Runs Hangman either on one word set beforehand or as a series of words drawn from m_kolekce.
 * GenerujDalsiSlovicko picks each series word and marks it used, DalsiKolo turns the score into
 * the next step, and OznamKonec reports the end. The allowed wrong tries travel in m_pocetChyb,
 * which a series does not set itself, so ZobrazNastaveni or setPocetChyb has to come first.
 */
#include "games/c_hry_obesenec.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "games/obesenec_kolo.h"
#include "games/okna_her.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <vector>

namespace games {
namespace {

constexpr int kNastaveniPokusu = 38;
const QString kNedostatek = QStringLiteral("Zkoušení neobsahuje dostatek slovíček");

} // namespace

int16_t c_hry_obesenec::PovoleneChyby() {
    const int n = Uzivatel().GetVlastnost(kNastaveniPokusu).toInt();
    return static_cast<int16_t>(n == 7 || n == 8 ? n : 9);
}

void c_hry_obesenec::Zobraz() {
    m_nekonecne = false;
    // Replaces whatever number the settings dialog left, so a single puzzle follows the stored
    // setting.
    m_pocetChyb = PovoleneChyby();
    oknaHer().Obesenec(*this);
}

bool c_hry_obesenec::ZobrazNastaveni() {
    // Zero marks "not confirmed"; without this reset, the number from an earlier opening would
    // pass as a confirmation.
    m_pocetChyb = 0;
    oknaHer().ObesenecNastaveni(*this);
    return m_pocetChyb > 0;
}

void c_hry_obesenec::SpustnekonecneZkouseni() {
    m_nekonecne = true;
    if (!GenerujDalsiSlovicko()) {
        platform::inform(kNedostatek);
        return;
    }
    oknaHer().Obesenec(*this);
}

bool c_hry_obesenec::JePouzitelne(const C_slovicko& s) const {
    return Main_hlavni::NeobsahujeNepovolene(s.Anglicky()) && !s.PouzitoVeHre() && !s.VyrazenoZeZkouseni() &&
           ObesenecKolo::LzeHadat(s.Anglicky());
}

bool c_hry_obesenec::GenerujDalsiSlovicko() {
    if (!m_kolekce)
        return false;
    // The pool is rebuilt for each draw, so words marked used since the last one drop out. When it
    // is empty, m_slovicko keeps the previous word.
    std::vector<C_slovicko*> pouzitelna;
    for (int16_t i = 0; i < m_kolekce->Count(); ++i)
        if (C_slovicko* s = m_kolekce->Item(i); s && JePouzitelne(*s))
            pouzitelna.push_back(s);
    if (pouzitelna.empty())
        return false;
    m_slovicko = pouzitelna[static_cast<size_t>(platform::random().below(static_cast<int>(pouzitelna.size())))];
    m_slovicko->SetPouzitoVeHre(true);
    return true;
}

// The draw comes first, even if the score then ends the series, so a last word may be marked used
// without being played. The score outranks a lack of words: 8 solved with none left is Vyhra,
// while 3 solved and 4 failed with none left is Nedostatek.
c_hry_obesenec::Dalsi c_hry_obesenec::DalsiKolo(int vyreseno, int neuspesne) {
    const bool dalsi = GenerujDalsiSlovicko();
    if (vyreseno >= kKonecSerie)
        return Dalsi::Vyhra;
    if (neuspesne >= kKonecSerie)
        return Dalsi::Prohra;
    return dalsi ? Dalsi::Hrat : Dalsi::Nedostatek;
}

void c_hry_obesenec::OznamKonec(Dalsi konec) {
    if (konec == Dalsi::Hrat)
        return;
    if (konec == Dalsi::Nedostatek) {
        platform::inform(kNedostatek);
        return;
    }
    const bool vyhra = konec == Dalsi::Vyhra;
    m_otazkovac.setMoznost(C_otazkovac::kOk);
    m_otazkovac.setObrazek(vyhra ? C_otazkovac::kVyhra : C_otazkovac::kProhra);
    m_otazkovac.setText(vyhra ? QStringLiteral("Gratulujeme k vítězství!")
                              : QStringLiteral("Nevadí, snad příště..."));
    m_otazkovac.setTitulek(vyhra ? QStringLiteral("Výhra") : QStringLiteral("Prohra"));
    m_otazkovac.Show();
}

// Needs Kolekce to be set. The filters are reset before the group's filter is added, and the group
// is made current before its words are asked for; loading comes last so that it sees the new
// filter.
void c_hry_obesenec::PouzijSkupinu(int16_t skupina) {
    m_kolekce->clear();
    m_kolekce->VychoziNastaveni();
    m_skupiny.setAktualni(skupina);
    m_kolekce->SetFiltrIdwIN(m_skupiny.GetSlovicka());
    m_kolekce->NactiVse();
}

} // namespace games
