/*
 * Edits a copy of a word's note and icon number. The constructor reads both from the word, the
 * arrows change only m_ikona and redraw its picture, and ulozit writes both back before the dialog
 * closes as accepted. Closing it any other way leaves the word untouched, and storing the word is
 * left to the caller.
 */
#include "windows/lessons/frm_slovicko_poznamky.h"

#include "core/windows/dialog_okna.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {
namespace {

// The highest icon number the arrows reach; both of them wrap around at it.
constexpr int16_t kPosledniIkona = 8;

QPushButton* tlacitko(QWidget* rodic, const QString& text, int vlevo, int nahore, int sirka, int vyska) {
    auto* b = new QPushButton(text, rodic);
    b->setFont(okna::pismo(8.25));
    okna::umisti(*b, vlevo, nahore, sirka, vyska);
    return b;
}

} // namespace

// The controls are created in the order of the members, which also gives the Tab order: "<", ">",
// the note, "Uložit".
frmSlovickoPoznamky::frmSlovickoPoznamky(C_slovicko& slovicko, QWidget* parent)
    : QDialog(parent), m_slovicko(slovicko),
      m_cmdPrev(tlacitko(this, QStringLiteral("<"), 840, 120, 255, 255)), m_imgA(new QLabel(this)),
      m_cmdNext(tlacitko(this, QStringLiteral(">"), 1560, 120, 255, 255)),
      m_txtPoznamka(new QPlainTextEdit(this)),
      m_cmdUlozit(tlacitko(this, QStringLiteral("Uložit"), 2880, 2160, 1455, 615)) {
    okna::pripravDialog(*this, QStringLiteral("Poznámka"), 4530, 2985, okna::Pozadi::Tlacitko);
    okna::popisek(this, QStringLiteral("ikonka"), 120, 150, 700, 240, 8.25);
    okna::popisek(this, QStringLiteral("Poznámka:"), 120, 480, 4215, 240, 8.25);
    okna::umisti(*m_imgA, 1200, 120, 255, 255);
    m_imgA->setAlignment(Qt::AlignCenter);
    okna::umisti(*m_txtPoznamka, 120, 720, 4215, 1335);
    m_txtPoznamka->setFont(okna::pismo(8.25));
    m_txtPoznamka->setTabChangesFocus(true);

    m_txtPoznamka->setPlainText(slovicko.Poznamka());
    // The window is for the note; the icon's arrows come before it only as they read.
    m_txtPoznamka->setFocus();
    m_ikona = slovicko.PoznamkaIco();
    ZobrazIkonu();
    connect(m_cmdNext, &QPushButton::clicked, this, [this] {
        // Tested with >= so that a stored number above the range also returns to it: 7 gives 8,
        // while 8 or 12 gives 0.
        m_ikona = m_ikona >= kPosledniIkona ? 0 : static_cast<int16_t>(m_ikona + 1);
        ZobrazIkonu();
    });
    connect(m_cmdPrev, &QPushButton::clicked, this, [this] {
        // Both 1 and 0 step to 8, so 0 is reached with ">" only.
        m_ikona = m_ikona <= 1 ? kPosledniIkona : static_cast<int16_t>(m_ikona - 1);
        ZobrazIkonu();
    });
    connect(m_cmdUlozit, &QPushButton::clicked, this, &frmSlovickoPoznamky::ulozit);
}

void frmSlovickoPoznamky::ZobrazIkonu() {
    // Has to follow every change of m_ikona, as the picture does not track the number by itself.
    const C_Skiny* skin = Skiny();
    okna::ukazObrazek(*m_imgA, skin ? skin->IcoSlovicko(m_ikona) : QImage());
}

void frmSlovickoPoznamky::ulozit() {
    // Both values go into the word before accept(), since the caller may read them as soon as the
    // dialog ends.
    m_slovicko.SetPoznamka(m_txtPoznamka->toPlainText());
    m_slovicko.SetPoznamkaIco(m_ikona);
    accept();
}

} // namespace windows
