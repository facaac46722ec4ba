// "frmOtazkovac", the window of the games' message box: the text in large letters, the picture of its
// kind and "Ok" or "Ano" / "Ne". Esc does nothing; the close box closes it without an answer.
#pragma once

#include "games/windows/herni_dialog.h"

class QLabel;
namespace controls {
class ButtonW;
}

namespace games {

class C_otazkovac;

class frmOtazkovac final : public DialogBezEsc {
    Q_OBJECT
public:
    explicit frmOtazkovac(C_otazkovac& otazkovac, QWidget* parent = nullptr);

    QLabel* Image1() const { return m_image1; }
    QLabel* Label1() const { return m_label1; }
    controls::ButtonW* cmdYes() const { return m_cmdYes; }
    controls::ButtonW* cmdNo() const { return m_cmdNo; }
    controls::ButtonW* cmdOk() const { return m_cmdOk; }

private:
    C_otazkovac& m_otazkovac;
    QLabel* m_image1;
    QLabel* m_label1;
    controls::ButtonW* m_cmdYes;
    controls::ButtonW* m_cmdNo;
    controls::ButtonW* m_cmdOk;
};

} // namespace games
