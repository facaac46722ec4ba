// "Přidání do skupiny": asks for the group into which lessons go, typed or picked from the user's groups,
// which the list narrows to the names beginning with the typed text. Confirming ("Ok", Enter in the box,
// a double click or Enter on an entry) leaves the name in the caller's Add; Esc leaves Add as the caller
// emptied it.
#pragma once

#include "learning/c_stitky.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace controls {
class ButtonW;
}

namespace windows {

class frmStitkyAdd : public QDialog {
    Q_OBJECT
public:
    frmStitkyAdd(C_Stitky& stitky, QWidget* parent = nullptr);

    QLineEdit& txtStitek() { return *m_txtStitek; }
    QListWidget& List1() { return *m_list1; }
    controls::ButtonW& cmdOk() { return *m_cmdOk; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NactiSeznam(const QString& text);
    void potvrd();

    C_Stitky& m_stitky;
    C_Stitky m_vlastni;
    QLineEdit* m_txtStitek;
    QListWidget* m_list1;
    controls::ButtonW* m_cmdOk;
};

} // namespace windows
