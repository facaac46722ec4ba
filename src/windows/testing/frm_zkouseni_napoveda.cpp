// The hints of the test window: letters of the expected answer as a mask in the answer boxes, the word
// spelled aloud, a crossword or a hangman game on the word, and struck-out pictures in the picture mode.
// A charged hint sets NapovedaPouzita, which makes a right typed answer count as wrong.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/vyber_obrazku.h"

namespace windows {
namespace {

// User setting 47: the hint kind used last.
constexpr int kPosledniNapoveda = 47;
enum DruhNapovedy { kPismena = 0, kHlaskovani = 1, kKrizovka = 2, kObesenec = 3 };
// Tries of one picture strike.
constexpr int kPokusuVyberu = 20;
// Hangman takes words shorter than this.
constexpr qsizetype kNejdelsiObesenec = 20;

const QChar kSkryte = u'_';

} // namespace

QString frmzkouseni::ZapisPOcetZnaku(const QString& text) {
    stopa(QStringLiteral("ZapisPOcetZnaku"));
    QString maska(text.size(), kSkryte);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u' ')
            maska[i] = u' ';
    return maska;
}

QString frmzkouseni::ZapisJedenZnak(const QString& maska, const QString& text) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmZkouseni"), QStringLiteral("ZapisJedenZnak"), maska);
    const qsizetype konec = std::min(maska.size(), text.size());
    for (qsizetype p = 0; p < konec; ++p) {
        if (maska[p] == kSkryte) {
            QString vysledek = maska;
            vysledek[p] = text[p];
            return vysledek;
        }
    }
    return maska;
}

void frmzkouseni::cmdNapoveda_Click() {
    switch (Uzivatel().GetVlastnost(kPosledniNapoveda).toInt()) {
    case kPismena:
        PouzijNapovedaPismena();
        break;
    case kHlaskovani:
        PouzijNapovedaHlaskovani();
        break;
    case kKrizovka:
        PouzijNapovedaKrizovka();
        break;
    case kObesenec:
        PouzijNapovedaObesenec();
        break;
    default:
        break;
    }
}

void frmzkouseni::napoveda(int druh, const std::function<void()>& akce) {
    Uzivatel().SetVlastnost(kPosledniNapoveda, 1, druh, true);
    if (m_uvolneno || m_vyhodnoceno || !m_aktualni)
        return;
    akce();
    if (!m_uvolneno)
        zamer(*m_txtSecond);
}

void frmzkouseni::zapocitejHru() {
    m_napovedaPouzita = true;
    m_pocetNapoved = 3;
}

void frmzkouseni::PouzijNapovedaPismena() {
    napoveda(kPismena, [this] { PouzijNapovedu(); });
}

void frmzkouseni::PouzijNapovedaHlaskovani() {
    napoveda(kHlaskovani, [this] {
        m_zkouseni->NapovedaVyhlaskovat();
        zapocitejHru();
    });
}

void frmzkouseni::PouzijNapovedaKrizovka() {
    // Charged also when the engine builds no crossword and says so.
    napoveda(kKrizovka, [this] {
        m_zkouseni->NapovedaKrizovka();
        zapocitejHru();
    });
}

void frmzkouseni::PouzijNapovedaObesenec() {
    napoveda(kObesenec, [this] {
        m_zkouseni->NapovedaObesenec();
        zapocitejHru();
    });
}

void frmzkouseni::napovedaProSlovo(Prikaz prikaz) {
    if (!m_aktualni)
        return;
    const QString slovo = m_aktualni->Anglicky();
    const bool povolena = prikaz == Prikaz::Krizovka ? Main_hlavni::NeobsahujeNepovolene(slovo)
                                                     : slovo.size() < kNejdelsiObesenec &&
                                                           Main_hlavni::NeobsahujeNepovoleneBezMezer(slovo);
    if (!povolena) {
        platform::inform(QStringLiteral("Pro toto slovíčko nelze použít tuto nápovědu. "));
        return;
    }
    if (prikaz == Prikaz::Krizovka)
        PouzijNapovedaKrizovka();
    else
        PouzijNapovedaObesenec();
}

void frmzkouseni::PouzijNapovedu() {
    stopa(QStringLiteral("PouzijNapovedu"));
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (!n.OcekavanaAnglicky || !m_aktualni)
        return;
    const std::vector<RadekTvaru> radky = zahrnuteRadky();
    if (!radky.empty()) {
        // The first use shows the letter counts of all rows, each later one a letter more in every row.
        if (!n.NapovedaZdarma)
            m_napovedaPouzita = true;
        const bool odkryvat = !m_txtNeprav[radky.size() - 1]->Napoveda().isEmpty();
        for (size_t i = 0; i < radky.size(); ++i) {
            Answer& box = *m_txtNeprav[i];
            const QString spravna = spravnaOdpovedRadku(radky[i]);
            box.setNapoveda(odkryvat ? ZapisJedenZnak(box.Napoveda(), spravna) : ZapisPOcetZnaku(spravna));
        }
        return;
    }
    const QString maska = m_txtSecond->Napoveda();
    if (!maska.isEmpty()) {
        m_napovedaPouzita = true;
        m_txtSecond->setNapoveda(ZapisJedenZnak(maska, m_aktualni->Anglicky()));
        return;
    }
    if (!n.NapovedaZdarma)
        m_napovedaPouzita = true;
    m_txtSecond->setNapoveda(ZapisPOcetZnaku(m_aktualni->Anglicky()));
}

void frmzkouseni::PripravNapovedu() {
    stopa(QStringLiteral("PripravNapovedu"));
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (!n.NapovedaPrvniAutomaticky)
        return;
    const bool pismena = n.OcekavanaAnglicky && !tvaryPlati();
    m_txtSecond->setNapoveda(pismena ? ZapisPOcetZnaku(m_aktualni->Anglicky()) : QString());
}

void frmzkouseni::cmdNapovedaVyber_Click() {
    stopa(QStringLiteral("cmdNapovedaVyber"));
    if (m_uvolneno || !m_aktualni)
        return;
    if (!m_zkouseni->Nastaveni().NapovedaZdarma || m_pocetNapoved != 0)
        m_napovedaPouzita = true;
    ++m_pocetNapoved;
    NapovedaVyber();
    NapovedaVyber();
}

void frmzkouseni::NapovedaVyber() {
    stopa(QStringLiteral("NapovedaVyber"));
    // The right place is asked without judging it, so the hint records no answer.
    const int spravne = m_zkouseni->SlovickoVyberuSpravne();
    platform::RandomSource& nahoda = platform::random();
    for (int pokus = 0; pokus < kPokusuVyberu; ++pokus) {
        const auto misto = static_cast<int16_t>(nahoda.next() * VyberObrazku::kPocet);
        if (misto != spravne && !m_vyberObrazku->JizVybrana(misto)) {
            m_vyberObrazku->SpatnaOdpoved(misto);
            return;
        }
    }
}

} // namespace windows
