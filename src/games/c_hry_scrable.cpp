/*
 * Runs the turns of the letter game: it starts the game, fills racks, lays letters and passes the
 * turn. Letters move between the bag m_zasobnik, the rack of the current player and the squares of
 * m_deska. Rack changes go through m_aktualniHrac, so letters must be returned before that index
 * moves on and new ones drawn after it.
 */
#include "games/c_hry_scrable.h"

#include "games/okna_her.h"
#include "learning/c_zkouseni.h"
#include "platform/random_source.h"
#include "platform/services.h"

namespace games {

namespace {

const QString kDoslaPismenka = QStringLiteral("V zásobníku již došla písmenka");
// The centre vowel for a draw of 0 to 4: 2 gives "U" as any value outside the others would.
const QString kSamohlasky = QStringLiteral("AEUIO");

// The rack without the first such letter; the same rack when it has none.
bool odeber(QString& retezec, const QString& pismeno) {
    // The search is case-sensitive, so callers pass upper case like the bag and racks. The letter
    // must not be empty: an empty string is found at 0 and the first letter would be removed.
    const qsizetype pozice = retezec.indexOf(pismeno);
    if (pozice < 0)
        return false;
    retezec.remove(pozice, 1);
    return true;
}

} // namespace

C_hry_scrable::C_hry_scrable(platform::RandomSource& nahoda, Slovnik ExistujeSlovo)
    : m_nahoda(nahoda), m_existujeSlovo(std::move(ExistujeSlovo)) {}

void C_hry_scrable::NastavJmenaHracu(const QString& aJmeno, int Index) {
    // at() throws for an index outside 0 to 5.
    m_hraci.at(static_cast<size_t>(Index)).Jmeno = aJmeno;
}

void C_hry_scrable::KonecHry() {
    // Stopped first, so that the countdown does not run on after the game is left.
    m_odpocet.Zastav();
    if (m_zkouseni)
        m_zkouseni->KonecZkouseni();
}

void C_hry_scrable::ZobrazNastaveni() {
    oknaHer().ScrableNastaveni(*this);
}

void C_hry_scrable::VymenPismenka() {
    oknaHer().ScrableVymena(*this);
}

void C_hry_scrable::Spustit() {
    m_zasobnik = kPocatecniZasobnik.toUpper();
    if (m_pocetPismen <= 0)
        return;
    DoplnPismenka();
    NactiRekordy();
    ZobrazHru();
    if (m_pocetHracu > 1)
        oknaHer().ScrableStridani(*this);
    m_odpocet.Spust(m_timeLimit);
}

void C_hry_scrable::ZobrazHru() {
    Policko& stred = policko(kStred, kStred);
    stred.Pismenko = kSamohlasky.mid(m_nahoda.below(5), 1);
    // The vowel does not come from the bag; marking it fixed makes ZapisPismenko refuse to change
    // it.
    stred.Vyhodnoceno = true;
    oknaHer().ScrableDeska(*this);
}

void C_hry_scrable::DoplnPismenka() {
    QString& stojan = aktualni().PismenkaHrace;
    while (stojan.size() < m_pocetPismen) {
        if (m_zasobnik.isEmpty()) {
            platform::inform(kDoslaPismenka);
            return;
        }
        // Drawing a position gives each letter a chance in proportion to its copies left in the
        // bag. Removing the first equal letter instead of that very one leaves the same stock.
        const QString pismeno = m_zasobnik.mid(m_nahoda.below(static_cast<int>(m_zasobnik.size())), 1);
        stojan += pismeno;
        odeber(m_zasobnik, pismeno);
    }
}

bool C_hry_scrable::ZapisPismenko(const QString& aPismenko, int aX, int aY) {
    Policko& p = policko(aX, aY);
    if (p.Vyhodnoceno)
        return false;
    QString& stojan = aktualni().PismenkaHrace;
    if (aPismenko.isEmpty()) {
        stojan += p.Pismenko;
        p.Pismenko.clear();
        return true;
    }
    const QString pismeno = aPismenko.left(1).toUpper();
    // Checked before anything moves, so a refusal leaves rack and square as they were. Laying "b"
    // over "A" with rack "BT" gives "BTA", then "TA" with "B" on the square.
    if (!stojan.contains(pismeno))
        return false;
    stojan += p.Pismenko;
    p.Pismenko = pismeno;
    // False, because the letter now lies on the board and must not enter the bag as well.
    OdstranPismenko(pismeno, false);
    return true;
}

bool C_hry_scrable::OdstranPismenko(const QString& aPismenko, bool PridatDoZasobniku) {
    if (aPismenko.isEmpty())
        return false;
    const QString pismeno = aPismenko.left(1).toUpper();
    if (!odeber(aktualni().PismenkaHrace, pismeno))
        return false;
    if (PridatDoZasobniku)
        m_zasobnik += pismeno;
    return true;
}

void C_hry_scrable::PodvodSPismenky(const QString& aStr) {
    aktualni().PismenkaHrace = aStr.toUpper();
}

void C_hry_scrable::PripravDalsi() {
    for (int x = 0; x < kVelikost; ++x) {
        for (int y = 0; y < kVelikost; ++y) {
            Policko& p = policko(x, y);
            if (p.Spravne) {
                p.Vyhodnoceno = true;
            } else if (!p.Vyhodnoceno) {
                // Goes to the player who laid the letter, since koneckola changes the current
                // player only afterwards.
                aktualni().PismenkaHrace += p.Pismenko;
                p.Pismenko.clear();
            }
        }
    }
    koneckola();
}

void C_hry_scrable::koneckola() {
    // Two players alternate 0, 1, 0; a single player stays 0. The index moves first, so the refill
    // below serves the new player, whose rack may still be empty in the first round.
    m_aktualniHrac = m_aktualniHrac < m_pocetHracu - 1 ? m_aktualniHrac + 1 : 0;
    if (m_pocetHracu > 1)
        oknaHer().ScrableStridani(*this);
    DoplnPismenka();
    m_odpocet.Spust(m_timeLimit);
}

} // namespace games
