/*
 * Edits the four filters of a lesson list in place. Skupina takes the list and fills the controls
 * from it; from then on a change by the user runs PouzijFiltr, which reads all the controls back
 * into the list and stores them as settings. The list is not owned and has to outlive the dialog.
 * Reloading the lessons is left to the caller.
 */
#include "windows/lessons/frm_filtr.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_skupina_kolekce.h"
#include "ui/controls/button_w.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace windows {

namespace {

// The index is the value of the level filter, 0 being no limit and 4 "INTERMEDIATE", so the order
// must not change: the number is what the settings store.
const char* const kUrovne[] = {"vše",          "STARTER",            "ELEMENTARY", "PRE-INTERMEDIATE",
                               "INTERMEDIATE", "UPPER-INTERMEDIATE", "ADVANCED"};

} // namespace

frmFiltr::frmFiltr(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Filtr"), 9255, 5265, okna::Pozadi::Bile, false);
    okna::popisek(this, QStringLiteral("Filtrování pomocí klíčového slova:"), 120, 120, 4800, 255);
    m_txtFiltr = okna::policko(this, 1080, 480, 3735, 375, false, 8.25);
    okna::popisek(this, QStringLiteral("Filtrování pomocí skupin:"), 120, 960, 4800, 255);
    m_lstStitky = new QListWidget(this);
    m_lstStitky->setFont(okna::pismo(8.25));
    okna::vyberUkazujeFokus(*m_lstStitky);
    okna::umisti(*m_lstStitky, 1080, 1320, 3735, 3000);
    okna::popisek(this, QStringLiteral("Filtrování podle editace:"), 5040, 600, 4095, 255);
    const char* const volby[] = {"Všechny", "Editované a vytvořené", "Vytvořené uživatelem"};
    for (int i = 0; i < 3; ++i) {
        m_optEdit[i] = new QRadioButton(QString::fromUtf8(volby[i]), this);
        m_optEdit[i]->setFont(okna::pismo(9.75));
        okna::umisti(*m_optEdit[i], 5880, 960 + 360 * i, 3255, 315);
        // clicked comes from the user only, not from setChecked, so ZobrazFiltr can fill these
        // buttons without a signal blocker.
        connect(m_optEdit[i], &QRadioButton::clicked, this, &frmFiltr::PouzijFiltr);
    }
    okna::popisek(this, QStringLiteral("Filtrování podle úrovně"), 5040, 2160, 4095, 255);
    m_cmbUroven = new QComboBox(this);
    m_cmbUroven->setFont(okna::pismo(8.25));
    for (const char* uroven : kUrovne)
        m_cmbUroven->addItem(QString::fromUtf8(uroven));
    okna::umisti(*m_cmbUroven, 5880, 2520, 2055, 315);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 6960, 4440);

    // Connected after the level box is filled, because adding its first entry already changes the
    // current index.
    connect(m_txtFiltr, &QLineEdit::textChanged, this, &frmFiltr::PouzijFiltr);
    connect(m_lstStitky, &QListWidget::itemSelectionChanged, this, &frmFiltr::PouzijFiltr);
    connect(m_cmbUroven, &QComboBox::currentIndexChanged, this, &frmFiltr::PouzijFiltr);
    connect(m_cmdOk, &controls::ButtonW::Click, this, &QDialog::accept);
}

void frmFiltr::Skupina(C_skupina_kolekce& skupina) {
    m_skupina = &skupina;
    ZobrazFiltr();
}

void frmFiltr::ZobrazFiltr() {
    // Filling shows the filters: a group filter that names a deleted group must stay as it is.
    const QSignalBlocker text(m_txtFiltr);
    const QSignalBlocker seznam(m_lstStitky);
    const QSignalBlocker uroven(m_cmbUroven);
    m_txtFiltr->setText(m_skupina->Filtr());
    m_stitky.NactiVsechnyStitky();
    m_lstStitky->clear();
    // Row 0 stands for no group filter, which moves the groups down by one: group i is in row i +
    // 1.
    m_lstStitky->addItem(QStringLiteral("zobrazit vše"));
    for (int i = 0; i < m_stitky.Count(); ++i)
        m_lstStitky->addItem(m_stitky.Item(i)->Nazev());
    // Stays -1 when the list's group is not among those loaded; no row is then made current.
    int vybrany = -1;
    if (m_skupina->KeyWord().isEmpty()) {
        vybrany = 0;
    } else {
        for (int i = 0; i < m_stitky.Count() && vybrany < 0; ++i)
            if (m_stitky.Item(i)->Nazev() == m_skupina->KeyWord())
                vybrany = i + 1;
    }
    if (vybrany >= 0)
        m_lstStitky->setCurrentRow(vybrany);
    // 0 and 1 select their own button, and any other value selects the third.
    const int32_t edit = m_skupina->FiltrEdit();
    m_optEdit[edit == 0 ? 0 : edit == 1 ? 1 : 2]->setChecked(true);
    m_cmbUroven->setCurrentIndex(m_skupina->FiltrUroven());
}

// Reads every control whichever one changed, so the list and the settings always get a complete
// set. Without a list there is nothing to filter and the call does nothing.
void frmFiltr::PouzijFiltr() {
    if (!m_skupina)
        return;
    m_skupina->setFiltr(m_txtFiltr->text());
    const int vybrany = okna::vybranyRadek(*m_lstStitky);
    // Row 0 and no selected row both give an empty key word, which means all groups.
    m_skupina->setKeyWord(vybrany <= 0 ? QString() : m_lstStitky->item(vybrany)->text());
    for (int32_t i = 0; i < 3; ++i)
        if (m_optEdit[i]->isChecked())
            m_skupina->setFiltrEdit(i);
    // A combo box without a current entry reports -1; that becomes 0, the level "vše".
    m_skupina->setFiltrUroven(static_cast<int16_t>(std::max(0, m_cmbUroven->currentIndex())));
    C_User& uzivatel = Uzivatel();
    // The four values are stored as one action instead of four separate ones.
    uzivatel.UlozNastaveniAkce([&] {
        uzivatel.SetVlastnost(29, 1, m_skupina->FiltrUroven(), true);
        uzivatel.SetVlastnost(30, 1, m_skupina->FiltrEdit(), true);
        uzivatel.SetVlastnost(28, 2, m_skupina->KeyWord(), true);
        uzivatel.SetVlastnost(4, 2, m_skupina->Filtr(), true);
    });
}

bool ZobrazFiltr(C_skupina_kolekce& skupina) {
    frmFiltr okno(okna::vlastnik());
    okno.Skupina(skupina);
    return okno.exec() == QDialog::Accepted;
}

} // namespace windows
