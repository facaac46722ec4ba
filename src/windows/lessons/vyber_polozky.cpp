/*
 * Converts a stored value to a combo box position and back, with -1 (nothing selected) for values
 * outside the entries.
 */
#include "windows/lessons/vyber_polozky.h"

#include <QComboBox>

namespace windows {

void nastavPolozku(QComboBox& seznam, int16_t hodnota) {
    seznam.setCurrentIndex(hodnota >= 0 && hodnota < seznam.count() ? hodnota : -1);
}

int16_t vybranaPolozka(const QComboBox& seznam, int16_t ulozena) {
    return seznam.currentIndex() < 0 ? ulozena : static_cast<int16_t>(seznam.currentIndex());
}

} // namespace windows
