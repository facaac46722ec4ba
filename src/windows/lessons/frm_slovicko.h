// "Editace slovíčka": the word editor. A list of pages at the left switches between the word, its
// explanation, picture, recording and pronunciation, its irregular forms and example sentences (offered
// only for a stored word) and its classification. "Ok" writes every field into the word and closes; the
// word then stores itself. Forms and sentences are stored as each of their dialogs closes or a row is
// removed. A typed pronunciation is converted into the code string as it is typed; one the user has not
// touched stays as it was stored.
#pragma once

#include "windows/lessons/stranky_okna.h"

#include <QDialog>
#include <QString>

class C_slovicko;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class ButtonW;
class OptionSetting;
} // namespace controls

namespace windows {

class ObrazekVyslovnosti;

class frmSlovicko : public QDialog {
    Q_OBJECT
public:
    explicit frmSlovicko(C_slovicko& slovicko, QWidget* parent = nullptr);

    C_slovicko& EditovaneSlovicko() const { return m_slovicko; }

    // The controls, for tests and the gallery.
    controls::OptionSetting& Menu() const { return *m_menu; }
    controls::ButtonW& cmdOK() const { return *m_cmdOK; }
    QWidget& stranka(const QString& Idstr) const;
    QLineEdit& txtAnglicky() const { return *m_txtAnglicky; }
    QLineEdit& txtCesky() const { return *m_txtCesky; }
    QPlainTextEdit& txtVysvetleni() const { return *m_txtVysvetleni; }
    QLineEdit& txtObrazek() const { return *m_txtObrazek; }
    QLineEdit& txtZvuk() const { return *m_txtZvuk; }
    QLineEdit& txtVyslovnost() const { return *m_txtVyslovnost; }
    QString lblVyslovnost() const { return m_lblVyslovnost; }
    ObrazekVyslovnosti& PicVyslovnost() const { return *m_picVyslovnost; }
    QListWidget& Tvary() const { return *m_tvary; }
    QListWidget& PrikladoveVety() const { return *m_vety; }
    QPushButton& cmdNove() const { return *m_cmdNove; }
    QPushButton& cmdUpravit() const { return *m_cmdUpravit; }
    QPushButton& cmdDel() const { return *m_cmdDel; }
    QPushButton& cmdVetyNove() const { return *m_cmdVetyNove; }
    QPushButton& cmdUpravitVety() const { return *m_cmdUpravitVety; }
    QPushButton& cmdVetyOdstranit() const { return *m_cmdVetyOdstranit; }
    QComboBox& cmbUroven() const { return *m_cmbUroven; }
    QComboBox& cmbSlovniDruh() const { return *m_cmbSlovniDruh; }
    QComboBox& cmbForma() const { return *m_cmbForma; }
    QComboBox& cmbAnglictina() const { return *m_cmbAnglictina; }

    // Shows the page of that key and hides the others, as a row of the page list does.
    void ZobrazStranku(const QString& Idstr);

private:
    // Layout (frm_slovicko_stranky.cpp).
    void vytvorStranky();
    void vytvorStrankuSlovicko();
    void vytvorStrankuVysvetleni();
    void vytvorStrankuObrazek();
    void vytvorStrankyTvaruAVet();
    void vytvorStrankuKatalog();

    void NactiSlovicko();
    void ZobrazTvary();
    void ZobrazVety();
    void NactiObrazek();
    void zmenaVyslovnosti(const QString& text);
    void vyberObrazek();
    void vyberZvuk();
    // Forms and sentences: each change is stored at once. A store that failed (the user was told why)
    // opens the row's dialog again on what was typed; a cancel, or a removal that failed, puts the row
    // back as it is stored, with no read that a lock may refuse.
    template <class Radek> void upravRadek(Radek& radek);
    template <class Radek>
    void odstranRadek(Radek& radek, QString (Radek::*text)() const, void (Radek::*nastav)(const QString&));
    void noveTvar();
    void upravitTvar();
    void odstranitTvar();
    void noveVeta();
    void upravitVetu();
    void odstranitVetu();
    void ok();

    C_slovicko& m_slovicko;
    QString m_lblVyslovnost;
    controls::OptionSetting* m_menu = nullptr;
    controls::ButtonW* m_cmdOK = nullptr;
    StrankyOkna m_stranky{2400, 120, 5580, 3735}; // twips
    QLineEdit* m_txtAnglicky = nullptr;
    QLineEdit* m_txtCesky = nullptr;
    QPlainTextEdit* m_txtVysvetleni = nullptr;
    QLabel* m_image1 = nullptr;
    QLineEdit* m_txtObrazek = nullptr;
    QLineEdit* m_txtZvuk = nullptr;
    QLineEdit* m_txtVyslovnost = nullptr;
    ObrazekVyslovnosti* m_picVyslovnost = nullptr;
    QListWidget* m_tvary = nullptr;
    QListWidget* m_vety = nullptr;
    QPushButton* m_cmdNove = nullptr;
    QPushButton* m_cmdUpravit = nullptr;
    QPushButton* m_cmdDel = nullptr;
    QPushButton* m_cmdVetyNove = nullptr;
    QPushButton* m_cmdUpravitVety = nullptr;
    QPushButton* m_cmdVetyOdstranit = nullptr;
    QComboBox* m_cmbUroven = nullptr;
    QComboBox* m_cmbSlovniDruh = nullptr;
    QComboBox* m_cmbForma = nullptr;
    QComboBox* m_cmbAnglictina = nullptr;
};

} // namespace windows
