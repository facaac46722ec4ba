/*
 * Builds the list of test types during construction: the storage object gets the half-built list
 * and can append through PridejNove, which works because m_polozky already exists by then.
 */
#include "learning/c_zkouseni_kolekce.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/cdb_zkouseni.h"

namespace {
const QString kObjekt = QStringLiteral("zkouseni_kolekce");
}

C_zkouseni_kolekce::C_zkouseni_kolekce() : C_zkouseni_kolekce(DB_Init::Zkouseni()) {}

C_zkouseni_kolekce::C_zkouseni_kolekce(CDB_zkouseni& uloziste) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("init"), QString());
    uloziste.NactiKolekci(*this);
}

C_zkouseni* C_zkouseni_kolekce::Item(int Index) const {
    if (Index < 0 || Index >= Count()) {
        Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("Item"), QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    return m_polozky[static_cast<size_t>(Index)].get();
}

C_zkouseni& C_zkouseni_kolekce::PridejNove() {
    // Each type has its own allocation, so this reference and pointers from Item stay valid as the
    // vector grows, until Vyprazdni or the list's end.
    return *m_polozky.emplace_back(std::make_unique<C_zkouseni>());
}
