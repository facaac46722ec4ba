// "Výměna písmenek": the current rack as tiles; each pressed letter goes back into the bag at once.
// A letter typed anywhere in the dialog goes back as its tile's press does. "Ok" closes it, and the rack is
// refilled when the player's next turn begins.
#pragma once

#include <QDialog>

namespace controls {
class ButtonW;
class Pismenka;
} // namespace controls

namespace games {

class C_hry_scrable;

class frmHryScrableVymena : public QDialog {
    Q_OBJECT
public:
    explicit frmHryScrableVymena(C_hry_scrable& hra, QWidget* parent = nullptr);

    controls::Pismenka& Pismenka1() const { return *m_pismenka; }
    controls::ButtonW& cmdOk() const { return *m_cmdOk; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Vymen(const QString& pismeno);

    C_hry_scrable& m_hra;
    controls::Pismenka* m_pismenka;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
