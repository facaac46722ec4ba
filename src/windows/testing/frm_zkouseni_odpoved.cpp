// Taking the answer of the test window: OK, "Nevím", the keys of the answer boxes, the picture pick and
// the self-assessment; the engine's judgement and record; the verdict, the right answer and the messages
// about another word; the 100 ms countdown and the once-a-second clock.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "platform/key_codes.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "vocabulary/c_slovicko.h"
#include "windows/frm_slovnik.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/time_left.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <QPushButton>

namespace windows {
namespace {

// Number of the user setting that puts the seconds clock on the tool bar. The file that builds the
// tool bar declares the same number, and the two must agree: MyTimer1_Tick writes to the "cas"
// item, which ZobrazToolbar adds only when this setting is on.
constexpr int kZobrazitCas = 76;
constexpr int16_t kEnter = 13, kF1 = 112;

} // namespace

// Entry point for the OK button, Enter and the expired countdown. It either turns the answer back
// for another guess, leaving the question open, or hands over to Vyhodnoceni, which closes it.
void frmzkouseni::cmOk(bool casVyprsel) {
    if (m_uvolneno || !m_aktualni)
        return;
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    // Guessing again is for an answer typed into txtSecond; a countdown that ran out judges at once.
    const bool hadaSe = n.HadatZnovu && n.ZpusobZkouseni == 0 && !tvaryPlati() && !casVyprsel;
    if (hadaSe) {
        QString text = m_txtSecond->Text();
        // Only kSpravne passes here. A synonym or a typo is also sent back for another guess, even
        // when typos are accepted in the final judgement.
        if (m_zkouseni->PosudSpravnost(text) != C_zkouseni::kSpravne) {
            m_txtSecond->setText(QString());
            zamer(*m_txtSecond);
            ZobrazSpravneSpatne(false);
            // The failed guess is not recorded with the engine. It sets the hint flag instead, so
            // when a later guess is right, vyhodnotNapsanou still records the word as answered
            // wrong.
            m_napovedaPouzita = true;
            return;
        }
    }
    Vyhodnoceni();
}

// Closes the question and branches by mode: mode 1 and self-assessment show the right answer and
// wait for sebeHodnoceni to record the result, mode 2 is judged in VyberObrazku1_Vybrano, and the
// rest is judged and recorded here.
void frmzkouseni::Vyhodnoceni() {
    stopa(QStringLiteral("Vyhodnoceni"));
    // Must be set before PripravVyhodnocovani, which rebuilds the tool bar: pridejNapovedy leaves
    // out the hint commands once this flag is set.
    m_vyhodnoceno = true;
    m_timer1->stop();
    // False means the question changed while the sound was playing. Going on would judge and
    // record an answer against a different word.
    if (!PripravVyhodnocovani())
        return;
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (n.ZpusobZkouseni == 1) {
        ZobrazitSpravnouOdpoved();
        ZobrazitTlacitkaSebeHodnoceni();
        m_lblVduchu_popis->hide();
        return;
    }
    if (n.ZpusobZkouseni == 2)
        return;
    if (n.PouzivatSebeHodnoceni) {
        // "Pokračovat >" would move on without recording, so only the self-assessment shows.
        ZobrazitSpravnouOdpoved();
        ZobrazitTlacitkaSebeHodnoceni();
        return;
    }
    ZobrazPokracovat();
    if (tvaryPlati())
        vyhodnotTvary();
    else
        vyhodnotNapsanou();
    // The tool bar was built before the answer was recorded; its figures count the answer now.
    zobrazPrubeh();
}

// All rows decide the verdict, but the engine receives only the text of the first box as the
// answer given.
void frmzkouseni::vyhodnotTvary() {
    const bool spravne = VyhodnoceniNepravidelnych();
    const QString text = m_txtNeprav[0]->Text();
    ZobrazSpravneSpatne(spravne);
    if (spravne)
        m_zkouseni->OdpovedSpravna(text);
    else
        m_zkouseni->OdpovedSpatna(text);
}

// Judges the typed text once and uses the code twice: for the record kept by the engine and for
// what the learner sees. The two can differ. A right answer after a charged hint is recorded
// through OdpovedSpatna, yet the window shows it as right.
void frmzkouseni::vyhodnotNapsanou() {
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    m_txtSecond->setEnabledEntry(false);
    QString text = m_txtSecond->Text();
    const int32_t kod = m_zkouseni->PosudSpravnost(text);
    // A typo counts only when KontrolovatPreklepy is on. With it off, kPreklep gives uznano =
    // false and a wrong record, but the typo label further down is shown all the same.
    const bool uznano = kod == C_zkouseni::kSpravne || kod == C_zkouseni::kSynonymum ||
                        (kod == C_zkouseni::kPreklep && n.KontrolovatPreklepy);
    if (uznano && !m_napovedaPouzita)
        m_zkouseni->OdpovedSpravna(text);
    else
        m_zkouseni->OdpovedSpatna(text);
    if (kod == C_zkouseni::kSpravne) {
        ZobrazSpravneSpatne(true);
    } else {
        ZobrazitSpravnouOdpoved();
        ZobrazSpravneSpatne(uznano);
        if (kod == C_zkouseni::kPreklep) {
            m_lblPreklep->show();
        } else if (kod == C_zkouseni::kSynonymum) {
            m_lblJineSlovo->show();
            ZobrazitJineSlovo(true);
        } else {
            // For a plain wrong answer this shows something only if the engine found another word
            // matching the typed text; otherwise it returns at once.
            ZobrazitJineSlovo(false);
        }
    }
    // A right answer too is the moment to hear and read how the word is said.
    if (n.OcekavanaAnglicky) {
        zobrazZvukyOdpovedi(*m_txtSecond);
        m_txtSecond->setVyslovnost(m_aktualni->Vyslovnost());
        m_txtSecond->setZobrazVyslovnost(true);
    }
}

// The two accent buttons are set only when the word has a sound at all; without one they keep
// their earlier state and only the main sound button is switched off.
void frmzkouseni::zobrazZvukyOdpovedi(Answer& box) {
    box.setZobrazZvuk(m_aktualni->ObsahujeZvuk());
    if (m_aktualni->ObsahujeZvuk()) {
        box.setZobrazZvukAm(m_aktualni->ObsahujeZvukAm());
        box.setZobrazZvukBr(m_aktualni->ObsahujeZvukBr());
    }
}

// Judges every included row against the box with the same index and fills that box with the
// answer, sound and pronunciation. Returns true only if all rows were accepted, and also when
// there are no rows. It records nothing, so ZobrazitSpravnouOdpoved can call it just for the
// display.
bool frmzkouseni::VyhodnoceniNepravidelnych() {
    const bool preklepyUznat = m_zkouseni->Nastaveni().KontrolovatPreklepy;
    bool vysledek = true;
    // Serves as the box index during the loop and ends as the number of rows in use, which
    // klavesaTvaru needs to find the last box. Resetting it lets the method run more than once for
    // a question.
    m_pocetTvaru = 0;
    for (const RadekTvaru& radek : zahrnuteRadky()) {
        Answer& box = *m_txtNeprav[static_cast<size_t>(m_pocetTvaru)];
        QString text = box.Text();
        // Type 0 stands for the word itself and goes through the ordinary judgement; other types
        // are compared with the irregular forms of that type.
        const int32_t kod = radek.typ == 0 ? m_zkouseni->PosudSpravnost(text)
                                           : m_zkouseni->PosudSpravnostNepravidelne(text, radek.typ);
        // Everything but a wrong answer is accepted, synonyms included; a typo passes only if the
        // setting allows it.
        const bool prijato = kod != C_zkouseni::kSpatne && !(kod == C_zkouseni::kPreklep && !preklepyUznat);
        if (prijato) {
            // The accepted text becomes the box's answer because the pronunciation lookup below,
            // and later prehrajTvar, search for the form by Odpoved.
            box.setOdpoved(box.Text());
            box.setZobrazOdpoved(false);
        } else {
            box.setOdpoved(spravnaOdpovedRadku(radek));
            box.setZobrazOdpoved(true);
            vysledek = false;
        }
        // Two lookups for one row: the type alone tells whether a sound exists, while type and
        // text together find the form whose pronunciation is shown. Either may be null, and type 0
        // has no form at all, hence the guards.
        const C_slovicko_tvary* prvni =
            radek.typ == 0 ? nullptr : m_aktualni->NepravidelnyTvarPodleTypu(radek.typ);
        const C_slovicko_tvary* odpovidajici =
            radek.typ == 0 ? nullptr
                           : m_aktualni->NepravidelnyTvarPodleTypuAStringu(radek.typ, box.Odpoved());
        box.setZobrazZvuk(radek.typ == 0 ? m_aktualni->ObsahujeZvuk() : prvni && prvni->ObsahujeZvuk());
        box.setEnabledEntry(false);
        box.setVyslovnost(radek.typ == 0 ? m_aktualni->Vyslovnost()
                                         : (odpovidajici ? odpovidajici->Vyslovnost() : QString()));
        box.setZobrazVyslovnost(true);
        box.show();
        QLabel* popisek = m_lblneprav[static_cast<size_t>(m_pocetTvaru)];
        popisek->setText(radek.popis);
        popisek->show();
        // prehrajTvar reads this tag back as the type number when the box's sound is asked for.
        box.setProperty("Tag", radek.tag);
        ++m_pocetTvaru;
    }
    return vysledek;
}

// Reveals the right answer in the way the mode needs: the marked picture, the rows of forms, or
// the answer line of the single box. It records nothing; the callers do that before or after.
void frmzkouseni::ZobrazitSpravnouOdpoved() {
    stopa(QStringLiteral("ZobrazitSpravnouOdpoved"));
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    if (n.ZpusobZkouseni == 2) {
        m_vyberObrazku->SpravnaOdpoved(static_cast<int16_t>(m_zkouseni->SlovickoVyberuSpravne()));
        m_vyberObrazku->UzJeKonec();
        return;
    }
    if (tvaryPlati()) {
        // Called for its effect on the boxes; the verdict is dropped on purpose, since the caller
        // records the result by other means.
        VyhodnoceniNepravidelnych();
        return;
    }
    if (n.OcekavanaAnglicky) {
        if (m_aktualni->ObsahujeZvuk()) {
            m_txtSecond->setZobrazZvuk(true);
            m_txtSecond->setZobrazZvukAm(m_aktualni->ObsahujeZvukAm());
            m_txtSecond->setZobrazZvukBr(m_aktualni->ObsahujeZvukBr());
        }
        m_txtSecond->setVyslovnost(m_aktualni->Vyslovnost());
        m_txtSecond->setZobrazVyslovnost(true);
        m_txtSecond->setOdpoved(m_aktualni->Anglicky());
    } else {
        m_txtSecond->setOdpoved(m_aktualni->Cesky());
    }
    // In mode 1 nothing was typed into the box, so its text part stays hidden and only the answer
    // line appears.
    m_txtSecond->setZobrazText(n.ZpusobZkouseni != 1);
    if (n.ZpusobZkouseni != 1)
        m_lblSecond_popis->show();
    m_lblSpravne_popis->show();
    m_txtSecond->setZobrazOdpoved(true);
    m_txtSecond->show();
}

void frmzkouseni::ZobrazSpravneSpatne(bool spravne) {
    stopa(QStringLiteral("ZobrazSpravneSpatne"));
    m_lblSpravne->setVisible(spravne);
    m_lblSpatne->setVisible(!spravne);
}

// Uses the other word that the last judgement left in SlovickoSpatne, so it has to follow
// PosudSpravnost. With true it names the expected word for a synonym; with false it says the
// answer means something else and offers to show that meaning.
void frmzkouseni::ZobrazitJineSlovo(bool spravne) {
    stopa(QStringLiteral("ZobrazitJineSlovo"));
    if (!m_zkouseni->SlovickoSpatne())
        return;
    // The word found is the one typed; what the program expected is the asked word.
    if (spravne) {
        m_lblJineSlovoDetail->setText(QStringLiteral("Vaše odpověď je správně, ale program očekával: ") +
                                      m_aktualni->Anglicky());
    } else {
        m_lblJineSlovoDetail->setText(QStringLiteral("Vaše odpověď znamená něco jiného"));
    }
    m_lblJineSlovoDetail->adjustSize();
    m_lblJineSlovoDetail->show();
    if (spravne)
        return;
    UrovnatPrvky();
    m_cmdZobrazitVyznam->show();
    // Takes the focus from "Pokračovat", which ZobrazPokracovat focused before the judging began.
    m_cmdZobrazitVyznam->setFocus();
}

// Turns the window from asking to answered: locks the input, shows the explanation and picture,
// plays the sound and rebuilds the tool bar. Returns false if the question changed during the
// sound; the caller must then stop touching the window.
bool frmzkouseni::PripravVyhodnocovani() {
    stopa(QStringLiteral("PripravVyhodnocovani"));
    const uint64_t otazka = m_otazka;
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    m_txtSecond->setEnabledEntry(false);
    // One label serves all cases, so the first setting that holds wins. With both
    // VysvetleniNaZacatku and VysvetleniNaKonci on, only the first branch runs.
    if (n.VysvetleniNaZacatku) {
        m_lblVysvetleni->setText(m_aktualni->VysvetleniRich());
        m_lblVysvetleni_popis->setText(QStringLiteral("Vysvětlení: "));
        m_lblVysvetleni->show();
        m_lblVysvetleni_popis->show();
    } else if (n.VysvetleniNaKonci) {
        m_lblVysvetleni->setText(m_aktualni->Vysvetleni());
        m_lblVysvetleni->show();
        m_lblVysvetleni_popis->show();
    } else if (n.ObrazekNaZacatku) {
        m_lblVysvetleni->setText(m_aktualni->SlovniDruhStr());
        m_lblVysvetleni->show();
        m_lblVysvetleni_popis->hide();
    } else {
        m_lblVysvetleni->hide();
        m_lblVysvetleni_popis->hide();
    }
    if (n.ZvukNaKonci) {
        m_aktualni->PrehrajZvuk();
        // Compared with the number taken on entry, because m_aktualni may already belong to
        // another question after playback.
        if (!otazkaTrva(otazka))
            return false;
    }
    if (n.ObrazekNaKonci)
        ukazObrazekSlovicka();
    else
        schovejObrazek();
    SchovejTlacitkaOdpovedi();
    ZobrazToolbar();
    return true;
}

void frmzkouseni::SchovejTlacitkaOdpovedi() {
    m_cmdOk->hide();
    m_cmdNevim->hide();
    m_cmdNapoveda->hide();
    m_cmdNapovedaVyber->hide();
}

void frmzkouseni::ZobrazPokracovat() {
    m_cmdPokracovat->show();
    m_cmdPokracovat->setFocus();
}

void frmzkouseni::ZobrazitTlacitkaSebeHodnoceni() {
    stopa(QStringLiteral("ZobrazitTlacitkaSebeHodnoceni"));
    m_cmdSebeHodSparvne->show();
    m_cmdSebehodSpatne->show();
    m_cmdSebeHodOK->show();
    m_lblSebeHodnoceni_popis->show();
    m_cmdSebeHodOK->setFocus();
}

// Records a wrong answer without text, then reveals the right one. PripravVyhodnocovani comes last
// and its result can be ignored, since nothing after it depends on the question still being the
// same.
void frmzkouseni::cmdNevim_Click() {
    stopa(QStringLiteral("cmdNevim"));
    if (m_uvolneno || !m_aktualni)
        return;
    m_timer1->stop();
    m_vyhodnoceno = true;
    m_zkouseni->OdpovedSpatna();
    m_lblVduchu_popis->hide();
    ZobrazitSpravnouOdpoved();
    ZobrazPokracovat();
    PripravVyhodnocovani();
}

// Records the learner's own verdict, which Vyhodnoceni left open, and moves straight on to the
// next word without a "Pokračovat" step.
void frmzkouseni::sebeHodnoceni(bool spravne) {
    if (m_uvolneno || !m_aktualni)
        return;
    if (spravne)
        m_zkouseni->OdpovedSpravna();
    else
        m_zkouseni->OdpovedSpatna();
    // At the end of the test the end dialog opens over the figures.
    zobrazPrubeh();
    PripravaSlovicka();
}

void frmzkouseni::klavesaOdpovedi(int16_t& KeyAscii) {
    if (KeyAscii == kEnter) {
        stopa(QStringLiteral("cmOk"));
        cmOk();
    } else if (KeyAscii == kF1) {
        PouzijNapovedu();
    }
}

// Enter walks through the boxes and submits from the last one. With m_pocetTvaru = 3, Enter in box
// 0 moves to box 1, and in box 2 it calls cmOk.
void frmzkouseni::klavesaTvaru(int i, int16_t& KeyAscii) {
    if (KeyAscii != kEnter)
        return;
    if (i + 1 < m_pocetTvaru) {
        m_txtNeprav[static_cast<size_t>(i + 1)]->setFocus();
        return;
    }
    stopa(QStringLiteral("cmOk"));
    cmOk();
}

void frmzkouseni::prehrajTvar(int i) {
    if (!m_aktualni)
        return;
    Answer& box = *m_txtNeprav[static_cast<size_t>(i)];
    // An empty or non-numeric tag converts to 0, which plays the sound of the word itself.
    const int16_t typ = static_cast<int16_t>(box.property("Tag").toString().toInt());
    if (typ == 0) {
        m_aktualni->PrehrajZvuk();
        return;
    }
    // Before the judgement the typed text selects the form, afterwards the answer shown in the box
    // does. If no form matches, nothing is played.
    const QString text = m_vyhodnoceno ? box.Odpoved() : box.Text();
    if (const C_slovicko_tvary* tvar = m_aktualni->NepravidelnyTvarPodleTypuAStringu(typ, text))
        tvar->PrehrajZvuk();
}

void frmzkouseni::VyberObrazku1_Vybrano(int16_t& Index) {
    stopa(QStringLiteral("VyberObrazku1"));
    if (m_uvolneno || !m_aktualni)
        return;
    // A picture already marked wrong was judged when it was marked: picking it again (a double-click, a
    // second press, a key held down, whatever the road) is no new answer and changes nothing.
    if (m_vyberObrazku->JizVybrana(Index))
        return;
    // Stops when the question changed during the sound, because Index refers to the pictures of
    // the old one.
    if (!PripravVyhodnocovani())
        return;
    const bool spravne = m_zkouseni->PosudSpravnostVyber(Index);
    // Repeated after the judgement because PripravVyhodnocovani built the tool bar with the
    // figures from before it.
    zobrazPrubeh();
    if (spravne) {
        ZobrazSpravneSpatne(true);
        m_vyberObrazku->SpravnaOdpoved(Index);
        m_vyberObrazku->UzJeKonec();
        ZobrazPokracovat();
        m_vyhodnoceno = true;
    } else {
        m_vyberObrazku->SpatnaOdpoved(Index);
        m_napovedaPouzita = true;
        // Any value but 0 makes cmdNapovedaVyber_Click charge the next strike even when hints are
        // free.
        m_pocetNapoved = 2;
        if (!m_zkouseni->Nastaveni().HadatZnovu) {
            m_vyberObrazku->SpravnaOdpoved(static_cast<int16_t>(m_zkouseni->SlovickoVyberuSpravne()));
            ZobrazSpravneSpatne(false);
            m_vyberObrazku->UzJeKonec();
            ZobrazPokracovat();
        } else {
            // The word is not settled: the learner may still strike pictures or give up on it.
            m_cmdNevim->show();
            m_cmdNapovedaVyber->show();
        }
    }
    m_vyberObrazku->Zobraz();
}

// Opens the dictionary on the typed word, not the asked one. The countdown is held while the modal
// window is open.
void frmzkouseni::cmdZobrazitVyznam_Click() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmzkouseni"), QStringLiteral("cmdZobrazitVyznam_click"),
                             QString());
    frmSlovnik& slovnik = windows::slovnik();
    slovnik.Slovo(m_txtSecond->Text());
    sPozastavenymOdpoctem([&slovnik] { slovnik.ZobrazModalne(); });
}

// Each tick takes one step off and redraws the bar: with 49 of 50 steps left it shows 98 percent.
// The step from 1 to 0 only empties the bar; the tick after that submits the answer.
void frmzkouseni::Timer1_Timer() {
    if (m_uvolneno)
        return;
    if (m_casZbyva > 0) {
        --m_casZbyva;
        m_timeLeft->setProcenta(static_cast<double>(m_casZbyva) / m_casCelkem * 100);
        return;
    }
    stopa(QStringLiteral("cmOk"));
    // True rules out another guess, so the answer is judged as it stands.
    cmOk(true);
}

void frmzkouseni::MyTimer1_Tick() {
    if (m_uvolneno)
        return;
    // Counted even while the clock is hidden, so ZobrazToolbar can show the full time if the
    // setting is switched on during the test.
    ++m_sekundy;
    if (Uzivatel().GetVlastnost(kZobrazitCas).toBool())
        m_ribbon->SetText(QStringLiteral("cas"), QString::number(m_sekundy));
}

} // namespace windows
