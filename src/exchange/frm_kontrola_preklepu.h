// "testovací formulář": the developers' bench for the answer pie, the answer history line and the rich
// text entry, with a one-off conversion of the recording names in slovnik. Nothing in the program opens
// it; OtevriKontroluPreklepu() shows it modally.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QScrollBar;
class TxtRich;

namespace controls {
class Kolac;
}
namespace windows {
class SlovickaZnalost;
}

namespace Aktualizace {

class frmKontrolaPreklepu final : public QDialog {
    Q_OBJECT
public:
    explicit frmKontrolaPreklepu(QWidget* parent = nullptr);

    QLineEdit& txtZdroj() const { return *m_txtZdroj; }
    TxtRich& TxtRich1() const { return *m_txtRich1; }
    QPushButton& Command1() const { return *m_command1; }
    QPushButton& Command2() const { return *m_command2; }
    QScrollBar& HScroll1() const { return *m_hScroll1; }
    controls::Kolac& Kolac1() const { return *m_kolac1; }
    QLineEdit& Text1() const { return *m_text1; }
    windows::SlovickaZnalost& SlovickaZnalost1() const { return *m_znalost1; }

private:
    void posun(int hodnota);

    QLineEdit* m_txtZdroj;
    TxtRich* m_txtRich1;
    QPushButton* m_command1;
    QPushButton* m_command2;
    QScrollBar* m_hScroll1;
    controls::Kolac* m_kolac1;
    QLineEdit* m_text1;
    windows::SlovickaZnalost* m_znalost1;
};

void OtevriKontroluPreklepu();

} // namespace Aktualizace
