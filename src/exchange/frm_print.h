// "Nastavení tisku": the printer and one of the two listings for a print job. "Tisknout" makes the chosen
// printer the program's current one, loads the listing into the job's layout and prints; Enter presses it
// from every control of the dialog, and Esc prints nothing.
#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace controls {
class ButtonW;
}

namespace exchange {

class cTiskSlovicek;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    // Keeps the job and lists the printers with the current one selected. With no printer it says so and
    // answers false: the dialog is not to be shown.
    bool TiskSlov(cTiskSlovicek& job);
    cTiskSlovicek* TiskSlov() const { return m_job; }

    QComboBox& Combo1() const { return *m_combo1; }
    QRadioButton& optTiskBig() const { return *m_optTiskBig; }
    QRadioButton& optTiskSmall() const { return *m_optTiskSmall; }
    controls::ButtonW& cmdTisk() const { return *m_cmdTisk; }

private:
    void tisk();

    cTiskSlovicek* m_job = nullptr;
    QComboBox* m_combo1;
    QRadioButton* m_optTiskBig;
    QRadioButton* m_optTiskSmall;
    controls::ButtonW* m_cmdTisk;
};

} // namespace exchange
