// "Vyberte typ zkoušení", the modal chooser of how the selected words are practised: one of the test
// types, or (when offered) the crossword or hangman. The counts of the selected words sit at the top.
// "Nastavit" edits the current type in the settings dialog. A choice with too few words is refused with
// the engine's own message and the chooser stays open on the same row with its edited types.
#pragma once

#include "learning/okna_zkouseni.h"

#include <QDialog>
#include <memory>

class C_zkouseni;
class C_zkouseni_kolekce;
class Prehled;
class QLabel;
class TypyZkouseniVPrehledu;
class c_slepySeznam;

namespace controls {
class ButtonW;
}

namespace windows {

class frmNastaveniZkouseniVyber : public QDialog {
    Q_OBJECT
public:
    // Shows the chooser for the running test over the listed types (which already hold its words), with
    // the row `predvybrany` current, and returns what the user chose. The games-only mode is not offered:
    // no caller asks for it, so `PouzeHry` is ignored.
    static VolbaTypu VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany,
                                      bool PouzeHry, bool ZobrazitHry);

    frmNastaveniZkouseniVyber(C_zkouseni& zkouseni, C_zkouseni_kolekce& typy, int predvybrany,
                              bool ZobrazitHry, QWidget* parent = nullptr);
    ~frmNastaveniZkouseniVyber() override;

    const VolbaTypu& volba() const { return m_volba; }
    C_zkouseni_kolekce& typy() const { return m_typy; }

    Prehled& Prehled1() const { return *m_prehled1; }
    Prehled& Prehled2() const { return *m_prehled2; }
    QWidget& Picture1() const { return *m_picture1; }
    QWidget& Picture2() const { return *m_picture2; }
    controls::ButtonW& cmdHry() const { return *m_cmdHry; }
    controls::ButtonW& cmdEdituj() const { return *m_cmdEdituj; }
    controls::ButtonW& cmdPotvrdit() const { return *m_cmdPotvrdit; }
    controls::ButtonW& cmdZkouseni() const { return *m_cmdZkouseni; }
    controls::ButtonW& cmdHrySpustit() const { return *m_cmdHrySpustit; }
    QLabel& lblCelkem() const { return *m_lblCelkem; }
    QLabel& lblVysvetleni() const { return *m_lblVysvetleni; }
    QLabel& lblObrazek() const { return *m_lblObrazek; }
    QLabel& lblNahravka() const { return *m_lblNahravka; }

private:
    void vytvorInformace();
    void vytvorPanely();
    void potvrdit();
    void edituj();
    void spustitHru();
    // Closes with the choice, unless the engine refuses it; then says why and stays open.
    void zvol(int32_t ZpusobNalozeni, int index);

    C_zkouseni& m_zkouseni;
    C_zkouseni_kolekce& m_typy;
    VolbaTypu m_volba;
    std::unique_ptr<TypyZkouseniVPrehledu> m_zdrojTypu;
    std::unique_ptr<c_slepySeznam> m_hry;

    QLabel* m_lblCelkem = nullptr;
    QLabel* m_lblVysvetleni = nullptr;
    QLabel* m_lblObrazek = nullptr;
    QLabel* m_lblNahravka = nullptr;
    QWidget* m_picture1 = nullptr;
    QWidget* m_picture2 = nullptr;
    Prehled* m_prehled1 = nullptr;
    Prehled* m_prehled2 = nullptr;
    controls::ButtonW* m_cmdHry = nullptr;
    controls::ButtonW* m_cmdEdituj = nullptr;
    controls::ButtonW* m_cmdPotvrdit = nullptr;
    controls::ButtonW* m_cmdZkouseni = nullptr;
    controls::ButtonW* m_cmdHrySpustit = nullptr;
};

} // namespace windows
