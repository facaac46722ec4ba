// "Hangman", the window of one puzzle or of a series: the gallows stage, the secret word as tiles, eight
// offered letters to click while the puzzle runs, the tried letters, "Správně" or "Špatně" at the end of a
// puzzle and the score strip of the series. Letters are tried by typing them or by clicking an offered one;
// "Pokračovat >" plays the series on (its end in the games' message box) or closes a hint puzzle, and takes
// the focus as a puzzle ends. Esc closes the window as its close box does.
#pragma once

#include "games/obesenec_kolo.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
namespace controls {
class ButtonW;
class Pismenka;
} // namespace controls

namespace games {

class c_hry_obesenec;
class SibeniceScore;

class frmHryObesenec final : public QDialog {
    Q_OBJECT
public:
    explicit frmHryObesenec(QWidget* parent = nullptr);

    // Takes the controller and starts a puzzle on its word with its tries.
    void Obesenec(c_hry_obesenec& obesenec);
    c_hry_obesenec& Obesenec() const { return *m_obesenec; }
    int16_t PocetChyb() const { return m_pocetChyb; }
    // A new series: no puzzle solved or failed yet.
    void Vycisti();

    // A try with a character; ignored after the end of a puzzle and for a character that cannot be tried.
    void ZkusPismeno(QChar znak);

    const ObesenecKolo& kolo() const { return m_kolo; }
    int vyreseno() const { return m_vyreseno; }
    int neuspesne() const { return m_neuspesne; }
    QLabel& imgMain() const { return *m_imgMain; }
    // The stage picture imgMain shows now.
    const QImage& obrazek() const { return m_stupne[static_cast<size_t>(m_zobrazenyStupen)]; }
    int zobrazenyStupen() const { return m_zobrazenyStupen; }
    controls::Pismenka& Pismenka1() const { return *m_pismenka1; }
    controls::Pismenka& PismenkaMoznosti() const { return *m_moznosti; }
    // The two lines of the prompt over the offered letters.
    QLabel& vyzva(int radek) const { return *m_vyzva[static_cast<size_t>(radek)]; }
    controls::Pismenka& pismenkaPouzita() const { return *m_pouzita; }
    QLabel& lblPismenkaPouzita() const { return *m_lblPouzita; }
    QLabel& lblSpravne() const { return *m_lblSpravne; }
    QLabel& lblSpatne() const { return *m_lblSpatne; }
    QLabel& lblscore() const { return *m_lblscore; }
    SibeniceScore& sibeniceScore1() const { return *m_score; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }
    controls::ButtonW& cmdVyhledat() const { return *m_cmdVyhledat; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PripravKolo();
    void ZobrazSlovo();
    void KonecKola();
    void NastavObrazek();
    void UkazNabidku();
    void Pokracovat();
    void Vyhledat();

    c_hry_obesenec* m_obesenec = nullptr;
    int16_t m_pocetChyb = 9;
    ObesenecKolo m_kolo;
    int m_vyreseno = 0, m_neuspesne = 0;
    std::array<QImage, ObesenecKolo::kPosledniObrazek + 1> m_stupne;
    int m_zobrazenyStupen = 0;
    QLabel* m_imgMain;
    controls::Pismenka* m_pismenka1;
    controls::Pismenka* m_moznosti;
    // The prompt to type or pick a letter, over the offered letters.
    std::array<QLabel*, 2> m_vyzva{};
    controls::Pismenka* m_pouzita;
    QLabel* m_lblPouzita;
    QLabel* m_lblSpravne;
    QLabel* m_lblSpatne;
    QLabel* m_lblscore;
    SibeniceScore* m_score;
    controls::ButtonW* m_cmdPokracovat;
    controls::ButtonW* m_cmdVyhledat;
};

} // namespace games
