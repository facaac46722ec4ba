/*
 * A developer's test dialog for trying out a few controls by hand. The scroll bar feeds m_kolac1
 * through posun, the text field feeds m_znalost1 directly, and the first button switches
 * m_txtRich1 on and off. The second button is different: it runs ZkratNazvyNahravek on the
 * program's own database.
 */
#include "exchange/frm_kontrola_preklepu.h"

#include "core/db_init.h"
#include "core/windows/dialog_okna.h"
#include "exchange/prevod_tvaru.h"
#include "exchange/vyvojarska_okna.h"
#include "ui/controls/kolac.h"
#include "ui/controls/txt_rich.h"
#include "windows/statistics/slovicka_znalost.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace Aktualizace {
namespace {

// Both buttons share one row, so only the left edge and width vary; the caller connects the click.
QPushButton* tlacitko(QWidget* rodic, const QString& text, int vlevo, int sirka) {
    auto* t = prvek<QPushButton>(rodic, vlevo, 1200, sirka, 495);
    t->setText(text);
    return t;
}

} // namespace

frmKontrolaPreklepu::frmKontrolaPreklepu(QWidget* parent) : QDialog(parent) {
    pripravVyvojarskeOkno(*this, QStringLiteral("testovací formulář"), 11805, 6615);
    m_txtZdroj = prvek<QLineEdit>(this, 120, 120, 5400, 315);
    m_txtZdroj->setText(QStringLiteral("abcdabcdefg"));
    m_txtRich1 = prvek<TxtRich>(this, 120, 600, 5400, 495);
    m_command1 = tlacitko(this, QStringLiteral("Command1"), 120, 1575);
    m_command2 = tlacitko(this, QStringLiteral("nemačkat - převod zvuků... "), 1920, 3600);
    m_hScroll1 = new QScrollBar(Qt::Horizontal, this);
    okna::umisti(*m_hScroll1, 120, 2040, 5400, 255);
    m_hScroll1->setRange(0, 100);
    m_hScroll1->setPageStep(20);
    okna::klavesyPosuvniku(*m_hScroll1);
    m_kolac1 = prvek<controls::Kolac>(this, 120, 2520, 2775, 2775);
    // The scroll bar starts at 0 and signals only changes, so posun has not run yet and the
    // starting value is set here.
    m_kolac1->setDobre(QStringLiteral("0"));
    m_text1 = prvek<QLineEdit>(this, 6000, 2040, 2775, 315);
    m_text1->setText(QStringLiteral("Text1"));
    m_znalost1 = prvek<windows::SlovickaZnalost>(this, 6000, 2520, 2775, 1455);

    connect(m_command1, &QPushButton::clicked, this,
            [this] { m_txtRich1->setEnabledEntry(!m_txtRich1->Enabled()); });
    // The conversion starts at the click, with no question asked here first, and uses nothing
    // entered in the form.
    connect(m_command2, &QPushButton::clicked, this, [] { ZkratNazvyNahravek(DB_Init::Databaze()); });
    connect(m_hScroll1, &QScrollBar::valueChanged, this, &frmKontrolaPreklepu::posun);
    // Connected after the initial setText, so "Text1" is not passed on; later edits are.
    connect(m_text1, &QLineEdit::textChanged, m_znalost1, &windows::SlovickaZnalost::setZnalost);
}

// The range 0 to 100 set on the scroll bar keeps both parts from going negative, and they always
// add up to the total: 30 gives 30 and 70. Nakresli comes last, after all three values are set.
void frmKontrolaPreklepu::posun(int hodnota) {
    m_kolac1->setCelkem(QStringLiteral("100"));
    m_kolac1->setDobre(QString::number(hodnota));
    m_kolac1->setSpatne(QString::number(100 - hodnota));
    m_kolac1->Nakresli();
}

void OtevriKontroluPreklepu() {
    frmKontrolaPreklepu okno(okna::vlastnik());
    okno.exec();
}

} // namespace Aktualizace
