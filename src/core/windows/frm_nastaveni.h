// "Nastavení programu", the settings window of one user: a page menu at the left and the pages "Zvuk",
// "Zobrazení", "Uživatelé", "Paměť", "Aktualizace" and "O programu" (the skin page has no menu entry).
// Boxes, options, bars and the skin list are written only by "Ok"; the user page's buttons act at once.
#pragma once

#include "core/list_source.h"

#include <QDialog>
#include <array>
#include <memory>

class C_User;
class C_slovicko_kolekce;
class Prehled;
class Prog;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace controls {
class ButtonW;
class OptionSetting;
} // namespace controls

class frmNastaveni : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPocetStranek = 8;

    explicit frmNastaveni(QWidget* parent = nullptr);
    ~frmNastaveni() override;

    C_User* User() const { return m_user; }
    // Takes the user and fills every control from the user's settings.
    void User(C_User& aUser);

    // Shows the word just stored by the update on the update page, found by its English text, part of
    // speech and level; the id is not used.
    void ZobrazAktualizovaneSlovicko(const QString& ID, const QString& Anglicky, int32_t SlovniDruh,
                                     int32_t Uroven);

    // The page shown (0 to 7), -1 when none is.
    int zobrazenaStranka() const;
    // The page panels; panel 6 does not exist.
    QWidget* picShow(int i) { return m_stranky[static_cast<size_t>(i)]; }
    controls::OptionSetting& OptionSetting1() { return *m_menu; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }
    // The developer's reset of the database, shown only while the developer switch is on.
    QPushButton& Command1() { return *m_command1; }
    controls::ButtonW& cmdZmenit() { return *m_cmdZmenit; }
    controls::ButtonW& cmdObrazek() { return *m_cmdObrazek; }
    controls::ButtonW& cmdOdstranit() { return *m_cmdOdstranit; }
    QRadioButton& optAM() { return *m_optAM; }
    QRadioButton& optBr() { return *m_optBr; }
    QRadioButton& optSpelling(int i) { return *m_optSpelling[static_cast<size_t>(i)]; }
    QRadioButton& optZnamkovaniProcenta() { return *m_optProcenta; }
    QRadioButton& optZnamkovani1() { return *m_optZnamka1; }
    QRadioButton& optZnamkovaniA() { return *m_optZnamkaA; }
    QCheckBox& chcZvukZadny() { return *m_chcZvukZadny; }
    QCheckBox& chcFiltrovatSprostaSlova() { return *m_chcFiltr; }
    QCheckBox& chcZobrazitNahledZkouseni() { return *m_chcNahled; }
    QCheckBox& chcZobrazitVyberZkouseni() { return *m_chcVyber; }
    QCheckBox& chcZobrazitCas() { return *m_chcCas; }
    QCheckBox& chcAutomatickePrihlaseni() { return *m_chcAuto; }
    QScrollBar& PocitatZnalostZ() { return *m_pocitatZ; }
    QScrollBar& vHranicniZnalost() { return *m_hranicni; }
    QLabel& lblPrumerZ() { return *m_lblPrumerZ; }
    QLabel& lblHranicniZnalost() { return *m_lblHranicni; }
    QLabel& lblUser() { return *m_lblUser; }
    QLabel& lblverze() { return *m_lblVerze; }
    QLabel& lblSLovicek() { return *m_lblSlovicek; }
    QLabel& lblAktualizace_min() { return *m_lblAktualizaceMin; }
    QComboBox& cmbVzhled() { return *m_cmbVzhled; }
    controls::ButtonW& cmdAktualizace() { return *m_cmdAktualizace; }
    QLabel& lblPrubeh() { return *m_lblPrubeh; }
    QLabel& lblPocet() { return *m_lblPocet; }
    QLabel& lblCelkem() { return *m_lblCelkem; }
    Prehled& Prehled1() { return *m_prehled; }

    // While the update runs, neither Esc nor the title bar's close button closes the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void vytvorStranky();
    QWidget* stranka(int i, const QString& nadpis);
    QCheckBox* zaskrtavatko(QWidget* rodic, const QString& text, int vlevo, int nahore);
    QRadioButton* volba(QWidget* rodic, const QString& text, int vlevo, int nahore);
    void NacistNastaveni();
    // The controls that "Ok" writes, filled from the user's values.
    void ZobrazUlozeneHodnoty();
    void NacistVzhledy();
    void ZobrazObrazekUzivatele();
    // Saves the window's settings as one transaction; false when nothing could be stored.
    bool UlozitNastaveni();
    void ulozVlastnosti(const QString& novyVzhled);
    void SchovatStranky();
    void RozmistitStranky();
    void ukazStranku(const QString& id);
    void odstranitUzivatele();
    void vytvorStrankuAktualizace(QWidget* stranka);
    void aktualizace();
    void vymazatDatabazi();
    void stavAktualizace(bool bezi);
    void zaneprazdneno(bool ano);
    // The list of the update page shows these words; nothing with none.
    void ukazAktualizovane(std::unique_ptr<C_slovicko_kolekce> slovicka,
                           std::unique_ptr<core::ListSource> zdroj);
    // The last-update line of the update page from setting 55.
    void ZobrazPosledniAktualizaci();

    C_User* m_user = nullptr;
    std::array<QWidget*, kPocetStranek> m_stranky{};
    controls::OptionSetting* m_menu;
    controls::ButtonW* m_cmdOk;
    QPushButton* m_command1;
    controls::ButtonW* m_cmdZmenit = nullptr;
    controls::ButtonW* m_cmdObrazek = nullptr;
    controls::ButtonW* m_cmdOdstranit = nullptr;
    QRadioButton* m_optAM = nullptr;
    QRadioButton* m_optBr = nullptr;
    std::array<QRadioButton*, 3> m_optSpelling{};
    QRadioButton* m_optProcenta = nullptr;
    QRadioButton* m_optZnamka1 = nullptr;
    QRadioButton* m_optZnamkaA = nullptr;
    QCheckBox* m_chcZvukZadny = nullptr;
    QCheckBox* m_chcFiltr = nullptr;
    QCheckBox* m_chcNahled = nullptr;
    QCheckBox* m_chcVyber = nullptr;
    QCheckBox* m_chcCas = nullptr;
    QCheckBox* m_chcAuto = nullptr;
    QScrollBar* m_pocitatZ = nullptr;
    QScrollBar* m_hranicni = nullptr;
    QLabel* m_lblPrumerZ = nullptr;
    QLabel* m_lblHranicni = nullptr;
    QLabel* m_lblUser = nullptr;
    QLabel* m_imgUser = nullptr;
    QLabel* m_lblVerze = nullptr;
    QLabel* m_lblSlovicek = nullptr;
    QLabel* m_lblAktualizaceMin = nullptr;
    QComboBox* m_cmbVzhled = nullptr;

    controls::ButtonW* m_cmdAktualizace = nullptr;
    QLabel* m_lblPopisAktualizace = nullptr;
    Prog* m_prog = nullptr;
    QLabel* m_lblPrubeh = nullptr;
    QLabel* m_lblPocet = nullptr;
    QLabel* m_lblLomitko = nullptr;
    QLabel* m_lblCelkem = nullptr;
    QLabel* m_lblNahodne = nullptr;
    Prehled* m_prehled = nullptr;
    bool m_aktualizaceBezi = false;
    std::unique_ptr<C_slovicko_kolekce> m_slovicka;
    std::unique_ptr<core::ListSource> m_zdrojSlovicek;
};
