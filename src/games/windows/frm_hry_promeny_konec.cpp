/*
 * Builds the result window once, with the outcome labels hidden, and lets the caller fill it in.
 * Zobraz reads the stored step count and outcome, so setPocetKroku and setVyhra have to come
 * before it; without them it judges a loss in 0 steps.
 */
#include "games/windows/frm_hry_promeny_konec.h"

#include "core/windows/dialog_okna.h"
#include "games/c_hry_promeny.h"
#include "games/windows/herni_dialog.h"
#include "games/zebrik_promeny.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"

#include <QLabel>

namespace games {

namespace {

// A label in the colour given as 0xBBGGRR.
QLabel* barevny(QLabel* l, uint32_t bgr) {
    // Colours here have red in the low byte: 0x0000C0 is red 192 with no green or blue, and
    // 0x00C000 is green 192.
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, platform::colorFromBgr(bgr));
    l->setPalette(paleta);
    return l;
}

} // namespace

frmHryPromenyKonec::frmHryPromenyKonec(C_hry_Promeny& promeny, QWidget* parent)
    : QDialog(parent), m_promeny(promeny) {
    pripravHerniOkno(*this, QStringLiteral("Metamorphis"), 5040, 2565, QImage());
    // Win and loss share one rectangle, so exactly one of them may be visible; Zobraz sets both
    // from the same flag.
    m_lblVyhra = barevny(okna::popisek(this, QStringLiteral("Výhra"), 120, 120, 6015, 1335), 0x00C000);
    m_lblProhra = barevny(okna::popisek(this, QStringLiteral("Prohra"), 120, 120, 6015, 1335), 0x0000C0);
    for (QLabel* l : {m_lblVyhra, m_lblProhra}) {
        l->setFont(okna::pismo(48, true));
        l->hide();
    }
    okna::popisek(this, QStringLiteral("Máte příliš mnoho pokusů"), 120, 1320, 7335, 615, 18)->hide();
    okna::popisek(this, QStringLiteral("Počet kroků:"), 120, 1920, 1215, 255);
    m_lblPocet = okna::popisek(this, QString(), 1560, 1920, 1335, 255);
    m_lblRekord = barevny(okna::popisek(this, QStringLiteral("NOVÝ REKORD"), 120, 2280, 3015, 255), 0x00C000);
    m_lblRekord->setFont(okna::pismo(12, true));
    m_lblRekord->setAlignment(Qt::AlignCenter);
    m_lblRekord->hide();
    m_cmdKonec = okna::tlacitko(this, QStringLiteral("Nová slova"), 3240, 1800);
    connect(m_cmdKonec, &controls::ButtonW::Click, this, &QDialog::accept);
}

void frmHryPromenyKonec::setPocetKroku(int16_t pocet) {
    m_pocetKroku = pocet;
    m_lblPocet->setText(QString::number(pocet));
}

void frmHryPromenyKonec::Zobraz() {
    m_lblVyhra->setVisible(m_vyhra);
    m_lblProhra->setVisible(!m_vyhra);
    // This call is more than a query: a beaten record is stored through it, so it is made once per
    // Zobraz.
    m_lblRekord->setVisible(NovyRekordPromeny(m_promeny, m_pocetKroku, m_vyhra));
}

} // namespace games
