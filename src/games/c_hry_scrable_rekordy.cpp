// The records of each rack size: the best score and the most words of one player in one game, shared by
// all users in user 0's settings and saved the moment they are beaten.
#include "games/c_hry_scrable.h"

#include "core/c_user.h"
#include "platform/database/db_failure.h"

#include <array>

namespace games {

namespace {

// Setting numbers of the records of the rack sizes 5 to 9: score, its holder, words, their holder.
struct CislaRekordu {
    int score, scoreOd, slov, slovOd;
};
constexpr std::array<CislaRekordu, 5> kCisla{{
    {56, 57, 58, 59},
    {60, 61, 62, 63},
    {46, 65, 66, 67},
    {68, 69, 70, 71},
    {72, 73, 74, 75},
}};

const CislaRekordu* cislaRekordu(int16_t pocetPismen) {
    return pocetPismen >= 5 && pocetPismen <= 9 ? &kCisla[static_cast<size_t>(pocetPismen - 5)] : nullptr;
}

} // namespace

QString C_hry_scrable::TextRekordu() const {
    if (m_rekordScore <= 0)
        return {};
    return QStringLiteral("Nejvyšší skóre: %1 (%2)\r\nNejvětší počet slov: %3 (%4)")
        .arg(m_rekordScore)
        .arg(m_rekordScoreOd)
        .arg(m_rekordSlov)
        .arg(m_rekordSlovOd);
}

void C_hry_scrable::NactiRekordy() {
    const CislaRekordu* cisla = cislaRekordu(m_pocetPismen);
    if (!cisla)
        return;
    const C_User& u = Uzivatel();
    m_rekordScore = static_cast<int16_t>(u.GetVlastnost(cisla->score).toInt());
    m_rekordScoreOd = u.GetVlastnost(cisla->scoreOd).toString();
    m_rekordSlov = static_cast<int16_t>(u.GetVlastnost(cisla->slov).toInt());
    m_rekordSlovOd = u.GetVlastnost(cisla->slovOd).toString();
}

bool C_hry_scrable::UlozRekord(int cisloHodnoty, int cisloDrzitele, int16_t hodnota, const QString& drzitel) {
    C_User& u = Uzivatel();
    return platform::db::save(u.Databaze(), [&] {
        u.SetVlastnost(cisloHodnoty, 1, hodnota, true, true);
        u.SetVlastnost(cisloDrzitele, 2, drzitel, true, true);
    });
}

void C_hry_scrable::ZkontrolujRekordy() {
    const CislaRekordu* cisla = cislaRekordu(m_pocetPismen);
    const Hrac& hrac = aktualni();
    if (hrac.Skore > m_rekordScore && (!cisla || UlozRekord(cisla->score, cisla->scoreOd, hrac.Skore, hrac.Jmeno))) {
        m_rekordScore = hrac.Skore;
        m_rekordScoreOd = hrac.Jmeno;
    }
    if (hrac.PocetSlov > m_rekordSlov && (!cisla || UlozRekord(cisla->slov, cisla->slovOd, hrac.PocetSlov, hrac.Jmeno))) {
        m_rekordSlov = hrac.PocetSlov;
        m_rekordSlovOd = hrac.Jmeno;
    }
}

} // namespace games
