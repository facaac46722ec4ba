// Starting a test on the selected words (the test type from the chooser or setting 5, the reset, the
// initial knowledge, the test window), the crossword and hangman played instead, the games of the games
// page, the hints, the eight-picture choice, the end dialog, the return to the last main page and the
// settings dialogs of a type. Windows and games are reached through OknaZkouseni and HryZkouseni.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/hry_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <algorithm>
#include <vector>

namespace {

const QString kObjekt = QStringLiteral("zkouseni");
constexpr int kNastaveniVyberu = 2, kNastaveniTypu = 5, kNastaveniStranky = 10;
constexpr int kPosledniStranka = 5;
// A test needs more words than this; a picture test more than kMalo * 2.
constexpr int kMalo = 5;
constexpr int kMinimumHer = 16;

void stopa(const QString& procedura) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, QString());
}

} // namespace

VysledekSpusteni C_zkouseni::SpustZkouseni(bool PouzeHry) {
    stopa(QStringLiteral("SpustZkouseni"));
    // A crossword or hangman picked in the chooser is played, and the chooser is offered again.
    // A chooser closed without a choice leaves the running test as it was.
    const int32_t puvodni = m_zpusobNalozeni;
    for (;;) {
        if (Count() <= 0)
            return VysledekSpusteni::NicNevybrano;
        m_zpusobNalozeni = kNic;
        if (!VyberTypZkouseniAuto())
            return VysledekSpusteni::ZadnyTyp;
        if (m_zpusobNalozeni == kTest)
            break;
        if (m_zpusobNalozeni != kKrizovka && m_zpusobNalozeni != kObesenec) {
            m_zpusobNalozeni = puvodni;
            return VysledekSpusteni::Zruseno;
        }
        HrajKrizovkuNeboObesence(PouzeHry);
    }

    for (int16_t i = 0; i < m_kolekce->Count(); ++i)
        m_kolekce->Item(i)->RestrtZkouseni();
    VygenerujNahodu();
    if (JeKonec())
        return CountMuze() == 0 ? VysledekSpusteni::ZadneSlovicko : VysledekSpusteni::VseZnamo;
    oknaZkouseni().ZobrazTest(*this);
    return VysledekSpusteni::Spusteno;
}

bool C_zkouseni::VyberTypZkouseniAuto() {
    stopa(QStringLiteral("VyberTypZkouseniAuto"));
    const C_zkouseni_kolekce typy;
    if (typy.Count() == 0) {
        platform::inform(QStringLiteral("Není k dispozici žádný typ zkoušení."));
        return false;
    }
    if (Uzivatel().GetVlastnost(kNastaveniVyberu).toBool()) {
        VyberTypZkouseni(true, true);
        return true;
    }
    // A remembered index the list no longer has takes the first type.
    const int index = Uzivatel().GetVlastnost(kNastaveniTypu).toInt();
    NastavZkouseniPodle(*typy.Item(index >= 0 && index < typy.Count() ? index : 0));
    m_zpusobNalozeni = kTest;
    return true;
}

void C_zkouseni::VyberTypZkouseni(bool ZobrazitHry, bool PredStartem) {
    stopa(QStringLiteral("VyberTypZkouseni"));
    // The chooser stays until it is closed or gives a choice that has enough words.
    for (;;) {
        C_zkouseni_kolekce typy;
        for (int i = 0; i < typy.Count(); ++i) {
            typy.Item(i)->setKolekce_slovicek(m_kolekce);
            typy.Item(i)->m_pocitatPoResetu = PredStartem;
        }
        const int ulozeny = Uzivatel().GetVlastnost(kNastaveniTypu).toInt();
        const int predvybrany = ulozeny >= 0 && ulozeny < typy.Count() ? ulozeny : 0;
        const VolbaTypu volba = oknaZkouseni().VyberTypZkouseni(*this, typy, predvybrany, false, ZobrazitHry);

        // The window refuses too few words itself and stays open; this is the guard for any other.
        const bool hra = volba.ZpusobNalozeni == kKrizovka || volba.ZpusobNalozeni == kObesenec;
        if (volba.ZpusobNalozeni != kTest && !(ZobrazitHry && hra))
            return;
        C_zkouseni* typ = volba.ZpusobNalozeni == kTest ? typy.Item(volba.Index) : nullptr;
        if (volba.ZpusobNalozeni == kTest && !typ)
            return;
        if (const QString duvod = ProcOdmitnout(volba.ZpusobNalozeni, typ); !duvod.isEmpty()) {
            platform::inform(duvod);
            continue;
        }
        if (typ) {
            NastavZkouseniPodle(*typ);
            Uzivatel().SetVlastnost(kNastaveniTypu, 1, volba.Index, true);
        }
        m_zpusobNalozeni = volba.ZpusobNalozeni;
        return;
    }
}

QString C_zkouseni::ProcOdmitnout(int32_t ZpusobNalozeni, C_zkouseni* typ) {
    if (ZpusobNalozeni == kTest && typ) {
        const int n = typ->CountMuzeOdstraneno();
        if (n <= kMalo || (typ->Nastaveni().ZpusobZkouseni == 2 && n <= 2 * kMalo))
            return QStringLiteral("Zkoušení neobsahuje dostatek slovíček, zvolte prosím jiné zkoušení nebo "
                                  "vyberte jiná slovíčka.");
    }
    if ((ZpusobNalozeni == kKrizovka || ZpusobNalozeni == kObesenec) && CountGames() < kMinimumHer)
        return QStringLiteral("Zkoušení neobsahuje dostatek slovíček");
    return {};
}

bool C_zkouseni::SpustHru() {
    bool spustenaScrable = false;
    HryZkouseni& hry = hryZkouseni();
    switch (m_zpusobNalozeni) {
    case kKrizovka:
    case kObesenec:
        HrajKrizovkuNeboObesence(true);
        return false;
    case kKrabice:
        hry.Krabice();
        break;
    case kPromeny:
        hry.Promeny();
        break;
    case kScrable:
        if (const int16_t pismen = hry.ScrableNastaveni(*this); pismen > 0) {
            hry.ScrableSpustit(*this, pismen);
            spustenaScrable = true;
        }
        break;
    default:
        break;
    }
    ResetPouzitoVeHre();
    return spustenaScrable;
}

void C_zkouseni::HrajKrizovkuNeboObesence(bool SpustenoZHer) {
    HryZkouseni& hry = hryZkouseni();
    if (m_zpusobNalozeni == kKrizovka) {
        m_nastaveni.PotlacOpakovani = 0;
        if (hry.KrizovkaNastaveni(*this))
            hry.KrizovkaNekonecne(*this);
    } else {
        if (hry.ObesenecNastaveni(*m_kolekce, SpustenoZHer))
            hry.ObesenecNekonecne(*m_kolekce, SpustenoZHer);
        // The settings dialog may have loaded a word group into the collection, which replaces its words.
        m_aktualni = nullptr;
        m_slovickoSpatne = nullptr;
        m_vyber.fill(nullptr);
    }
    ResetPouzitoVeHre();
}

void C_zkouseni::ResetPouzitoVeHre() {
    for (int16_t i = 0; i < m_kolekce->Count(); ++i)
        m_kolekce->Item(i)->SetPouzitoVeHre(false);
}

void C_zkouseni::NapovedaKrizovka() {
    stopa(QStringLiteral("NapovedaKrizovka"));
    if (!m_aktualni)
        return;
    if (Main_hlavni::NeobsahujeNepovolene(m_aktualni->Anglicky()))
        hryZkouseni().KrizovkaTajenka(*this, *m_aktualni);
    else
        platform::inform(QStringLiteral("S touto tajenkou nelze sestavit křížovku"));
}

void C_zkouseni::NapovedaObesenec() {
    stopa(QStringLiteral("NapovedaObesenec"));
    if (m_aktualni)
        hryZkouseni().ObesenecSlovicko(*m_aktualni);
}

void C_zkouseni::NapovedaVyhlaskovat() {
    stopa(QStringLiteral("NapovedaVyhlaskovat"));
    if (m_aktualni)
        m_aktualni->Vyhlaskovat();
}

bool C_zkouseni::GenerujVyber() {
    stopa(QStringLiteral("GenerujVyber"));
    m_vyber.fill(nullptr);
    if (!m_aktualni)
        return false;
    // The other pictures come from the usable words with a picture, in random order, each English text
    // once and none the current word's.
    std::vector<C_slovicko*> zdroj;
    for (int16_t i = 0; i < m_kolekce->Count(); ++i) {
        C_slovicko* s = m_kolekce->Item(i);
        if (MuzePouzitSlovicko(*s) && s->ObsahujeObrazek())
            zdroj.push_back(s);
    }
    platform::RandomSource& nahoda = platform::random();
    for (size_t i = zdroj.size(); i > 1; --i)
        std::swap(zdroj[i - 1], zdroj[static_cast<size_t>(nahoda.below(static_cast<int>(i)))]);
    int vybrano = 0;
    for (C_slovicko* s : zdroj) {
        if (vybrano == kPocetObrazku - 1)
            break;
        if (!JizPouzito(*s, vybrano))
            m_vyber[static_cast<size_t>(vybrano++)] = s;
    }
    if (vybrano < kPocetObrazku - 1) {
        m_vyber.fill(nullptr);
        UkonciZkouseni();
        return false;
    }
    m_spravneMisto = nahoda.below(kPocetObrazku);
    std::rotate(m_vyber.begin() + m_spravneMisto, m_vyber.end() - 1, m_vyber.end());
    m_vyber[static_cast<size_t>(m_spravneMisto)] = m_aktualni;
    return true;
}

bool C_zkouseni::JizPouzito(const C_slovicko& aSlovicko, int vPocet) const {
    stopa(QStringLiteral("JizPouzito"));
    const QString anglicky = aSlovicko.Anglicky();
    if (m_aktualni && anglicky == m_aktualni->Anglicky())
        return true;
    for (int i = 0; i < vPocet && i < kPocetObrazku; ++i)
        if (m_vyber[static_cast<size_t>(i)] && anglicky == m_vyber[static_cast<size_t>(i)]->Anglicky())
            return true;
    return false;
}

C_slovicko* C_zkouseni::SlovickoVyberu(int Index) const {
    return Index >= 0 && Index < kPocetObrazku ? m_vyber[static_cast<size_t>(Index)] : nullptr;
}

void C_zkouseni::UkonciZkouseni() {
    stopa(QStringLiteral("UkonciZkouseni"));
    oknaZkouseni().KonecZkouseni(*this);
}

void C_zkouseni::KonecZkouseni() {
    stopa(QStringLiteral("KonecZkouseni"));
    // A page number the program does not know returns to the lesson choice.
    const int stranka = Uzivatel().GetVlastnost(kNastaveniStranky).toInt();
    oknaZkouseni().ZobrazStranku(stranka >= 0 && stranka <= kPosledniStranka ? stranka : 0, *this);
}

bool C_zkouseni::Nastav() {
    stopa(QStringLiteral("nastav"));
    m_neukladatASpustit = false;
    oknaZkouseni().NastaveniZkouseni(*this);
    // The filters may have changed, so the usable words are counted again.
    m_pocetMuzeOdstraneno = -1;
    return m_neukladatASpustit;
}

void C_zkouseni::NastavPamet() {
    stopa(QStringLiteral("NastavPamet"));
    oknaZkouseni().NastaveniPameti(*this);
}

void C_zkouseni::ZobrazPrehled() {
    oknaZkouseni().PrehledZkouseni(*this);
}
