// The test window's tool bar: its groups, commands and running figures, the commands "end", "chose", "del"
// and "editw", the hint group and its commands, and the developer controls that only the developer mode
// shows.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "vocabulary/c_slovicko.h"
#include "windows/testing/frm_zkouseni.h"

#include <QPushButton>
#include <QResizeEvent>

namespace windows {
namespace {

// Setting 35 chooses what the result field shows: 0 gives the total knowledge, any other value the
// mark.
constexpr int kHodnoceni = 35, kZobrazitCas = 76;

// Makes a button owned by its parent widget. The developer mode is read once, at creation, so
// switching it later does not show or hide the button.
QPushButton* vyvojarske(QWidget* rodic, const QString& titulek, int vlevo, int nahore) {
    auto* b = new QPushButton(titulek, rodic);
    okna::umisti(*b, vlevo, nahore, 1935, 375);
    b->setVisible(Main_hlavni::RezimVyvojare);
    return b;
}

} // namespace

// Creates the developer strip and its buttons. m_picture1 must exist beforehand, as the sound
// button becomes its child.
void frmzkouseni::vytvorVyvojarske() {
    m_picTop = new QWidget(this);
    okna::umisti(*m_picTop, 0, 0, 15135, 495);
    m_picTop->setAutoFillBackground(true);
    m_picTop->setVisible(Main_hlavni::RezimVyvojare);
    QPushButton* nastaveni = vyvojarske(m_picTop, QStringLiteral("Nastavení zkoušení"), 60, 60);
    QPushButton* pamet = vyvojarske(m_picTop, QStringLiteral("NastavPamet"), 2055, 60);
    QPushButton* prehled = vyvojarske(m_picTop, QStringLiteral("ZobrazPrehled"), 4050, 60);
    QPushButton* vyradit = vyvojarske(m_picTop, QStringLiteral("Vyřadit ze zkoušení"), 6045, 60);
    m_cmdPrehled = vyvojarske(this, QStringLiteral("Command1"), 60, 600);
    m_cmdPrehrajZvuk = vyvojarske(m_picture1, QStringLiteral(">"), 0, 0);
    // Replaces the size that the helper has just set; this button is a square, not a wide strip
    // button.
    okna::umisti(*m_cmdPrehrajZvuk, 0, 0, 615, 615);

    connect(nastaveni, &QPushButton::clicked, this, &frmzkouseni::cmdNastaveni_Click);
    connect(pamet, &QPushButton::clicked, this, [this] { m_zkouseni->NastavPamet(); });
    // The overview is modal, so the countdown is held while it is open; otherwise the question
    // could expire behind it.
    auto zobrazPrehled = [this] { sPozastavenymOdpoctem([this] { m_zkouseni->ZobrazPrehled(); }); };
    connect(prehled, &QPushButton::clicked, this, zobrazPrehled);
    connect(m_cmdPrehled, &QPushButton::clicked, this, [this] { m_zkouseni->ZobrazPrehled(); });
    connect(vyradit, &QPushButton::clicked, this, &frmzkouseni::Vyradit);
    connect(m_cmdPrehrajZvuk, &QPushButton::clicked, this, [this] {
        if (m_aktualni)
            m_aktualni->PrehrajZvuk();
    });
}

// Rebuilds the whole tool bar from nothing, so it can be called whenever the state of the question
// changes. Items between a ZacatekSkupiny and a KonecSkupiny form a group, and their ids are what
// ToolBar_click and SetText refer to later.
void frmzkouseni::ZobrazToolbar() {
    stopa(QStringLiteral("ZobrazToolbar"));
    using controls::MyRibbon;
    MyRibbon& r = *m_ribbon;
    r.clear();
    r.Add(QStringLiteral("kat1"), QString(), MyRibbon::ZacatekSkupiny);
    r.Add(QStringLiteral("end"), QStringLiteral("Ukončit"), MyRibbon::Tlacitko, 28);
    r.Add(QStringLiteral("kat1_2"), QString(), MyRibbon::KonecSkupiny);
    r.Add(QStringLiteral("kat2"), QStringLiteral("Zkoušení"), MyRibbon::ZacatekSkupiny);
    r.Add(QStringLiteral("chose"), QStringLiteral("Změnit"), MyRibbon::Tlacitko, 29);
    r.Add(QStringLiteral("kat2_2"), QString(), MyRibbon::KonecSkupiny);
    r.Add(QStringLiteral("kat3"), QStringLiteral("Slovíčko"), MyRibbon::ZacatekSkupiny);
    r.Add(QStringLiteral("del"), QStringLiteral("Odebrat"), MyRibbon::Tlacitko, 27);
    r.Add(QStringLiteral("editw"), QStringLiteral("Karta"), MyRibbon::Tlacitko, 9);
    r.Add(QStringLiteral("kat3_2"), QString(), MyRibbon::KonecSkupiny);
    r.Add(QStringLiteral("kat4"), QStringLiteral("Průběh zkoušení"), MyRibbon::ZacatekSkupiny);
    C_zkouseni& z = *m_zkouseni;
    // The zeros here and in the next two items are placeholders; zobrazPrubeh overwrites them
    // before the bar is refreshed.
    r.Add(QStringLiteral("stat"),
          QStringLiteral("Správně:|0;Ve zkoušení:|0;Nevyzkoušeno:|%1;").arg(z.CountNevyzkouseno()),
          MyRibbon::Statistika);
    r.Add(QStringLiteral("prubeh"), QStringLiteral("0"), MyRibbon::Prubeh);
    r.Add(QStringLiteral("statSum"), QStringLiteral("0"), MyRibbon::Vysledek, 1);
    const bool cas = Uzivatel().GetVlastnost(kZobrazitCas).toBool();
    // Starts from the running count, so a rebuild does not set the clock back to 0.
    if (cas)
        r.Add(QStringLiteral("cas"), QString::number(m_sekundy), MyRibbon::Cas);
    r.Add(QStringLiteral("kat4_2"), QString(), MyRibbon::KonecSkupiny);
    pridejNapovedy(r);
    // Has to follow the Add calls, because it finds the figures by the ids they created.
    zobrazPrubeh();
    r.Refresh();
}

// Writes the current figures into the existing items without a rebuild, which is enough after an
// answer has been recorded.
void frmzkouseni::zobrazPrubeh() {
    controls::MyRibbon& r = *m_ribbon;
    C_zkouseni& z = *m_zkouseni;
    r.SetText(QStringLiteral("stat"), QStringLiteral("Správně:|%1;Ve Zkoušení:|%2;Nevyzkoušeno:|%3;")
                                          .arg(z.CountSpravne())
                                          .arg(z.CountVeZkouseni())
                                          .arg(z.CountNevyzkouseno()));
    const int znalost = z.CelkovaZnalost();
    r.SetText(QStringLiteral("prubeh"), QString::number(znalost));
    QString vysledek = QString::number(znalost);
    // With marks switched on, "-" stands in until something has been answered. With them off, the
    // field repeats the total knowledge, so 40 appears as "40" in both places.
    if (Uzivatel().GetVlastnost(kHodnoceni).toInt() != 0)
        vysledek = z.NicNezodpovezeno() ? QStringLiteral("-") : QString::number(z.Znamka());
    r.SetText(QStringLiteral("statSum"), vysledek);
}

// Adds the hint commands that suit the mode, and none once the question is judged. A written
// answer gets the group with the letter hint; the three word hints need an expected English answer
// and any mode but 2. In mode 1 they are added without a group of their own.
void frmzkouseni::pridejNapovedy(controls::MyRibbon& r) {
    using controls::MyRibbon;
    if (m_vyhodnoceno)
        return;
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    const bool psana = n.ZpusobZkouseni == 0;
    if (psana) {
        r.Add(QStringLiteral("kat5"), QStringLiteral("Nápověda"), MyRibbon::ZacatekSkupiny);
        r.Add(QStringLiteral("napovedaklavesnice"), QStringLiteral("Nápověda"), MyRibbon::Tlacitko, 37);
    }
    if (n.OcekavanaAnglicky && n.ZpusobZkouseni != 2) {
        r.Add(QStringLiteral("krizovka"), QStringLiteral("Křížovka"), MyRibbon::Tlacitko, 33);
        r.Add(QStringLiteral("sibenice"), QStringLiteral("Šibenice"), MyRibbon::Tlacitko, 34);
        r.Add(QStringLiteral("hlaskovani"), QStringLiteral("Hláskování"), MyRibbon::Tlacitko, 35);
    }
    if (psana)
        r.Add(QStringLiteral("kat5_2"), QString(), MyRibbon::KonecSkupiny);
}

// Maps item ids to commands; an unknown id does nothing. Crossword and hangman go through
// napovedaProSlovo, which first checks that the word suits the game, while spelling and letters
// start directly.
void frmzkouseni::ToolBar_click(const QString& Idstr) {
    stopa(QStringLiteral("ToolBar_click"));
    if (m_uvolneno)
        return;
    if (Idstr == QStringLiteral("end")) {
        Ukoncit();
    } else if (Idstr == QStringLiteral("chose")) {
        prikazChose();
    } else if (Idstr == QStringLiteral("del")) {
        prikazDel();
    } else if (Idstr == QStringLiteral("editw")) {
        prikazEditw();
    } else if (Idstr == QStringLiteral("krizovka")) {
        napovedaProSlovo(Prikaz::Krizovka);
    } else if (Idstr == QStringLiteral("sibenice")) {
        napovedaProSlovo(Prikaz::Sibenice);
    } else if (Idstr == QStringLiteral("hlaskovani")) {
        PouzijNapovedaHlaskovani();
    } else if (Idstr == QStringLiteral("napovedaklavesnice")) {
        PouzijNapovedaPismena();
    }
}

void frmzkouseni::Ukoncit() {
    if (m_uvolneno)
        return;
    // The seconds clock is stopped before the engine ends the test, so no tick is counted while it
    // closes.
    m_myTimer1->setMyEnabled(false);
    m_zkouseni->UkonciZkouseni();
}

// Runs a window with the countdown held. The timer restarts only if it was running before, so
// opening a window after the judgement does not start it, and not if the window was released
// meanwhile. m_casZbyva is left alone here, so the countdown goes on from where it stood. A nested
// call finds the timer stopped and leaves the restart to the outer one.
void frmzkouseni::sPozastavenymOdpoctem(const std::function<void()>& okno) {
    const bool bezel = m_timer1->isActive();
    m_timer1->stop();
    okno();
    if (bezel && !m_uvolneno)
        m_timer1->start();
}

// Lets the learner change the kind of test and then asks a fresh word under the new choice. Unlike
// the other windows opened from here, it also stops the seconds clock. Both the choice and the
// preparation of the word can release the window, so m_uvolneno is tested after each.
void frmzkouseni::prikazChose() {
    m_myTimer1->setMyEnabled(false);
    sPozastavenymOdpoctem([this] { m_zkouseni->VyberTypZkouseni(false); });
    if (m_uvolneno)
        return;
    m_myTimer1->setMyEnabled(true);
    PripravaSlovicka();
    if (m_uvolneno)
        return;
    ZobrazToolbar();
    QResizeEvent udalost(size(), size());
    // Called directly with equal old and new sizes to run the layout again, as the new kind of
    // test may show other controls although the window has not been resized.
    resizeEvent(&udalost);
}

void frmzkouseni::prikazDel() {
    const platform::MsgAnswer odpoved =
        platform::messages().show({QStringLiteral("Opravdu chcete toto slovíčko odebrat ze zkoušení"),
                                   platform::MsgIcon::Question,
                                   platform::MsgButtons::YesNo,
                                   {}});
    if (odpoved == platform::MsgAnswer::Yes)
        Vyradit();
}

// Works as a switch: a word already taken out is put back and stays on screen, any other is taken
// out and the next one is prepared.
void frmzkouseni::Vyradit() {
    if (m_uvolneno || !m_aktualni)
        return;
    if (m_aktualni->VyrazenoZeZkouseni()) {
        m_aktualni->SetVyrazenoZeZkouseni(false);
        return;
    }
    // Must come before PripravaSlovicka, which may make m_aktualni point to another word.
    m_aktualni->SetVyrazenoZeZkouseni(true);
    PripravaSlovicka();
}

void frmzkouseni::prikazEditw() {
    if (!m_vyhodnoceno) {
        platform::inform(QStringLiteral("Kartu o slovíčku lze zobrazit až po vyhodnocení"));
        return;
    }
    // A judged state does not by itself prove that there is a current word, so the pointer is
    // checked separately.
    if (m_aktualni)
        sPozastavenymOdpoctem([this] { m_aktualni->Karta(); });
}

// Applies changed settings to the question on screen by repeating its current phase: a judged
// question gets its explanation, picture and tool bar prepared again, an open one is displayed
// anew.
void frmzkouseni::cmdNastaveni_Click() {
    stopa(QStringLiteral("cmdNastaveni"));
    sPozastavenymOdpoctem([this] { m_zkouseni->Nastav(); });
    if (m_uvolneno || !m_aktualni)
        return;
    if (m_vyhodnoceno)
        PripravVyhodnocovani();
    else
        ZobrazeniSlovicka();
}

} // namespace windows
