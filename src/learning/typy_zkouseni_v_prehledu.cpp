/*
 * Hands the list view a test type's own cell texts.
 */
#include "learning/typy_zkouseni_v_prehledu.h"

#include "learning/c_zkouseni_kolekce.h"

QString TypyZkouseniVPrehledu::Bunka(C_zkouseni& typ, int32_t k) const {
    return typ.SeznamPolozka(static_cast<int>(k));
}
