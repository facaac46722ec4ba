/*
 * Lays out two input panes and a result pane; a click on the button hands the text of both inputs
 * and the program's database to PrevedTvary and shows the text it returns. The window keeps no
 * state beyond its controls, so each click runs the whole conversion afresh, database inserts
 * included.
 */
#include "exchange/frm_prevod_test.h"

#include "core/db_init.h"
#include "core/windows/dialog_okna.h"
#include "exchange/prevod_tvaru.h"
#include "exchange/vyvojarska_okna.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Aktualizace {
namespace {

QPlainTextEdit* seznam(QWidget* rodic, const QString& text, int vlevo) {
    auto* t = prvek<QPlainTextEdit>(rodic, vlevo, 480, 4935, 6855);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setPlainText(text);
    return t;
}

} // namespace

frmPrevodTest::frmPrevodTest(QWidget* parent) : QDialog(parent) {
    pripravVyvojarskeOkno(*this, QStringLiteral("Převod nepravidelných sloves - testovací formulář"), 15840,
                          9120);
    okna::popisek(this, QStringLiteral("irregverbs.dat"), 120, 120, 4935, 255);
    m_text1 = seznam(this, QStringLiteral("Text1"), 120);
    okna::popisek(this, QStringLiteral("irregularforms.dat"), 5280, 120, 4935, 255);
    m_text2 = seznam(this, QStringLiteral("Text2"), 5280);
    m_text3 = seznam(this, QStringLiteral("Text2"), 10440);
    // The result is one long line without breaks, so this pane alone wraps.
    m_text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_cmdPrevod = prvek<QPushButton>(this, 120, 7560, 1575, 495);
    m_cmdPrevod->setText(QStringLiteral("Převod"));
    m_list1 = prvek<QListWidget>(this, 1920, 7560, 4935, 1095);
    okna::popisek(this, QStringLiteral("Label3"), 7080, 7560, 2400, 255);
    connect(m_cmdPrevod, &QPushButton::clicked, this, &frmPrevodTest::prevod);
}

void frmPrevodTest::prevod() {
    m_list1->clear();
    // PrevedTvary commits before it returns, so the text that appears describes rows already
    // written to the database.
    m_text3->setPlainText(PrevedTvary(DB_Init::Databaze(), m_text1->toPlainText(), m_text2->toPlainText()));
}

void OtevriPrevodTest() {
    // exec() blocks until the window closes; the window and its child controls are then destroyed
    // together.
    frmPrevodTest okno(okna::vlastnik());
    okno.exec();
}

} // namespace Aktualizace
