// "Editace příkladové věty": one example sentence of a word and its translation. Enter goes from the
// sentence to the translation, and there presses "Ok", which writes both texts into the sentence as typed;
// Esc closes without a change. Storing is the word editor's task.
#pragma once

#include <QDialog>

class C_slovicko_veta;
class QLineEdit;

namespace controls {
class ButtonW;
}

namespace windows {

class frmSlovickoVeta : public QDialog {
    Q_OBJECT
public:
    explicit frmSlovickoVeta(C_slovicko_veta& veta, QWidget* parent = nullptr);

    QLineEdit& txtVeta() const { return *m_txtVeta; }
    QLineEdit& txtpreklad() const { return *m_txtpreklad; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

private:
    void ok();

    C_slovicko_veta& m_veta;
    QLineEdit* m_txtVeta;
    QLineEdit* m_txtpreklad;
    controls::ButtonW* m_cmdOk;
};

} // namespace windows
