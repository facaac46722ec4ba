// "Editace lekce": a lesson's name and description and, for a stored lesson, the groups it belongs to.
// "Uložit" writes name and description into the lesson and stores it (a new lesson gets its id); a save
// that failed keeps the dialog open with what was typed and the lesson as it was. Esc closes without
// writing them. Group changes are stored at once and stay when the dialog is cancelled.
#pragma once

#include <QDialog>

class C_skupina;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class ButtonW;
}

namespace windows {

class frmSkupina : public QDialog {
    Q_OBJECT
public:
    explicit frmSkupina(QWidget* parent = nullptr);

    // The lesson edited; setting it fills the dialog.
    void Skupina(C_skupina& skupina);
    C_skupina* Skupina() const { return m_skupina; }

    QLineEdit& txtNazev() { return *m_txtNazev; }
    QPlainTextEdit& txtPopis() { return *m_txtPopis; }
    QLabel& lblSkupiny() { return *m_lblSkupiny; }
    QListWidget& lstSoucasne() { return *m_lstSoucasne; }
    QPushButton& cmdAdd() { return *m_cmdAdd; }
    QPushButton& cmdDel() { return *m_cmdDel; }
    controls::ButtonW& cmdOK() { return *m_cmdOK; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZobrazStitkyLekce();
    void pridat();
    void odstranit();
    void ulozit();

    C_skupina* m_skupina = nullptr;
    QLineEdit* m_txtNazev;
    QPlainTextEdit* m_txtPopis;
    QLabel* m_lblSkupiny;
    QListWidget* m_lstSoucasne;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdDel;
    controls::ButtonW* m_cmdOK;
};

} // namespace windows
