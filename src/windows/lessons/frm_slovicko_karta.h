// "Karta o slovíčku": everything known about one word, page by page: the word with its pronunciation,
// recordings, meaning, explanation, picture and level; its irregular forms (every one of them); its
// example sentences; its answer statistics with the pie; its statistics per memory kind; the wrong forms
// the user typed (offered when there is one); and the user's note with its icon, which "Uložit poznámku"
// stores. "Editovat slovíčko" opens the word editor and fills the card again when it closes.
#pragma once

#include "windows/lessons/stranky_okna.h"

#include <QDialog>
#include <QList>

class C_slovicko;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class WordIco;

namespace controls {
class ButtonW;
class Kolac;
class OptionSetting;
class StatText;
}

namespace windows {

class Answer;

class frmSlovickoKarta : public QDialog {
    Q_OBJECT
public:
    explicit frmSlovickoKarta(C_slovicko& slovicko, QWidget* parent = nullptr);

    C_slovicko& Slovicko() const { return m_slovicko; }

    // Shows the page of a row of the page list; any other key leaves no page visible.
    void ZobrazStranku(const QString& Idstr);
    // The page now visible ("" for none), and the rows' keys in their order.
    QString viditelnaStranka() const;
    QStringList radky() const { return m_radky; }

    controls::OptionSetting& OptionSetting1() const { return *m_optionSetting; }
    controls::ButtonW& cmdEditovat() const { return *m_cmdEditovat; }
    controls::ButtonW& cmdPoznamkaSave() const { return *m_cmdPoznamkaSave; }
    Answer& lblAnglicky() const { return *m_lblAnglicky; }
    Answer& lblZvukVyslovnost() const { return *m_lblZvukVyslovnost; }
    QLabel& lblCesky() const { return *m_lblCesky; }
    QLabel& lblVysvetleni() const { return *m_lblVysvetleni; }
    QList<Answer*> nTvar() const { return m_tvary; }
    QListWidget& PrikladoveVety() const { return *m_vety; }
    QLabel& lblStatPocet() const { return *m_lblStatPocet; }
    QLabel& lblStatUspesnost() const { return *m_lblStatUspesnost; }
    controls::Kolac& KolacAnonym() const { return *m_kolac; }
    controls::StatText& lstPameti() const { return *m_lstPameti; }
    controls::StatText& lstPreklepy() const { return *m_lstPreklepy; }
    QPlainTextEdit& txtPoznamka() const { return *m_txtPoznamka; }
    WordIco& wordIco() const { return *m_wordIco; }

private:
    // Layout (frm_slovicko_karta_stranky.cpp).
    void vytvorStranky();
    QLabel* nadpis(QWidget* stranka, const QString& text);
    void vytvorStrankuSlovicko();
    void vytvorStrankuStatistika();
    void vytvorStrankuPoznamka();

    void Napln();
    void naplnRadky();
    void naplnStatistiku();
    void naplnTvary();
    void ulozPoznamku();
    void editovat();

    C_slovicko& m_slovicko;
    QStringList m_radky;
    StrankyOkna m_stranky{2400, 120, 5955, 3900}; // twips
    controls::OptionSetting* m_optionSetting = nullptr;
    controls::ButtonW* m_cmdEditovat = nullptr;
    controls::ButtonW* m_cmdPoznamkaSave = nullptr;
    Answer* m_lblAnglicky = nullptr;
    Answer* m_lblZvukVyslovnost = nullptr;
    QLabel* m_lblCesky = nullptr;
    QLabel* m_lblVysvetleni = nullptr;
    QLabel* m_img = nullptr;
    QLabel* m_imgUroven = nullptr;
    QWidget* m_tvaryPlocha = nullptr;
    QList<Answer*> m_tvary;
    QListWidget* m_vety = nullptr;
    QLabel* m_lblStatPocet = nullptr;
    QLabel* m_lblStatUspesnost = nullptr;
    controls::Kolac* m_kolac = nullptr;
    controls::StatText* m_lstPameti = nullptr;
    controls::StatText* m_lstPreklepy = nullptr;
    QPlainTextEdit* m_txtPoznamka = nullptr;
    WordIco* m_wordIco = nullptr;
};

} // namespace windows
