// "Statistika", main page 2: the user's learning figures in a column of headings and rows, and the chart
// of words first tested per day. Everything is computed once, when the page loads; nothing can be edited.
#pragma once

#include "windows/hlavni_stranka.h"

class QPushButton;

namespace controls {
class MyRibbon;
class StatText;
} // namespace controls

namespace windows {

class GrafStatistikaSouhrn;

class frmStatistkaSouhrn final : public HlavniStranka {
    Q_OBJECT
public:
    frmStatistkaSouhrn();

    controls::StatText& StatText1() const { return *m_statText; }
    GrafStatistikaSouhrn& Graf_uspesnost1() const { return *m_graf; }
    // Never shown: it opens the developers' answer-box bench.
    QPushButton& Command1() const { return *m_command1; }

protected:
    void Nacti() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NactiSouhrn();

    controls::MyRibbon* m_ribbon;
    controls::StatText* m_statText;
    GrafStatistikaSouhrn* m_graf;
    QPushButton* m_command1;
};

} // namespace windows
