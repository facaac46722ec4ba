// "Filtr": the filter of the word draw in one dialog: level and match mode, part of speech, whether a
// recording and a picture are required, and the number of words. "Ok" writes the choices into the
// collection (a count that is no 16-bit number keeps the old one); Esc changes nothing. A stored level,
// mode or part of speech without an option shows the first option.
#pragma once

#include <QDialog>

class C_slovicko_kolekce;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace controls {
class ButtonW;
}

namespace windows {

class frmGeneratorUroven : public QDialog {
    Q_OBJECT
public:
    static constexpr int kUrovni = 7;
    static constexpr int kZpusobu = 4;

    explicit frmGeneratorUroven(QWidget* parent = nullptr);

    // The collection whose filter the dialog shows and sets; setting it fills the dialog.
    void Kolekce(C_slovicko_kolekce& kolekce);

    QRadioButton& optUroven(int i) const { return *m_optUroven[i]; }
    QRadioButton& optJak(int i) const { return *m_optJak[i]; }
    QComboBox& cmbSlovniDruh() const { return *m_cmbSlovniDruh; }
    QCheckBox& chcZvuk() const { return *m_chcZvuk; }
    QCheckBox& chcObrazek() const { return *m_chcObrazek; }
    QLineEdit& txtPocet() const { return *m_txtPocet; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

private:
    void ok();

    C_slovicko_kolekce* m_kolekce = nullptr;
    QRadioButton* m_optUroven[kUrovni];
    QRadioButton* m_optJak[kZpusobu];
    QComboBox* m_cmbSlovniDruh;
    QCheckBox* m_chcZvuk;
    QCheckBox* m_chcObrazek;
    QLineEdit* m_txtPocet;
    controls::ButtonW* m_cmdOk;
};

// Shows the dialog modally on the collection; returns when it has closed, however it was closed.
void ZobrazFiltrGeneratoru(C_slovicko_kolekce& kolekce);

} // namespace windows
