// The test window "Zkoušení": a page of the frame that asks the running test's words one after another,
// typed (with rows for irregular forms), recalled and self-assessed, or picked from eight pictures, with a
// countdown, the word's explanation, picture and sound as the test type says. It has the engine judge and
// record each answer, shows the verdict and the right answer, offers hints (letters, spelling, crossword,
// hangman, struck pictures), and carries the tool bar with the running figures and the commands. The
// keyboard reaches its answers and commands: each question puts the focus where the answer goes, Tab walks
// the tool bar, the question panel and its button row in reading order, and Esc opens the end dialog as
// "Ukončit" does.
//
// frm_zkouseni.cpp builds and loads the window and presents a question, frm_zkouseni_rozvrzeni.cpp lays
// out the question panel, frm_zkouseni_odpoved.cpp takes and judges the answer and runs the two clocks,
// frm_zkouseni_napoveda.cpp gives and charges the hints, frm_zkouseni_prikazy.cpp holds the tool bar, its
// commands and the developer controls.
//
// Any handler may open the end dialog, whose "Ukončit >" unloads the window (Uvolni): timers stop and word
// pointers are dropped at once, the widget is deleted later, and every handler returns as soon as it sees
// that the window is unloaded.
#pragma once

#include "windows/stranka.h"
#include "windows/testing/frm_zkouseni_konec.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class C_slovicko;
class C_zkouseni;
class MyTimer;
class QLabel;
class QPushButton;

namespace controls {
class ButtonW;
class MyRibbon;
} // namespace controls
namespace platform {
class IntervalTimer;
namespace drawing {
class SurfaceWidget;
}
} // namespace platform

namespace windows {

class Answer;
class SlovickaZnalost;
class TimeLeft;
class VyberObrazku;

class frmzkouseni final : public Stranka, public TestoveOkno {
    Q_OBJECT
public:
    static constexpr int kPocetTvaru = 4;
    // The countdown is held to what a 16-bit count of ticks can hold.
    static constexpr int32_t kNejdelsiOdpocet = 32767;

    explicit frmzkouseni(C_zkouseni& zkouseni);
    ~frmzkouseni() override;

    C_zkouseni& Zkouseni() const { return *m_zkouseni; }
    // The load steps: the frame's current page, the tool bar, the clock, the first question.
    void Nacti();

    // What the end dialog asks of the window.
    void ZapniHodiny() override;
    void ZobrazSlovicko() override;
    void Uvolni() override;
    bool Uvolneno() const { return m_uvolneno; }

    // The state of the question, for the driver, the gallery and tests.
    C_slovicko* AktualniSlovicko() const { return m_aktualni; }
    bool Vyhodnoceno() const { return m_vyhodnoceno; }
    bool NapovedaPouzita() const { return m_napovedaPouzita; }
    int32_t PocetNapoved() const { return m_pocetNapoved; }
    int32_t CasCelkem() const { return m_casCelkem; }
    int32_t CasZbyva() const { return m_casZbyva; }
    int Sekundy() const { return m_sekundy; }
    int PocetTvaru() const { return m_pocetTvaru; }

    // The controls, for the driver, the gallery and tests.
    controls::MyRibbon& ribbon() const { return *m_ribbon; }
    Answer& lblFirst() const { return *m_lblFirst; }
    Answer& txtSecond() const { return *m_txtSecond; }
    Answer& txtNeprav(int i) const { return *m_txtNeprav.at(static_cast<size_t>(i)); }
    QLabel& lblneprav(int i) const { return *m_lblneprav.at(static_cast<size_t>(i)); }
    QLabel& lblSpravne() const { return *m_lblSpravne; }
    QLabel& lblSpatne() const { return *m_lblSpatne; }
    QLabel& lblPreklep() const { return *m_lblPreklep; }
    QLabel& lblJineSlovo() const { return *m_lblJineSlovo; }
    QLabel& lblJineSlovoDetail() const { return *m_lblJineSlovoDetail; }
    QLabel& lblVduchu_popis() const { return *m_lblVduchu_popis; }
    QLabel& lblVysvetleni() const { return *m_lblVysvetleni; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }
    controls::ButtonW& cmdNevim() const { return *m_cmdNevim; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }
    controls::ButtonW& cmdSebeHodSparvne() const { return *m_cmdSebeHodSparvne; }
    controls::ButtonW& cmdSebeHodOK() const { return *m_cmdSebeHodOK; }
    controls::ButtonW& cmdSebehodSpatne() const { return *m_cmdSebehodSpatne; }
    controls::ButtonW& cmdZobrazitVyznam() const { return *m_cmdZobrazitVyznam; }
    controls::ButtonW& cmdNapoveda() const { return *m_cmdNapoveda; }
    controls::ButtonW& cmdNapovedaVyber() const { return *m_cmdNapovedaVyber; }
    VyberObrazku& vyberObrazku() const { return *m_vyberObrazku; }
    TimeLeft& timeLeft() const { return *m_timeLeft; }
    SlovickaZnalost& slovickaZnalost() const { return *m_slovickaZnalost; }
    QWidget& picTop() const { return *m_picTop; }
    platform::IntervalTimer& Timer1() const { return *m_timer1; }
    MyTimer& MyTimer1() const { return *m_myTimer1; }

    // The tool bar's Click handler.
    void ToolBar_click(const QString& Idstr);
    // The end dialog, as "Ukončit" and Esc open it: the clock stops first, the countdown goes on.
    void Ukoncit();

    // Hint masks: "_" for every character of the text but a space; and the mask with its first hidden
    // character (within the text's length) taken from the text.
    static QString ZapisPOcetZnaku(const QString& text);
    static QString ZapisJedenZnak(const QString& maska, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One row of irregular forms: its caption, the Tag of its box and the form type (0 the base form).
    struct RadekTvaru {
        QString popis;
        QString tag;
        int16_t typ;
    };

    void vytvorOvladace();
    void vytvorVyvojarske();
    void propoj();

    // Question display.
    void PripravaSlovicka();
    void ZobrazeniSlovicka();
    void SchovejNepotrebne();
    void UrovnatPrvky();
    // The question panel centred in the window under the tool bar, once the window is large enough.
    void umistiPanel();
    void ZobrazNepravidelnyTextbox(int i);
    void spustOdpocet();
    void zobrazPrvniStranu();
    void zobrazZadaniOdpovedi();
    bool zobrazVyber();
    void zobrazObrazekNaZacatku();
    void ukazObrazekSlovicka();
    void schovejObrazek();
    void zobrazVysvetleniNaZacatku();
    void prehrajNaZacatku();
    void nakresliPozadi();
    // The rows asked for the current word; empty when the forms are not asked (Czech expected, no form,
    // no switch on, or no row of the word included), and txtSecond asks instead.
    std::vector<RadekTvaru> zahrnuteRadky() const;
    bool tvaryPlati() const { return !zahrnuteRadky().empty(); }
    bool otazkaTrva(uint64_t otazka) const { return !m_uvolneno && m_aktualni && otazka == m_otazka; }
    QString spravnaOdpovedRadku(const RadekTvaru& radek) const;

    // Answering and judging.
    // The OK action; a countdown that ran out judges at once, without guessing again.
    void cmOk(bool casVyprsel = false);
    void Vyhodnoceni();
    bool VyhodnoceniNepravidelnych();
    void vyhodnotNapsanou();
    void vyhodnotTvary();
    void ZobrazitSpravnouOdpoved();
    void ZobrazSpravneSpatne(bool spravne);
    void ZobrazitJineSlovo(bool spravne);
    // False when the question is no longer the one asked once its sound has played.
    bool PripravVyhodnocovani();
    void SchovejTlacitkaOdpovedi();
    void ZobrazPokracovat();
    void ZobrazitTlacitkaSebeHodnoceni();
    void zobrazZvukyOdpovedi(Answer& box);
    void cmdNevim_Click();
    void sebeHodnoceni(bool spravne);
    void klavesaOdpovedi(int16_t& KeyAscii);
    void klavesaTvaru(int i, int16_t& KeyAscii);
    void prehrajTvar(int i);
    void VyberObrazku1_Vybrano(int16_t& Index);
    void cmdZobrazitVyznam_Click();
    void Timer1_Timer();
    void MyTimer1_Tick();

    // Hints. The four commands store their kind in user setting 47 and act while the question is open.
    void cmdNapoveda_Click();
    void PouzijNapovedaPismena();
    void PouzijNapovedaHlaskovani();
    void PouzijNapovedaKrizovka();
    void PouzijNapovedaObesenec();
    // Stores the kind in setting 47 and, while the question is open, gives the hint and focuses txtSecond.
    void napoveda(int druh, const std::function<void()>& akce);
    // Charges a spelling, crossword or hangman hint.
    void zapocitejHru();
    void PouzijNapovedu();
    void PripravNapovedu();
    void cmdNapovedaVyber_Click();
    void NapovedaVyber();
    // The ribbon's crossword and hangman: a word they cannot take gets a message and changes nothing.
    enum class Prikaz { Krizovka, Sibenice };
    void napovedaProSlovo(Prikaz prikaz);

    // Tool bar and commands.
    void ZobrazToolbar();
    // The running figures: right, in the test and not yet tested, the overall knowledge and the result.
    void zobrazPrubeh();
    // The hint group, while the question is open.
    void pridejNapovedy(controls::MyRibbon& r);
    void prikazChose();
    void prikazDel();
    void prikazEditw();
    void Vyradit();
    void cmdNastaveni_Click();
    // Runs a modal window with the countdown paused around it when it was running.
    void sPozastavenymOdpoctem(const std::function<void()>& okno);

    static void stopa(const QString& procedura);
    void zamer(QWidget& w) const;
    // Focuses what the open question is answered with: the picture grid, OK of the recall, the first form
    // box or the answer box.
    void zamerZadani() const;

    C_zkouseni* m_zkouseni;
    C_slovicko* m_aktualni = nullptr;
    bool m_vyhodnoceno = false;
    bool m_nacteno = false;
    bool m_napovedaPouzita = false;
    int32_t m_pocetNapoved = 0;
    int32_t m_casCelkem = 0;
    int32_t m_casZbyva = 0;
    int m_sekundy = 0;
    int m_pocetTvaru = 0;
    bool m_uvolneno = false;
    // Counts the questions shown. A sound or a picture grid lets pending events run in the middle of a
    // step, and a timer there may end the test or start it again: the step goes on only while its question
    // is still the one asked.
    uint64_t m_otazka = 0;

    controls::MyRibbon* m_ribbon = nullptr;
    platform::drawing::SurfaceWidget* m_picture1 = nullptr;
    Answer* m_lblFirst = nullptr;
    Answer* m_txtSecond = nullptr;
    std::array<Answer*, kPocetTvaru> m_txtNeprav{};
    std::array<QLabel*, kPocetTvaru> m_lblneprav{};
    QLabel* m_lblFirst_popis = nullptr;
    QLabel* m_lblSecond_popis = nullptr;
    QLabel* m_lblSpravne_popis = nullptr;
    QLabel* m_lblSebeHodnoceni_popis = nullptr;
    QLabel* m_lblVysvetleni_popis = nullptr;
    QLabel* m_lblObrazek_popis = nullptr;
    QLabel* m_lblVysvetleni = nullptr;
    QLabel* m_imgSlovicko = nullptr;
    QLabel* m_lblVduchu_popis = nullptr;
    QLabel* m_lblVyber_popis = nullptr;
    QLabel* m_lblSpravne = nullptr;
    QLabel* m_lblSpatne = nullptr;
    QLabel* m_lblPreklep = nullptr;
    QLabel* m_lblJineSlovoDetail = nullptr;
    QLabel* m_lblJineSlovo = nullptr;
    controls::ButtonW* m_cmdOk = nullptr;
    controls::ButtonW* m_cmdNevim = nullptr;
    controls::ButtonW* m_cmdPokracovat = nullptr;
    controls::ButtonW* m_cmdSebeHodSparvne = nullptr;
    controls::ButtonW* m_cmdSebeHodOK = nullptr;
    controls::ButtonW* m_cmdSebehodSpatne = nullptr;
    controls::ButtonW* m_cmdZobrazitVyznam = nullptr;
    controls::ButtonW* m_cmdNapoveda = nullptr;
    controls::ButtonW* m_cmdNapovedaVyber = nullptr;
    VyberObrazku* m_vyberObrazku = nullptr;
    SlovickaZnalost* m_slovickaZnalost = nullptr;
    TimeLeft* m_timeLeft = nullptr;
    platform::IntervalTimer* m_timer1 = nullptr;
    MyTimer* m_myTimer1 = nullptr;

    // Developer controls, shown only in the developer mode.
    QWidget* m_picTop = nullptr;
    QPushButton* m_cmdPrehled = nullptr;
    QPushButton* m_cmdPrehrajZvuk = nullptr;
};

} // namespace windows
