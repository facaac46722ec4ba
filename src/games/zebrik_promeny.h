// The judging of a "Metamorphosis" ladder: the step test between two rows, the verdict over the play rows
// and the end dialog's record rule. The window shows what these decide.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace games {

class C_hry_Promeny;

// The step from the row above to the row below: fewer than two of the upper row's positions differ (letter
// case ignored), and the lower row is not shorter. Letters past the upper row's length are not compared.
bool KontrolaKroku(const QString& predchozi, const QString& novy);

// The judged ladder. Rows are numbered as in the window: 0 the start word, 1 to n the play rows.
struct HodnoceniZebriku {
    enum class Konec { BezVerdiktu, Uspech, Chyba };
    Konec konec = Konec::BezVerdiktu;
    // The row of the verdict (1-based); 0 without one.
    int16_t radek = 0;
    // The verdict beside that row; empty without one.
    QString text;
    // For each judged play row from 1 on: judged right.
    std::vector<bool> spravne;
};

// "Správně na 2 pokusy", "Správně na 5 pokusů".
QString TextUspechu(int16_t pocetKroku);

// Judges the play rows below the start word towards the target: the first row that fails the step test
// ("Slovo nevyhovuje") or is no English word ("Není anglické slovo") fails the ladder, and it and every
// row below are wrong; the first row equal to the target wins with its row number − 1 as the steps, which
// the controller is offered as a record, and the rows below it are wrong. Rows that all pass without
// reaching the target end without a verdict. Empty rows below the last written one are not judged; the
// first row is judged even when empty.
HodnoceniZebriku VyhodnotZebrik(C_hry_Promeny& Promeny, const QString& start, const QStringList& radky,
                                const QString& cil, const std::function<bool(const QString&)>& ExistujeSlovo);

// The end dialog's rule: a win with fewer steps than the record is a new record, and it is stored.
bool NovyRekordPromeny(C_hry_Promeny& Promeny, int16_t pocetKroku, bool vyhra);

} // namespace games
