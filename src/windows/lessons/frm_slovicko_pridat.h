// "Vytvořit nové slovíčko": a new word made quickly while words are added to a lesson. English is always
// filled in; pronunciation (typed and converted as in the word editor), Czech and explanation follow as
// their boxes (user settings 32, 31, 33) allow, and Enter walks from one entry to the next, creating the
// word after the last. "Vytvořit" stores the word as the user's own and hands its id to the window that
// opened the dialog. Closing stores the boxes for the next time.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class C_slovicko;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class ButtonW;
}

namespace windows {

class ObrazekVyslovnosti;

class frmSlovickoPridat : public QDialog {
    Q_OBJECT
public:
    using PoVytvoreni = std::function<void(const QString& id)>;

    frmSlovickoPridat(PoVytvoreni poVytvoreni, QWidget* parent = nullptr);
    ~frmSlovickoPridat() override;

    void Anglicky(const QString& text);
    void Cesky(const QString& text);

    QLineEdit& txtAnglicky() const { return *m_txtAnglicky; }
    QLineEdit& txtVyslovnost() const { return *m_txtVyslovnost; }
    QLabel& lblVyslovnost() const { return *m_lblVyslovnost; }
    ObrazekVyslovnosti& picVyslovnost() const { return *m_picVyslovnost; }
    QLineEdit& txtCesky() const { return *m_txtCesky; }
    QPlainTextEdit& txtVysvetleni() const { return *m_txtVysvetleni; }
    QLineEdit& txtobrazek() const { return *m_txtObrazek; }
    QLineEdit& txtZvuk() const { return *m_txtZvuk; }
    QCheckBox& chcCesky() const { return *m_chcCesky; }
    QCheckBox& chcVyslovnost() const { return *m_chcVyslovnost; }
    QCheckBox& chcVysvetleni() const { return *m_chcVysvetleni; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }
    controls::ButtonW& cmdKonec() const { return *m_cmdKonec; }

    void done(int vysledek) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* zaskrtavatko(int nahore, const QString& text = {});
    QLineEdit* pole(int nahore);
    void enter(QObject* odkud);
    void vytvorit();
    C_slovicko& slovicko();

    PoVytvoreni m_poVytvoreni;
    std::unique_ptr<C_slovicko> m_slovicko;
    QCheckBox* m_check1;
    QCheckBox* m_chcVyslovnost;
    QCheckBox* m_chcCesky;
    QCheckBox* m_chcVysvetleni;
    QCheckBox* m_chcPridatDalsi;
    QLineEdit* m_txtAnglicky;
    QLineEdit* m_txtVyslovnost;
    QLabel* m_lblVyslovnost;
    ObrazekVyslovnosti* m_picVyslovnost;
    QLineEdit* m_txtCesky;
    QPlainTextEdit* m_txtVysvetleni;
    QLineEdit* m_txtObrazek;
    QLineEdit* m_txtZvuk;
    controls::ButtonW* m_cmdOk;
    controls::ButtonW* m_cmdKonec;
};

} // namespace windows
