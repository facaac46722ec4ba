// "RazeDiverer - střídání hráčů": whose turn begins, with both players' names, scores and word counts.
#pragma once

#include <QDialog>

class QLabel;

namespace controls {
class ButtonW;
}

namespace games {

class C_hry_scrable;

class frmHryScrableStridani : public QDialog {
    Q_OBJECT
public:
    explicit frmHryScrableStridani(C_hry_scrable& hra, QWidget* parent = nullptr);

    C_hry_scrable& Scrable() const { return m_hra; }
    QLabel& lblAPlayer() const { return *m_lblAPlayer; }
    QLabel& lblScore(int hrac) const { return *m_lblScore[hrac]; }
    QLabel& lblSlov(int hrac) const { return *m_lblSlov[hrac]; }
    controls::ButtonW& cmdPokracovat() const { return *m_cmdPokracovat; }

private:
    C_hry_scrable& m_hra;
    QLabel* m_lblAPlayer;
    QLabel* m_lblScore[2];
    QLabel* m_lblSlov[2];
    controls::ButtonW* m_cmdPokracovat;
};

} // namespace games
