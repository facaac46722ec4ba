/*
 * Feeds whatever is typed in the line edit to the answer box, with text display off and
 * pronunciation and sound display on, so its look can be watched on each change.
 */
#include "exchange/frm_test.h"

#include "exchange/vyvojarska_okna.h"
#include "windows/testing/answer.h"

#include <QLineEdit>

namespace Aktualizace {

frmTest::frmTest(QWidget* parent) : QDialog(parent) {
    pripravVyvojarskeOkno(*this, QStringLiteral("Form1"), 9495, 5865);
    m_text1 = prvek<QLineEdit>(this, 600, 600, 4000, 315);
    m_text1->setText(QStringLiteral("Text1"));
    m_answer1 = prvek<windows::Answer>(this, 600, 1320, 8055, 735);
    // Connected after the initial setText, so the starting "Text1" does not reach the answer box.
    connect(m_text1, &QLineEdit::textChanged, this, &frmTest::zmenaTextu);
}

void frmTest::zmenaTextu(const QString& text) {
    m_answer1->setZobrazText(false);
    m_answer1->setZobrazVyslovnost(true);
    m_answer1->setZobrazZvuk(true);
    m_answer1->setVyslovnost(QStringLiteral("abcd"));
    m_answer1->setOdpoved(text);
    m_answer1->setFontSize(16);
}

void OtevriTest() {
    frmTest okno(okna::vlastnik());
    okno.exec();
}

} // namespace Aktualizace
