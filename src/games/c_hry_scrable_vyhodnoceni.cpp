// Evaluating a turn: the runs of new letters, their look-ups, the spreading of a wrong word to the words
// that cross it, the link to the centre square and the points.
#include "games/c_hry_scrable.h"

#include "platform/numerics.h"

namespace games {

// Adds the turn to the player's running totals, so a second call on the same board would count the
// same words again. The marks must be final before ScoreTahu and SlovVTomtoTahu read them, and
// both totals must stand before ZkontrolujRekordy compares them with the records.
void C_hry_scrable::Vyhodnot() {
    m_slova.clear();
    m_spatneSlovo = false;
    VypisSlova();
    VyhodnotDotykani();
    Hrac& hrac = aktualni();
    hrac.Skore = static_cast<int16_t>(hrac.Skore + ScoreTahu());
    hrac.PocetSlov = static_cast<int16_t>(hrac.PocetSlov + SlovVTomtoTahu());
    ZkontrolujRekordy();
}

void C_hry_scrable::VycistiSpravnost() {
    for (int x = 0; x < kVelikost; ++x) {
        for (int y = 0; y < kVelikost; ++y) {
            Policko& p = policko(x, y);
            p.VeSlove = false;
            p.Spravne = false;
            p.Dotyk = false;
        }
    }
}

// A wrong word spoils the words that cross it, which takes three passes: across to mark, down to
// spoil what crosses a wrong word across, and across again to spoil what crosses a wrong word
// down. m_spatneSlovo has to outlive the clearing of the list, since the last pass records a known
// wrong word without a new look-up.
void C_hry_scrable::VypisSlova() {
    VycistiSpravnost();
    Pruchod(Smer::Vodorovne, false);
    // The first pass only marks the squares; its words are listed again by the last one.
    m_slova.clear();
    Pruchod(Smer::Svisle, true);
    Pruchod(Smer::Vodorovne, true);
}

void C_hry_scrable::Pruchod(Smer smer, bool testovatZkazene) {
    for (int rada = 0; rada < kVelikost; ++rada) {
        QString slovo;
        bool nove = false;
        bool zkazene = false;
        for (int i = 0; i < kVelikost; ++i) {
            const int x = smer == Smer::Vodorovne ? i : rada;
            const int y = smer == Smer::Vodorovne ? rada : i;
            const Policko& p = policko(x, y);
            if (!p.Pismenko.isEmpty()) {
                slovo += p.Pismenko;
                nove = nove || !p.Vyhodnoceno;
                zkazene = zkazene || (p.VeSlove && !p.Spravne);
            }
            // The test for the last square comes first, so the look-ahead does not leave the
            // board.
            const bool konec = i == kVelikost - 1 || (smer == Smer::Vodorovne ? policko(x + 1, y) : policko(x, y + 1))
                                                         .Pismenko.isEmpty();
            if (p.Pismenko.isEmpty() || !konec)
                continue;
            // A run made only of letters already evaluated is not listed again.
            if (nove) {
                if (testovatZkazene && zkazene)
                    ZapisSlovoSpatne(slovo, smer, x, y);
                else
                    ZapisSlovo(slovo, smer, x, y);
            }
            slovo.clear();
            nove = false;
            zkazene = false;
        }
    }
}

// x and y are the last square of the word; the marking walks back from there one square per
// character, which relies on one character in each square. A single letter is no word and leaves
// its square unmarked.
void C_hry_scrable::ZapisSlovo(const QString& slovo, Smer smer, int x, int y) {
    if (slovo.size() < 2)
        return;
    const bool ok = m_existujeSlovo(slovo);
    if (!ok)
        m_spatneSlovo = true;
    m_slova.push_back({slovo, x, y, ok});
    for (qsizetype k = 0; k < slovo.size(); ++k) {
        Policko& p = smer == Smer::Vodorovne ? policko(x - static_cast<int>(k), y) : policko(x, y - static_cast<int>(k));
        // A right word does not repair a square that an earlier word made wrong, while a wrong
        // word takes the mark from a square that was right.
        p.Spravne = ok && (p.Spravne || !p.VeSlove);
        p.VeSlove = true;
    }
}

void C_hry_scrable::ZapisSlovoSpatne(const QString& slovo, Smer smer, int x, int y) {
    if (slovo.size() < 2)
        return;
    m_slova.push_back({slovo, x, y, false});
    for (qsizetype k = 0; k < slovo.size(); ++k) {
        Policko& p = smer == Smer::Vodorovne ? policko(x - static_cast<int>(k), y) : policko(x, y - static_cast<int>(k));
        p.Spravne = false;
        p.VeSlove = true;
    }
}

// With no letter on the centre square nothing is reached, so every square loses Spravne and the
// turn scores 0.
void C_hry_scrable::VyhodnotDotykani() {
    VyhodnotDotykaniJednohoPolicka(kStred, kStred);
    for (int x = 0; x < kVelikost; ++x) {
        for (int y = 0; y < kVelikost; ++y) {
            Policko& p = policko(x, y);
            if (!p.Dotyk)
                p.Spravne = false;
        }
    }
}

// Spreads from the centre through neighbouring letters that are either from evaluated turns or new
// and right; a new wrong letter blocks the way. Dotyk is set before the recursion because it also
// marks the square as visited, and without it two neighbours would call each other endlessly.
void C_hry_scrable::VyhodnotDotykaniJednohoPolicka(int x, int y) {
    Policko& p = policko(x, y);
    if (p.Pismenko.isEmpty() || (!p.Vyhodnoceno && !p.Spravne) || p.Dotyk)
        return;
    p.Dotyk = true;
    if (x - 1 >= 0)
        VyhodnotDotykaniJednohoPolicka(x - 1, y);
    if (x + 1 <= kVelikost)
        VyhodnotDotykaniJednohoPolicka(x + 1, y);
    if (y - 1 >= 0)
        VyhodnotDotykaniJednohoPolicka(x, y - 1);
    if (y + 1 <= kVelikost)
        VyhodnotDotykaniJednohoPolicka(x, y + 1);
}

// Clears the squares but not the word list, so the words stay listed while ScoreTahu and
// SlovVTomtoTahu give 0.
void C_hry_scrable::VyhodnotVsechnoSpatne() {
    if (!m_spatneSlovo)
        return;
    for (int x = 0; x < kVelikost; ++x)
        for (int y = 0; y < kVelikost; ++y)
            policko(x, y).Spravne = false;
}

// Reads the word's last square instead of the look-up result stored with the word, so a missing
// link to the centre counts too.
bool C_hry_scrable::VypisSlovSpravne(int Index) const {
    const Slovo& s = m_slova.at(static_cast<size_t>(Index));
    return policko(s.X, s.Y).Spravne;
}

int16_t C_hry_scrable::ScoreTahu() const {
    int32_t soucet = 0;
    for (int i = 0; i < VypisSlovPocet(); ++i)
        if (VypisSlovSpravne(i))
            soucet += VypisSlovBody(i);
    return static_cast<int16_t>(soucet);
}

int16_t C_hry_scrable::SlovVTomtoTahu() const {
    int16_t pocet = 0;
    for (int i = 0; i < VypisSlovPocet(); ++i)
        if (VypisSlovSpravne(i))
            ++pocet;
    return pocet;
}

// Up to four letters score one point each; after that each further letter adds one point more than
// the one before: 5 letters give 0 + 2 + 4 = 6, 6 give 1 + 4 + 4 = 9, 7 give 3 + 6 + 4 = 13.
int16_t C_hry_scrable::BodyZaDelku(qsizetype delka) {
    if (delka <= 4)
        return static_cast<int16_t>(delka);
    const double a = static_cast<double>(delka - 4);
    return static_cast<int16_t>(platform::roundHalfEven(a * (a - 1) / 2 + 2 * a + 4));
}

} // namespace games
