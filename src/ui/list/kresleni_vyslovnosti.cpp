/*
 * Holds the program's single pronunciation hook in a function-local static, so it exists before
 * its first use.
 */
#include "ui/list/kresleni_vyslovnosti.h"

namespace {

KresleniVyslovnosti& ulozene() {
    static KresleniVyslovnosti kresleni;
    return kresleni;
}

} // namespace

void nastavKresleniVyslovnosti(KresleniVyslovnosti kresleni) {
    ulozene() = std::move(kresleni);
}

const KresleniVyslovnosti& kresleniVyslovnosti() {
    return ulozene();
}
