/*
 * Tells a real change of the bar apart from the one made by loading, so that hodnota can return an
 * unshowable stored value intact.
 */
#include "windows/testing/posuvnik_nastaveni.h"

#include "core/windows/dialog_okna.h"

#include <algorithm>

namespace windows {

PosuvnikNastaveni::PosuvnikNastaveni(QWidget* rodic, int minimum, int maximum, int krok)
    : QScrollBar(Qt::Horizontal, rodic) {
    setRange(minimum, maximum);
    setPageStep(krok);
    okna::klavesyPosuvniku(*this);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!m_nacita)
            m_zmenena = true;
    });
}

void PosuvnikNastaveni::nacti(int hodnota) {
    m_nactena = hodnota;
    m_zmenena = false;
    m_nacita = true;
    // With a range of 1 to 10, a stored 25 shows as 10 but hodnota() still returns 25. The flag
    // around the call keeps this move from counting as a change.
    setValue(std::clamp(hodnota, minimum(), maximum()));
    m_nacita = false;
}

int PosuvnikNastaveni::hodnota() const {
    return m_zmenena ? value() : m_nactena;
}

} // namespace windows
