// "Převod nepravidelných sloves - testovací formulář": the developers' window that turns a pasted verb list
// and forms list into rows of irregular forms and the INSERT text for the server. Nothing in the program
// opens it; OtevriPrevodTest() shows it modally.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Aktualizace {

class frmPrevodTest final : public QDialog {
    Q_OBJECT
public:
    explicit frmPrevodTest(QWidget* parent = nullptr);

    QPlainTextEdit& Text1() const { return *m_text1; }
    QPlainTextEdit& Text2() const { return *m_text2; }
    QPlainTextEdit& Text3() const { return *m_text3; }
    QPushButton& cmdPrevod() const { return *m_cmdPrevod; }
    QListWidget& List1() const { return *m_list1; }

private:
    void prevod();

    QPlainTextEdit* m_text1;
    QPlainTextEdit* m_text2;
    QPlainTextEdit* m_text3;
    QPushButton* m_cmdPrevod;
    QListWidget* m_list1;
};

void OtevriPrevodTest();

} // namespace Aktualizace
