/*
 * Passes the object itself to the window call and reads m_odpoved only after that call has
 * returned.
 */
#include "games/c_otazkovac.h"

#include "games/okna_her.h"

namespace games {

int32_t C_otazkovac::Show() {
    oknaHer().Otazkovac(*this);
    return m_odpoved;
}

} // namespace games
