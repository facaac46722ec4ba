// The dictionary window "Slovník - Tarvenix": a window of its own, not a page of the frame. It takes the
// word to look up through Slovo before it is shown. Until its search is built it is an empty window.
// Shown on its own (the dictionary run) it ends the program when it closes; shown modally from the
// frame's hand-off poll it just closes.
#pragma once

#include <QDialog>

namespace windows {

class frmSlovnik : public QDialog {
    Q_OBJECT
public:
    frmSlovnik();

    // The word, or a word, ";" and the search title ("My search" without one).
    void Slovo(const QString& slovo);
    const QString& hledaneSlovo() const { return m_slovo; }
    const QString& nazevHledani() const { return m_nazev; }

    // The dictionary run: shown not modally, and the program ends with this window.
    void ZobrazSamostatne();
    void ZobrazModalne();

    void done(int vysledek) override;

private:
    QString m_slovo;
    QString m_nazev;
    bool m_samostatne = false;
};

// The one dictionary window of the run, made at the first use.
frmSlovnik& slovnik();
// Unloads it; for the end of a test.
void uvolniSlovnik();

} // namespace windows
