// Which selected words take part, the initial knowledge before a test, the choice of the next word and the
// end of the test. The word with the lowest knowledge is asked next, unless it was answered within the
// last PotlacOpakovani answers; the test ends when every usable word has reached 100.
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace {

const QString kObjekt = QStringLiteral("zkouseni");
constexpr int32_t kHraniceZnalosti = 1000;

void stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, QString());
}

// The index of the first usable word of the lowest knowledge below 1000 that also passes the test; -1
// when there is none.
template <typename Podminka>
int nejmensiZnalost(const C_zkouseni& z, const C_slovicko_kolekce& kolekce, Podminka podminka) {
    int32_t hranice = kHraniceZnalosti;
    int nejlepsi = -1;
    for (int16_t i = 0; i < kolekce.Count(); ++i) {
        C_slovicko& s = *kolekce.Item(i);
        if (z.MuzePouzitSlovicko(s) && podminka(s) && s.AktualniZnalost() < hranice) {
            nejlepsi = i;
            hranice = s.AktualniZnalost();
        }
    }
    return nejlepsi;
}

} // namespace

bool C_zkouseni::MuzePouzitSlovicko(C_slovicko& aSlovicko) const {
    stopa(QStringLiteral("MuzePOuzitSlovicko"));
    if (!JePouzitelneProPrehled(aSlovicko))
        return false;
    return !(m_nastaveni.FiltrJenJednou && aSlovicko.PouzitoVKole() > 0);
}

bool C_zkouseni::JePouzitelneProPrehled(C_slovicko& aSlovicko) const {
    const NastaveniZkouseni& n = m_nastaveni;
    // The picture answer mode asks only words that have a picture to pick.
    if ((n.FiltrObrazek || n.ZpusobZkouseni == 2) && !aSlovicko.ObsahujeObrazek())
        return false;
    if (n.FiltrZvuk && !aSlovicko.ObsahujeZvuk())
        return false;
    if (n.FiltrVysvetleni && aSlovicko.Vysvetleni().size() < 2)
        return false;
    if (n.FiltrNepravidelne && aSlovicko.NepravidelnyTvarPocet() < 1)
        return false;
    if (aSlovicko.VyrazenoZeZkouseni())
        return false;
    return !(n.FiltrCesky && aSlovicko.Cesky().isEmpty());
}

bool C_zkouseni::JeKonec() {
    stopa(QStringLiteral("JeKonec"));
    for (int16_t i = 0; i < m_kolekce->Count(); ++i) {
        C_slovicko& s = *m_kolekce->Item(i);
        if (MuzePouzitSlovicko(s) && s.AktualniZnalost() < 100)
            return false;
    }
    return true;
}

C_slovicko* C_zkouseni::DalsiSlovicko() {
    stopa(QStringLiteral("DalsiSlovicko"));
    int nejlepsi = nejmensiZnalost(*this, *m_kolekce, [&](const C_slovicko& s) {
        return s.PouzitoVKole() == 0 || m_aktualniKolo - s.PouzitoVKole() >= m_nastaveni.PotlacOpakovani;
    });
    if (nejlepsi < 0)
        nejlepsi = NajdiNejmensiIndex();
    m_aktualni = nejlepsi < 0 ? nullptr : m_kolekce->Item(static_cast<int16_t>(nejlepsi));
    return m_aktualni;
}

int C_zkouseni::NajdiNejmensiIndex() const {
    stopa(QStringLiteral("NajdiNejmensiIndex"));
    return nejmensiZnalost(*this, *m_kolekce, [](const C_slovicko&) { return true; });
}

void C_zkouseni::VygenerujNahodu() {
    stopa(QStringLiteral("vygenerujNahodu"));
    for (int16_t i = 0; i < m_kolekce->Count(); ++i)
        m_kolekce->Item(i)->PripoctiNahodu(m_nastaveni.MiraNahody, m_nastaveni.ZvyhodneniSlovicek);
}
