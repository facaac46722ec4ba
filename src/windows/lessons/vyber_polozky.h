// Drop-down lists whose entry position is the stored value: a value outside the entries shows no entry,
// and reading the list back keeps the stored value until the user picks an entry.
#pragma once

#include <cstdint>

class QComboBox;

namespace windows {

void nastavPolozku(QComboBox& seznam, int16_t hodnota);
int16_t vybranaPolozka(const QComboBox& seznam, int16_t ulozena);

} // namespace windows
