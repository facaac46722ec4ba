/*
 * Fills and hands out the lesson slots: a full load empties them and passes the list itself to the
 * storage object, while a single lesson is appended under its id and then reads its own row.
 */
#include "learning/c_skupina_kolekce.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "learning/cdb_skupiny.h"

namespace {
void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("skupina_kolekce"), QString::fromLatin1(procedura), detail);
}
} // namespace

C_skupina_kolekce::C_skupina_kolekce() : C_skupina_kolekce(DB_Init::Skupiny()) {}

C_skupina_kolekce::C_skupina_kolekce(CDB_skupiny& uloziste) : m_uloziste(uloziste) {
    trasuj("init");
}

C_skupina_kolekce::~C_skupina_kolekce() = default;

void C_skupina_kolekce::PridatSkupinu(const QString& aId) {
    trasuj("PridatSkupinu", aId);
    // Add sets nothing but the id, so the new lesson has to be read here before its other values
    // count.
    Add(aId).Nacti();
}

C_skupina& C_skupina_kolekce::Add(const QString& aId) {
    trasuj("Add", aId);
    C_skupina& skupina = m_sloty.Pridej(m_uloziste);
    skupina.setID(aId);
    return skupina;
}

void C_skupina_kolekce::NactiVse() {
    trasuj("NactiVse");
    m_sloty.Vyprazdni();
    m_uloziste.NactiKolekci(*this);
}

C_skupina* C_skupina_kolekce::Item(int32_t Index) const {
    // With 3 lessons held, 0 to 2 pass, while -1 and 3 are traced and yield nullptr.
    if (Index < 0 || Index >= m_sloty.Pocet()) {
        trasuj("Item", QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    return m_sloty.Polozka(Index);
}
