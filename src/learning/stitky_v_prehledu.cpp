/*
 * Supplies the list view with group cells converted to text.
 */
#include "learning/stitky_v_prehledu.h"

#include "learning/c_stitky.h"

QString StitkyVPrehledu::Bunka(const c_stitky_polozka& stitek, int32_t k) const {
    return stitek.SeznamPolozka(k).toString();
}
