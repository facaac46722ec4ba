/*
 * Drives the word ladder: Spust alternates settings and game, while the other methods supply the
 * pair, check it and keep its record. The pair lives in m_slovoA and m_slovoB, and the record
 * methods hand the whole controller to the games database. A record is therefore meaningful only
 * for the pair it was loaded with.
 */
#include "games/c_hry_promeny.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "games/cdb_hry.h"
#include "games/okna_her.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <algorithm>

namespace games {

namespace {

constexpr int kJmenoUzivatele = 21;
constexpr int kNahodnePoradi = 5;

} // namespace

void C_hry_Promeny::Spust() {
    for (;;) {
        oknaHer().PromenyNastaveni(*this);
        // Reloaded each round, because the dialog may have changed the pair and UlozRekord
        // compares against m_rekord.
        NactiRekord();
        if (m_slovoA.isEmpty())
            return;
        oknaHer().Promeny(*this);
    }
}

void C_hry_Promeny::NactiRekord() {
    DB_Init::Hry().NactiRekordPromeny(*this);
}

void C_hry_Promeny::UlozRekord(int16_t mPocetKroku) {
    if (mPocetKroku >= m_rekord)
        return;
    // The record in memory changes only after a successful save. A pair without a record holds
    // 999, so a first result of 7 steps is stored.
    if (DB_Init::Hry().UlozRekordPromeny(*this, mPocetKroku, Uzivatel().GetVlastnost(kJmenoUzivatele).toString()))
        m_rekord = mPocetKroku;
}

bool C_hry_Promeny::PripravVyzvu() {
    return DB_Init::Hry().PripravRekordPromeny(*this);
}

bool C_hry_Promeny::VygenerujSlova() {
    C_slovicko_kolekce kolekce;
    kolekce.SetLimit(2);
    kolekce.SetRaditPodle(kNahodnePoradi);
    // setDelkaSlov has to be called beforehand, as the length starts at 0.
    kolekce.SetDelkaSlova(m_delkaSlov);
    kolekce.NactiVse();
    if (kolekce.Count() < 2)
        return false;
    m_slovoA = kolekce.Item(0)->Anglicky();
    m_slovoB = kolekce.Item(1)->Anglicky();
    return true;
}

int16_t C_hry_Promeny::PocetRozdilnychPismen(const QString& a, const QString& b) {
    const QString A = a.toUpper(), B = b.toUpper();
    // "cat" and "cart" are compared over 3 positions and differ only in the third, giving 1. The
    // minimum of 1 makes an empty word differ from a non-empty one, while two empty words give 0.
    const qsizetype delka = std::max<qsizetype>(1, std::min(A.size(), B.size()));
    int16_t rozdilnych = 0;
    const auto znak = [](const QString& s, qsizetype i) { return i < s.size() ? s[i] : QChar(); };
    for (qsizetype i = 0; i < delka; ++i)
        if (znak(A, i) != znak(B, i))
            ++rozdilnych;
    return rozdilnych;
}

C_hry_Promeny::Kontrola C_hry_Promeny::KontrolaDvojice(const QString& a, const QString& b, QString& zprava) {
    // Equal length is checked first, so testing a alone against the limit covers both words. The
    // final comparison respects case: "cat" twice gives Nic, "Cat" and "cat" give Prijmout. The
    // message is written only with Chyba.
    if (a.size() != b.size())
        zprava = QStringLiteral("Obě slova musí být stejně dlouhá");
    else if (a.size() > kNejdelsi)
        zprava = QStringLiteral("Slovo musí mít nejvýše 5 písmen");
    else if (!Main_hlavni::NeobsahujeNepovolene(a) || !Main_hlavni::NeobsahujeNepovolene(b))
        zprava = QStringLiteral("Slova mohou obsahovat pouze písmena");
    else
        return a == b ? Kontrola::Nic : Kontrola::Prijmout;
    return Kontrola::Chyba;
}

} // namespace games
