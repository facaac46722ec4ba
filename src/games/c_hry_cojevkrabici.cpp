/*
 * Runs the word game as a repeated round of settings dialog, record loading and game window, which
 * share the state held in this controller. Records are read and stored through DB_Init::Hry(),
 * which is handed the controller itself.
 */
#include "games/c_hry_cojevkrabici.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "games/cdb_hry.h"
#include "games/okna_her.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace games {

namespace {

constexpr int kJmenoUzivatele = 21;
constexpr int kNahodnychSlov = 500;
constexpr int kNahodnePoradi = 5;

} // namespace

void c_hry_cojevkrabici::Spustit() {
    for (;;) {
        oknaHer().KrabiceNastaveni(*this);
        // An empty word after the dialog is the loop's one regular way out.
        if (m_slovo.isEmpty())
            return;
        NactiRekord();
        oknaHer().Krabice(*this);
    }
}

void c_hry_cojevkrabici::NactiRekord() {
    DB_Init::Hry().NactiRekordDoKrabice(*this, m_slovo);
}

void c_hry_cojevkrabici::UlozRekord(int16_t nRekord) {
    // Set first, because UlozRekordKrabice is given nothing but this object.
    NastavRekord(Uzivatel().GetVlastnost(kJmenoUzivatele).toString(), nRekord);
    DB_Init::Hry().UlozRekordKrabice(*this);
}

bool c_hry_cojevkrabici::PripravVyzvu() {
    return DB_Init::Hry().PripravRekordKrabice(*this);
}

int16_t c_hry_cojevkrabici::SekundyLimitu(int index) {
    // Index 1 gives 60; -1 and 4 both give 300.
    return index >= 0 && index < static_cast<int>(kLimity.size()) ? kLimity[static_cast<size_t>(index)] : kLimity.back();
}

QString c_hry_cojevkrabici::KontrolaSlova(const QString& slovo) {
    if (slovo.size() < kNejkratsi)
        return QStringLiteral("Zvolené slovo je příliš krátké");
    if (slovo.size() > kNejdelsi)
        return QStringLiteral("Zvolené slovo je příliš dlouhé");
    return {};
}

QString c_hry_cojevkrabici::NahodneSlovo() {
    C_slovicko_kolekce kolekce;
    // Order and limit are set before NactiVse so that they apply to the load.
    kolekce.SetRaditPodle(kNahodnePoradi);
    kolekce.SetLimit(kNahodnychSlov);
    kolekce.NactiVse();
    for (int16_t i = 0; i < kolekce.Count(); ++i) {
        const QString slovo = kolekce.Item(i)->Anglicky();
        if (slovo.size() >= kNejkratsi && !slovo.contains(u'\'') && !slovo.contains(u',') && !slovo.contains(u' '))
            return slovo;
    }
    return {};
}

} // namespace games
