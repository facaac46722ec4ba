// The developer overview of the running test: every word with its place, the round it was last asked in,
// its knowledge, whether it is out of the test and its English text, as a snapshot taken at opening; and
// a bench that sets a slider control's range and value from three scroll bars.
#pragma once

#include <QDialog>

class C_zkouseni;
class QListWidget;
class QScrollBar;
class slider;

namespace windows {

class frmZkouseniPrehled : public QDialog {
    Q_OBJECT
public:
    explicit frmZkouseniPrehled(C_zkouseni& zkouseni, QWidget* parent = nullptr);

    QListWidget& List1() { return *m_list1; }
    slider& slider1() { return *m_slider1; }

private:
    void VypisPrehledu();
    void Command2_Click();

    C_zkouseni& m_zkouseni;
    QListWidget* m_list1;
    QScrollBar* m_max;
    QScrollBar* m_min;
    QScrollBar* m_value;
    slider* m_slider1;
};

// Shows the window modally for the running test.
void PrehledZkouseni(C_zkouseni& zkouseni);

} // namespace windows
