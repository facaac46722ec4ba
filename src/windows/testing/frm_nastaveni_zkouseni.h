// "Nastavení zkoušení", the modal dialog that shows every stored setting of one test type on eight option
// pages and writes them back. "Uložit" stores them into the type and saves it as the user's own version;
// "Neukládat a spustit" stores them into the type only and asks the caller to start with them; "Původní
// nastavení" brings back the preset at once; Esc leaves the type as it is. The controls are built in
// frm_nastaveni_zkouseni_stranky.cpp; filling and storing them are here.
#pragma once

#include <QDialog>
#include <array>

class C_zkouseni;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QButtonGroup;

namespace controls {
class ButtonW;
class OptionSetting;
} // namespace controls

namespace windows {

class PosuvnikNastaveni;

class frmNastaveniZkouseni : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPocetStranek = 9;

    // Shows the dialog for the type; what it stores goes into the type (C_zkouseni::Nastav reads the rest).
    static void NastaveniZkouseni(C_zkouseni& zkouseni);

    explicit frmNastaveniZkouseni(C_zkouseni& zkouseni, QWidget* parent = nullptr);
    ~frmNastaveniZkouseni() override;

    // The page shown, -1 when none is.
    int zobrazenaStranka() const;
    QWidget& pic(int i) const { return *m_stranky[static_cast<size_t>(i)]; }
    controls::OptionSetting& OptionSetting() const { return *m_menu; }
    controls::ButtonW& cmdPuvodni() const { return *m_cmdPuvodni; }
    controls::ButtonW& cmdNeukladat() const { return *m_cmdNeukladat; }
    controls::ButtonW& cmdOK() const { return *m_cmdOK; }

    QRadioButton* optOdpovedKlavesnice = nullptr;
    QRadioButton* optOdpovedMyslet = nullptr;
    QRadioButton* optOdpovedVyber = nullptr;
    QCheckBox* RZchcSebehodnoceni = nullptr;
    QCheckBox* chcPreklepy = nullptr;
    QCheckBox* chcHadatZnovu = nullptr;
    QRadioButton* optOdpovedAnglicky = nullptr;
    QRadioButton* optOdpovedCesky = nullptr;
    QCheckBox* chcNepravNorm = nullptr;
    QCheckBox* chcNepravMin = nullptr;
    QCheckBox* chcNepravPricesti = nullptr;
    QCheckBox* chcNepravMnozne = nullptr;
    QCheckBox* chcFirst = nullptr;
    QCheckBox* RZchcObrazekNaZacatku = nullptr;
    QCheckBox* RZchcZvukNaZacatku = nullptr;
    QCheckBox* RZchcVysvetleniNaZacatku = nullptr;
    QCheckBox* chcFiltrCesky = nullptr;
    QCheckBox* chcFiltrObrazek = nullptr;
    QCheckBox* chcFiltrZvuk = nullptr;
    QCheckBox* chcFiltrVysvetleni = nullptr;
    QCheckBox* chcFiltrNepravidelne = nullptr;
    QCheckBox* RZchcObrazekNaKonci = nullptr;
    QCheckBox* RZchcZvukNaKonci = nullptr;
    QCheckBox* chcCasPouzivat = nullptr;
    PosuvnikNastaveni* HSTimeWord = nullptr;
    PosuvnikNastaveni* HSTimeLetter = nullptr;
    QLabel* lblTimeWord = nullptr;
    QLabel* lblTimeLetter = nullptr;
    QCheckBox* chcNapovedaZdarma = nullptr;
    QCheckBox* chcNapovedaAutomaticky = nullptr;
    PosuvnikNastaveni* HSnahoda = nullptr;
    PosuvnikNastaveni* HSstm = nullptr;
    PosuvnikNastaveni* HSmtm = nullptr;
    PosuvnikNastaveni* HSltm = nullptr;
    PosuvnikNastaveni* HSopakovani = nullptr;
    QLabel* lblNahoda = nullptr;
    QLabel* lblSTM = nullptr;
    QLabel* lblMTM = nullptr;
    QLabel* lblLTM = nullptr;
    QLabel* lblOpakovani = nullptr;
    QLineEdit* txtNazev = nullptr;
    QPlainTextEdit* txtPopis = nullptr;
    QComboBox* cmbPametZvyhodneni = nullptr;
    QComboBox* cmbPametDukladnost = nullptr;
    QCheckBox* chcFiltrJenJednou = nullptr;

private:
    void vytvorStranky();
    QWidget* stranka(int i, const QString& nadpis);
    void propojZavislosti();
    void ukazStranku(const QString& Idstr);
    void NacistNastaveni();
    void UlozitNastaveni();
    void nastavDukladnost(int uroven);

    C_zkouseni& m_zkouseni;
    std::array<QWidget*, kPocetStranek> m_stranky{};
    controls::OptionSetting* m_menu = nullptr;
    controls::ButtonW* m_cmdPuvodni = nullptr;
    controls::ButtonW* m_cmdNeukladat = nullptr;
    controls::ButtonW* m_cmdOK = nullptr;
    QButtonGroup* m_zpusobZkouseni = nullptr;
    int m_zvyhodneni = 0; // as loaded, kept while the list cannot show it
};

} // namespace windows
