// "Editace nepravidelného tvaru": one irregular form of a word with its type, pronunciation (typed as the
// code string and drawn as glyphs beside it, not converted), recording name and description. Enter walks
// the boxes from the form to the description; "Ok" writes every field into the form; Esc closes without a
// change. Storing is the word editor's task.
#pragma once

#include <QDialog>

class C_slovicko_tvary;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace controls {
class ButtonW;
}

namespace windows {

class ObrazekVyslovnosti;

class frmSlovickoTvar : public QDialog {
    Q_OBJECT
public:
    explicit frmSlovickoTvar(C_slovicko_tvary& tvar, QWidget* parent = nullptr);

    QComboBox& cmbTyp() const { return *m_cmbTyp; }
    QLineEdit& txtTvar() const { return *m_txtTvar; }
    QLineEdit& txtVyslovnost() const { return *m_txtVyslovnost; }
    ObrazekVyslovnosti& PicVyslovnost() const { return *m_picVyslovnost; }
    QLineEdit& txtZvuk() const { return *m_txtZvuk; }
    QPlainTextEdit& txtPopis() const { return *m_txtPopis; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

private:
    void ok();

    C_slovicko_tvary& m_tvar;
    QComboBox* m_cmbTyp;
    QLineEdit* m_txtTvar;
    QLineEdit* m_txtVyslovnost;
    ObrazekVyslovnosti* m_picVyslovnost;
    QLineEdit* m_txtZvuk;
    QPlainTextEdit* m_txtPopis;
    controls::ButtonW* m_cmdOk;
};

} // namespace windows
