/*
 * Asks for the name of a group, typed or picked from the existing ones, and hands it to the
 * caller's collection. The text box is the single source of the result: a click, a double click or
 * Enter in the list first puts a name there, and potvrd() reads only that box. Each change of the
 * text reloads the list with the text as filter. This filtering uses a collection of its own,
 * m_vlastni, so the filter of the caller's collection is not touched.
 */
#include "windows/lessons/frm_stitky_add.h"

#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace windows {

frmStitkyAdd::frmStitkyAdd(C_Stitky& stitky, QWidget* parent) : QDialog(parent), m_stitky(stitky) {
    okna::pripravDialog(*this, QStringLiteral("Přidání do skupiny"), 4605, 4485, okna::Pozadi::SkinMale);
    QLabel* vyzva = okna::popisek(this, QStringLiteral("Zadejte název skupiny, do které se má lekce přidat:"),
                                  120, 120, 4365, 480);
    vyzva->setWordWrap(true);
    m_txtStitek = okna::policko(this, 120, 660, 4365, 345);
    okna::popisek(this, QStringLiteral("nebo vyberte z existujících skupin:"), 120, 1140, 4365, 255);
    m_list1 = new QListWidget(this);
    m_list1->setFont(okna::pismo(8.25));
    okna::vyberUkazujeFokus(*m_list1);
    okna::umisti(*m_list1, 120, 1440, 4365, 2160);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 2910, 3720);

    // The names come alphabetically.
    m_vlastni.setOrderByCount(false);
    // The first load is explicit because an empty suggestion set below would not change the box,
    // and no textChanged would fill the list.
    NactiSeznam(QString());
    connect(m_txtStitek, &QLineEdit::textChanged, this, &frmStitkyAdd::NactiSeznam);
    m_txtStitek->setText(m_stitky.Navrh());
    connect(m_list1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* polozka) { m_txtStitek->setText(polozka->text()); });
    connect(m_cmdOk, &controls::ButtonW::Click, this, &frmStitkyAdd::potvrd);
    m_txtStitek->installEventFilter(this);
    m_list1->installEventFilter(this);
    // Qt delivers mouse events of a list to its viewport and key events to the list itself, so
    // both need the filter.
    m_list1->viewport()->installEventFilter(this);
    m_txtStitek->setFocus();
}

void frmStitkyAdd::NactiSeznam(const QString& text) {
    m_vlastni.setFiltr(text);
    m_vlastni.NactiVsechnyStitky();
    m_list1->clear();
    for (int i = 0; i < m_vlastni.Count(); ++i) {
        m_list1->addItem(m_vlastni.Item(i)->Nazev());
        // A picked name stays selected in the narrowed list, so a double click confirms it wherever it
        // has moved.
        if (m_vlastni.Item(i)->Nazev() == text)
            m_list1->setCurrentRow(i);
    }
}

bool frmStitkyAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Takes the selected row, not the one under the mouse: the first click has already
        // narrowed the list, and the name may have moved away from the pointer.
        const int vybrana = okna::vybranyRadek(*m_list1);
        if (vybrana >= 0) {
            m_txtStitek->setText(m_list1->item(vybrana)->text());
            potvrd();
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int klavesa = static_cast<QKeyEvent*>(event)->key();
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    if (watched == m_txtStitek && enter) {
        // Enter is handled and consumed here, so QDialog does not also act on it with its default
        // button.
        potvrd();
        return true;
    }
    if (watched == m_txtStitek && klavesa == Qt::Key_Down) {
        m_list1->setFocus();
        // A row that is already selected, such as a picked name, is kept; only a list without a
        // selection starts at its first row.
        if (okna::vybranyRadek(*m_list1) < 0 && m_list1->count() > 0)
            m_list1->setCurrentRow(0);
        return true;
    }
    if (watched == m_list1 && enter) {
        const int vybrana = okna::vybranyRadek(*m_list1);
        // The name is copied out before setText runs, since the change of text clears and refills
        // the list.
        m_txtStitek->setText(vybrana >= 0 ? m_list1->item(vybrana)->text() : QString());
        potvrd();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The name is handed over before accept(), so it is already in the collection's keeping when the
// caller sees the accepted result.
void frmStitkyAdd::potvrd() {
    m_stitky.setAdd(m_txtStitek->text());
    accept();
}

} // namespace windows
