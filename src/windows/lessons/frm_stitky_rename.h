// "Přejmenování skupiny": asks for a group's new name. "Ok", or Enter in the box, writes the typed name
// into the group's Nazev and closes; Esc closes without touching it. The group itself checks and stores
// the name afterwards.
#pragma once

#include <QDialog>

class c_stitky_polozka;
class QLineEdit;

namespace controls {
class ButtonW;
}

namespace windows {

class frmStitkyRename : public QDialog {
    Q_OBJECT
public:
    frmStitkyRename(c_stitky_polozka& stitek, QWidget* parent = nullptr);

    QLineEdit& txtName() { return *m_txtName; }
    controls::ButtonW& cmdOK() { return *m_cmdOK; }

private:
    void potvrd();

    c_stitky_polozka& m_stitek;
    QLineEdit* m_txtName;
    controls::ButtonW* m_cmdOK;
};

} // namespace windows
