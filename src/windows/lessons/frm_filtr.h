// "Filtr": the four filters of the lesson chooser's list in one dialog: a text, a group, an edit state and
// a level. Filling shows the list's filters and changes nothing; each change the user makes is applied to
// the list and stored in settings 4, 28, 29 and 30 at once. Neither "Ok" nor Esc undoes it; "Ok" tells
// the caller to reload the list.
#pragma once

#include "learning/c_stitky.h"

#include <QDialog>

class C_skupina_kolekce;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace controls {
class ButtonW;
}

namespace windows {

class frmFiltr : public QDialog {
    Q_OBJECT
public:
    explicit frmFiltr(QWidget* parent = nullptr);

    // The lesson list whose filters the dialog shows and sets; setting it fills the dialog.
    void Skupina(C_skupina_kolekce& skupina);

    QLineEdit& txtFiltr() { return *m_txtFiltr; }
    QListWidget& lstStitky() { return *m_lstStitky; }
    QRadioButton& optEditAll() { return *m_optEdit[0]; }
    QRadioButton& optEditEdit() { return *m_optEdit[1]; }
    QRadioButton& optEditAdd() { return *m_optEdit[2]; }
    QComboBox& cmbUroven() { return *m_cmbUroven; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }

private:
    void ZobrazFiltr();
    void PouzijFiltr();

    C_skupina_kolekce* m_skupina = nullptr;
    C_Stitky m_stitky;
    QLineEdit* m_txtFiltr;
    QListWidget* m_lstStitky;
    QRadioButton* m_optEdit[3];
    QComboBox* m_cmbUroven;
    controls::ButtonW* m_cmdOk;
};

// Shows the dialog modally on the lesson list; true when "Ok" closed it, and the caller then reloads the
// list and makes its first lesson current.
bool ZobrazFiltr(C_skupina_kolekce& skupina);

} // namespace windows
