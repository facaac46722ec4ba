// The test-type side of C_zkouseni: creation, saving, restoring the preset and copying a type.
#include "learning/c_zkouseni.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/cdb_zkouseni.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace {
const QString kObjekt = QStringLiteral("zkouseni");
}

// m_kolekce points at the collection used, at first the object's own. Members are initialised in
// the order of their declaration, so m_vlastniKolekce must stay declared before it.
C_zkouseni::C_zkouseni()
    : m_vlastniKolekce(std::make_unique<C_slovicko_kolekce>()), m_kolekce(m_vlastniKolekce.get()) {}

// Defined here because destroying the unique_ptr members needs the full C_slovicko_kolekce type,
// which the header only declares.
C_zkouseni::~C_zkouseni() = default;

bool C_zkouseni::Uloz() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("uloz"), QString());
    return DB_Init::Zkouseni().UlozZkouseni(*this);
}

void C_zkouseni::PuvodniNastaveni() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("puvodniNastaveni"), QString());
    DB_Init::Zkouseni().VratPuvodniZkouseni(*this);
}

// The word collection, current word and answer count also stay this object's own.
void C_zkouseni::NastavZkouseniPodle(const C_zkouseni& aZkouseni) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("NastavZkouseniPodle"), QString());
    m_id = aZkouseni.m_id;
    m_nazev = aZkouseni.m_nazev;
    m_nastaveni = aZkouseni.m_nastaveni;
}
