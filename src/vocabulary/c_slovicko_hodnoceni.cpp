// The word's statistics per memory kind, its wrong answers and its per-test state: the memory-model
// arithmetic of one answer, the reset for a new run and the random initial knowledge.
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "platform/database/db_failure.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/zkouseni_pro_slovicko.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Stops a negative kind before the accessors below cast it to size_t, where it would become a huge
// index, and kind 6, which lies one past the arrays.
bool platnaPamet(int32_t Pamet) {
    return Pamet >= 0 && Pamet < C_slovicko::kPocetPameti;
}

bool platnePoradi(int16_t Poradi) {
    return Poradi >= 0 && Poradi < C_slovicko::kPocetPreklepu;
}

// Int(n x r), r the next single-precision random value in [0, 1). A value just below 1 would round up to 1
// as a single, so it is held at the largest single below 1.
int32_t nahoda(int32_t n) {
    const float r = std::min(static_cast<float>(platform::random().next()), std::nextafter(1.0f, 0.0f));
    // The cast drops the fraction, so a positive n gives 0 to n - 1: n = 20 with r = 0.5 gives 10,
    // and n = 0 gives 0.
    return static_cast<int32_t>(static_cast<float>(n) * r);
}

} // namespace

int16_t C_slovicko::LTM(int32_t Pamet) const {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko"), QStringLiteral("ltm"), QString());
    return platnaPamet(Pamet) ? m_ltm[static_cast<size_t>(Pamet)] : 0;
}

void C_slovicko::SetLTM(int32_t Pamet, int16_t v) {
    if (platnaPamet(Pamet))
        m_ltm[static_cast<size_t>(Pamet)] = v;
}

int16_t C_slovicko::CountUsage(int32_t Pamet) const {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko"), QStringLiteral("CountUsage"), QString());
    return platnaPamet(Pamet) ? m_countUsage[static_cast<size_t>(Pamet)] : 0;
}

void C_slovicko::SetCountUsage(int32_t Pamet, int16_t v) {
    if (platnaPamet(Pamet))
        m_countUsage[static_cast<size_t>(Pamet)] = v;
}

int16_t C_slovicko::AVGUsage(int32_t Pamet) const {
    return platnaPamet(Pamet) ? m_avgUsage[static_cast<size_t>(Pamet)] : 0;
}

void C_slovicko::SetAVGUsage(int32_t Pamet, int16_t v) {
    if (platnaPamet(Pamet))
        m_avgUsage[static_cast<size_t>(Pamet)] = v;
}

void C_slovicko::SetPrumerPoslednichX(float v) {
    m_prumerPoslednichX = platform::toInt16Checked(v);
}

// NacistStatistiku takes no word as an argument, so the store must be handed this one first.
void C_slovicko::NactiStatistiku() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicka"), QStringLiteral("nactistatistiku"), QString());
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    db.NacistStatistiku();
}

QString C_slovicko::PreklepyStr(int16_t Poradi) {
    if (!m_preklepyNacteny)
        NactiPreklepy();
    return platnePoradi(Poradi) ? m_preklepyStr[static_cast<size_t>(Poradi)] : QString();
}

// Neither loads the answers nor marks them as loaded, so the first read through a getter still
// goes to the store.
void C_slovicko::SetPreklepyStr(int16_t Poradi, const QString& v) {
    if (platnePoradi(Poradi))
        m_preklepyStr[static_cast<size_t>(Poradi)] = v;
}

int16_t C_slovicko::PreklepyPocet(int16_t Poradi) {
    if (!m_preklepyNacteny)
        NactiPreklepy();
    return platnePoradi(Poradi) ? m_preklepyPocet[static_cast<size_t>(Poradi)] : 0;
}

void C_slovicko::SetPreklepyPocet(int16_t Poradi, int16_t v) {
    if (platnePoradi(Poradi))
        m_preklepyPocet[static_cast<size_t>(Poradi)] = v;
}

void C_slovicko::NactiPreklepy() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicka"), QStringLiteral("nactipreklepy"), QString());
    // Set before the read, so that a getter called while the store fills the word does not start a
    // second load. A direct call of this method reads again each time.
    m_preklepyNacteny = true;
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    db.NacistPreklepy();
}

bool C_slovicko::HodnoceniSlovicka(bool Spravne, const ZkouseniProSlovicko& tZkouseni,
                                   const QString& Odpoved) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko"), QStringLiteral("hodnocenislovicka"), QString());
    // The rows first, in one transaction: a failed write leaves neither the rows nor a changed knowledge.
    CDB_Slovicko& db = DB_Init::Slovicko();
    const bool ulozeno = platform::db::save(DB_Init::Databaze(), [&] {
        db.SetSlovicko(this);
        db.UlozStatistiku(Spravne, tZkouseni.IDZkouseni(), Odpoved);
        // Kind 0 is written for every answer, the others by how the word was asked. Kinds 3 and 4
        // exclude each other through ZobrazPrvni, and kind 5 is not written here.
        std::vector<int32_t> pameti{0};
        if (tZkouseni.ZvukNaZacatku())
            pameti.push_back(1);
        if (tZkouseni.ZpusobZkouseni() == 0 && tZkouseni.OcekavanaAnglicky())
            pameti.push_back(2);
        if (!tZkouseni.ZobrazPrvni() && (tZkouseni.VysvetleniNaZacatku() || tZkouseni.ObrazekNaZacatku()))
            pameti.push_back(3);
        if (tZkouseni.ZobrazPrvni())
            pameti.push_back(4);
        for (int32_t pamet : pameti) {
            db.SetSlovicko(this);
            db.UlozLTM(Spravne, pamet);
        }
    });
    if (!ulozeno)
        return false;

    ++m_coutUsageZk;
    if (Spravne) {
        m_grafShort += QStringLiteral("+");
        m_aktualniZnalost += tZkouseni.PrirustekSMT();
        ++m_pocetSpravne;
        // Round 0 means not yet answered in this run. A wrong answer also sets the round, so a
        // right answer after it takes the other branch.
        if (m_pouzitoVKole == 0) {
            m_aktualniZnalost += tZkouseni.PrirustekLTM();
        } else {
            // Rounds since the last answer, less those in which repetition earns nothing. Last
            // answered in round 3, now round 9, with PotlacOpakovani 2: the gap is 4, so a
            // PrirustekMTM of 25 adds 25 / 10 x 4 = 10. From a gap of 10 the whole increment
            // counts; at 0 or below none does.
            const int32_t mezera = tZkouseni.AktualniKolo() - m_pouzitoVKole - tZkouseni.PotlacOpakovani();
            if (mezera >= 10)
                m_aktualniZnalost += tZkouseni.PrirustekMTM();
            else if (mezera >= 1)
                m_aktualniZnalost = static_cast<int32_t>(
                    platform::roundHalfEven(tZkouseni.PrirustekMTM() / 10.0 * mezera + m_aktualniZnalost));
        }
        m_aktualniZnalost += nahoda(tZkouseni.MiraNahody());
        m_minSpravne = true;
    } else {
        m_grafShort += QStringLiteral("-");
        // Knowledge does not fall below 0: 5 less an increment of 8 gives 0.
        m_aktualniZnalost = std::max(0, m_aktualniZnalost - tZkouseni.PrirustekSMT());
        m_minSpravne = false;
    }
    // Kept for right and wrong answers alike, and only after the gap above has been worked out
    // from the earlier round.
    m_pouzitoVKole = tZkouseni.AktualniKolo();
    return true;
}

// Round 0 makes the next right answer earn PrirustekLTM again. m_minSpravne, m_vyrazeno and
// m_pouzitoVeHre keep their values.
void C_slovicko::RestrtZkouseni() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovnik"), QStringLiteral("restartZkouseni"), QString());
    m_coutUsageZk = 0;
    m_pocetSpravne = 0;
    m_aktualniZnalost = 0;
    m_pouzitoVKole = 0;
    m_grafShort.clear();
}

// Adds at least 1 to the knowledge already held; the bonus and the exclusion apply only to a known
// word. With MiraNahody 20, a random value of 0.5 and style 2, a known word gains 10 + 1 + 60 =
// 71. Style 3 takes the word out of the test but still adds the random part.
void C_slovicko::PripoctiNahodu(int16_t MiraNahody, int16_t aStylZvyhodneniSlovicka) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovnik"), QStringLiteral("pripoctinahodu"),
                             m_anglicky + QStringLiteral("-") + QString::number(MiraNahody));
    int32_t bonus = 0;
    if (JeZname()) {
        if (aStylZvyhodneniSlovicka == 1)
            bonus = 30;
        else if (aStylZvyhodneniSlovicka == 2)
            bonus = 60;
        else if (aStylZvyhodneniSlovicka == 3)
            m_vyrazeno = true;
    }
    m_aktualniZnalost += nahoda(MiraNahody) + 1 + bonus;
}
