/*
 * Passes one group's actions on to its storage object and windows, with the name as the key for
 * renaming, deleting and taking out a lesson, so the held name must match the stored one.
 */
#include "learning/c_stitky_polozka.h"

#include "learning/cdb_stitky.h"
#include "learning/okna_skupin.h"

namespace {
// Shorter new names are refused by renaming.
constexpr int kNejkratsiNazev = 2;
} // namespace

QVariant c_stitky_polozka::SeznamPolozka(int Index) const {
    switch (Index) {
    case 0:
        return m_nazev;
    case 1:
        return m_pocet;
    default:
        return m_id;
    }
}

void c_stitky_polozka::Prejmenovat() {
    // The window works on this object itself, so the old name is copied first, both as the key for
    // the store and to put back after a refusal or a failed store.
    const QString stary = m_nazev;
    oknaSkupin().PrejmenovaniSkupiny(*this);
    if (m_nazev.size() < kNejkratsiNazev) {
        m_nazev = stary;
        return;
    }
    if (m_nazev != stary && !m_uloziste.PrejmenovatStitek(stary, m_nazev))
        m_nazev = stary;
}

void c_stitky_polozka::Smazat() {
    m_uloziste.OdstranSkupinu(m_nazev);
}

void c_stitky_polozka::Zobraz() {
    oknaSkupin().LekceVeSkupine(*this);
}

void c_stitky_polozka::OdstranitLekci(int64_t IDlekce) {
    m_uloziste.OdstranLekciZeSkupiny(m_nazev, IDlekce);
}
