// "Form1": the developers' bench for the answer box. The statistics page's hidden button opens it through
// OtevriTest(), modally.
#pragma once

#include <QDialog>

class QLineEdit;

namespace windows {
class Answer;
}

namespace Aktualizace {

class frmTest final : public QDialog {
    Q_OBJECT
public:
    explicit frmTest(QWidget* parent = nullptr);

    QLineEdit& Text1() const { return *m_text1; }
    windows::Answer& Answer1() const { return *m_answer1; }

private:
    void zmenaTextu(const QString& text);

    QLineEdit* m_text1;
    windows::Answer* m_answer1;
};

void OtevriTest();

} // namespace Aktualizace
