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
    Add(aId).Nacti();
}

C_skupina& C_skupina_kolekce::Add(const QString& aId) {
    trasuj("Add", aId);
    if (m_count + 1 >= kKapacita)
        m_count = kKapacita - 1;
    if (m_sloty.size() <= static_cast<size_t>(m_count))
        m_sloty.resize(static_cast<size_t>(m_count) + 1);
    auto& slot = m_sloty[static_cast<size_t>(m_count)];
    slot = std::make_unique<C_skupina>(m_uloziste);
    slot->setID(aId);
    ++m_count;
    return *slot;
}

void C_skupina_kolekce::NactiVse() {
    trasuj("NactiVse");
    m_count = 0;
    m_uloziste.NactiKolekci(*this);
}

C_skupina* C_skupina_kolekce::Item(int32_t Index) const {
    if (Index < 0 || Index >= m_count) {
        trasuj("Item", QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    C_skupina* skupina = m_sloty[static_cast<size_t>(Index)].get();
    if (!skupina)
        trasuj("Item", QStringLiteral("CHYBA - položka nebyla inicializovana"));
    return skupina;
}
