/*
 * Builds the dialog that edits one lesson and carries the changes into the lesson object.
 * Skupina() has to run before the user can act, because the slots work through the m_skupina
 * pointer it sets. The two text fields reach the lesson in ulozit, while pridat and odstranit
 * change its groups directly and then refill the list through ZobrazStitkyLekce. An event filter
 * leads Enter from field to field.
 */
#include "windows/lessons/frm_skupina.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_skupina.h"
#include "learning/c_stitky.h"
#include "platform/held_keys.h"
#include "ui/controls/button_w.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {

namespace {

// Both group buttons share top and size and differ in the left edge: the first ends at 240 + 1215
// = 1455, the second starts at 1560.
QPushButton* tlacitkoSkupin(QWidget* rodic, const QString& titulek, int vlevo) {
    auto* b = new QPushButton(titulek, rodic);
    b->setFont(okna::pismo(8.25));
    okna::umisti(*b, vlevo, 4080, 1215, 375);
    return b;
}

} // namespace

frmSkupina::frmSkupina(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Editace lekce"), 4020, 5535, okna::Pozadi::SkinMale);
    okna::popisek(this, QStringLiteral("Název lekce:"), 240, 120, 3495, 255);
    m_txtNazev = okna::policko(this, 240, 375, 3495, 375);
    okna::popisek(this, QStringLiteral("Popis lekce: "), 240, 870, 3495, 255);
    m_txtPopis = new QPlainTextEdit(this);
    m_txtPopis->setFont(okna::pismo(9.75));
    m_txtPopis->setTabChangesFocus(true);
    okna::umisti(*m_txtPopis, 240, 1125, 3495, 525);
    m_lblSkupiny = okna::popisek(this, QStringLiteral("Současné skupiny:"), 240, 1770, 3495, 255);
    m_lstSoucasne = new QListWidget(this);
    m_lstSoucasne->setFont(okna::pismo(8.25));
    okna::vyberUkazujeFokus(*m_lstSoucasne);
    okna::umisti(*m_lstSoucasne, 240, 2025, 3495, 2010);
    m_cmdAdd = tlacitkoSkupin(this, QStringLiteral("Přidat"), 240);
    m_cmdDel = tlacitkoSkupin(this, QStringLiteral("Odstranit"), 1560);
    m_cmdOK = okna::tlacitko(this, QStringLiteral("Uložit"), 2160, 4680);

    m_txtNazev->installEventFilter(this);
    m_txtPopis->installEventFilter(this);
    platform::enterActs(*m_txtPopis);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmSkupina::pridat);
    connect(m_cmdDel, &QPushButton::clicked, this, &frmSkupina::odstranit);
    connect(m_cmdOK, &controls::ButtonW::Click, this, &frmSkupina::ulozit);
}

void frmSkupina::Skupina(C_skupina& skupina) {
    m_skupina = &skupina;
    m_txtNazev->setText(skupina.Nazev());
    m_txtPopis->setPlainText(skupina.Popis());
    // Id 0 means a lesson not stored yet; the list, its label and both buttons are then hidden.
    const bool ulozena = skupina.IdCislo() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_lstSoucasne, m_lblSkupiny, m_cmdAdd, m_cmdDel})
        w->setVisible(ulozena);
    ZobrazStitkyLekce();
    m_txtNazev->setFocus();
}

// Walks the groups with the collection's own cursor, so MoveFirst must precede the loop. Row i of
// the list is the i-th group, which odstranit relies on when it moves to the selected row.
void frmSkupina::ZobrazStitkyLekce() {
    C_Stitky& stitky = m_skupina->Stitky();
    stitky.MoveFirst();
    m_lstSoucasne->clear();
    for (int i = 0; i < stitky.Count(); ++i) {
        m_lstSoucasne->addItem(stitky.GetJmeno());
        stitky.MoveNext();
    }
}

// The chosen name is read back through stitky.Add(); an empty one ends the loop without adding a
// group.
void frmSkupina::pridat() {
    C_Stitky& stitky = m_skupina->Stitky();
    stitky.AddForm();
    // A group that could not be stored (the user was told why) opens the window again on its name.
    while (!stitky.Add().isEmpty() && !m_skupina->AddKeyWord(stitky.Add())) {
        const QString nazev = stitky.Add();
        stitky.AddForm(nazev);
    }
    ZobrazStitkyLekce();
}

void frmSkupina::odstranit() {
    // With no group selected nothing is removed.
    const int vybrana = okna::vybranyRadek(*m_lstSoucasne);
    if (vybrana < 0)
        return;
    C_Stitky& stitky = m_skupina->Stitky();
    // Delete takes no argument and works at the cursor, so the cursor has to stand on the selected
    // row first.
    stitky.Move(vybrana);
    stitky.Delete();
    ZobrazStitkyLekce();
}

void frmSkupina::ulozit() {
    const QString nazev = m_txtNazev->text();
    const QString popis = m_txtPopis->toPlainText();
    // Saving is skipped only when the name field is empty and both texts equal those of the
    // lesson; a name that is not empty is saved even when unchanged.
    if (popis != m_skupina->Popis() || !nazev.isEmpty() || nazev != m_skupina->Nazev()) {
        // Read before the setters overwrite them, so that a failed Uloz can be undone in the
        // lesson object.
        const QString puvodniNazev = m_skupina->Nazev();
        const QString puvodniPopis = m_skupina->Popis();
        m_skupina->setNazev(nazev);
        m_skupina->setPopis(popis);
        if (!m_skupina->Uloz()) {
            // The user has been told why; the dialog keeps what was typed and the lesson what is stored.
            m_skupina->setNazev(puvodniNazev);
            m_skupina->setPopis(puvodniPopis);
            return;
        }
    }
    accept();
}

// Modifiers are not looked at, so Shift+Enter moves on as well. Returning true keeps the key from
// the field, which would otherwise put a line break into the description.
bool frmSkupina::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (watched == m_txtNazev) {
                m_txtPopis->setFocus();
                return true;
            }
            if (watched == m_txtPopis) {
                // For a new lesson the group list is hidden and cannot take the focus, so Enter
                // goes straight to the save button.
                if (m_lstSoucasne->isVisibleTo(this))
                    m_lstSoucasne->setFocus();
                else
                    m_cmdOK->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace windows
