// A horizontal bar that shows one stored setting. A stored value outside the bar's range cannot be shown,
// so it is kept and written back unchanged unless the bar's value is changed after it was loaded (by the
// user or by another control that sets it).
#pragma once

#include <QScrollBar>

namespace windows {

class PosuvnikNastaveni : public QScrollBar {
public:
    // Range and page step as the dialog offers them.
    PosuvnikNastaveni(QWidget* rodic, int minimum, int maximum, int krok);

    // Shows the stored value, as near as the range allows.
    void nacti(int hodnota);
    // What to store: the bar's value, or the loaded value while the bar could not show it and is unchanged.
    int hodnota() const;

private:
    int m_nactena = 0;
    bool m_nacita = false;
    bool m_zmenena = false;
};

} // namespace windows
