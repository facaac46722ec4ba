/*
 * Holds groups in reusable slots, of which the first m_count are live, and moves a cursor over
 * them. A load resets count and cursor and then passes the list to the storage object; for the
 * groups of one lesson, setSkupina has to come first. Deleting edits the held list, stores it as a
 * whole and loads it again.
 */
#include "learning/c_stitky.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/cdb_stitky.h"
#include "learning/okna_skupin.h"

namespace {
const QString kObjekt = QStringLiteral("stitky");

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(kObjekt, QString::fromLatin1(procedura), detail);
}
} // namespace

C_Stitky::C_Stitky() : C_Stitky(DB_Init::Stitky()) {}

C_Stitky::C_Stitky(CDB_stitky& uloziste) : m_uloziste(uloziste) {}

void C_Stitky::AddForm(const QString& navrh) {
    // A cancelled dialog chooses no group, so a name chosen earlier must not come back.
    m_add.clear();
    m_navrh = navrh;
    oknaSkupin().PridaniDoSkupiny(*this);
    m_navrh.clear();
}

void C_Stitky::Spravce() {
    oknaSkupin().SpravceSkupin(*this);
}

void C_Stitky::Vyprazdni() {
    m_count = 0;
    m_kurzor = 0;
}

void C_Stitky::NactiStitkySkupiny() {
    trasuj("NactiStitkySkupiny");
    Vyprazdni();
    m_uloziste.NactiStitkySkupiny(*this);
}

void C_Stitky::NactiVsechnyStitky() {
    trasuj("NactiVsechnyStitky");
    Vyprazdni();
    m_uloziste.NactiStitky(*this);
}

void C_Stitky::Insert(int aId, const QString& aJmeno, int aPocet) {
    trasuj("Insert", aJmeno);
    // A repeated name leaves the first entry's id and count as they are.
    for (int i = 0; i < m_count; ++i)
        if (m_sloty[static_cast<size_t>(i)]->Nazev() == aJmeno)
            return;
    // A new slot is made only when all are live. After a load of 5 groups, the next load
    // overwrites those 5 objects from the first on, so a pointer kept from Item may then show
    // another group.
    if (static_cast<size_t>(m_count) == m_sloty.size())
        m_sloty.push_back(std::make_unique<c_stitky_polozka>(m_uloziste));
    c_stitky_polozka& skupina = *m_sloty[static_cast<size_t>(m_count)];
    skupina.setID(aId);
    skupina.setNazev(aJmeno);
    skupina.setPocet(aPocet);
    ++m_count;
}

void C_Stitky::MoveNext() {
    m_kurzor = m_kurzor >= m_count - 1 ? 0 : m_kurzor + 1;
}

void C_Stitky::MoveBack() {
    // In an empty list this gives -1, which Item rejects, so the getters return the empty text or
    // 0.
    m_kurzor = m_kurzor <= 0 ? m_count - 1 : m_kurzor - 1;
}

QString C_Stitky::GetJmeno() const {
    const c_stitky_polozka* skupina = Item(m_kurzor);
    return skupina ? skupina->Nazev() : QString();
}

int C_Stitky::GetId() const {
    const c_stitky_polozka* skupina = Item(m_kurzor);
    return skupina ? skupina->ID() : 0;
}

int C_Stitky::GetPocet() const {
    const c_stitky_polozka* skupina = Item(m_kurzor);
    return skupina ? skupina->Pocet() : 0;
}

void C_Stitky::Delete() {
    trasuj("Delete");
    c_stitky_polozka* skupina = Item(m_kurzor);
    if (!skupina)
        return;
    const QString nazev = skupina->Nazev();
    // The group is blanked in place, not removed, so the store sees the list without its name and
    // a failure is undone by putting the name back. The reload after a success also returns the
    // cursor to the start.
    skupina->setNazev(QString());
    if (!SaveSkupina()) {
        skupina->setNazev(nazev);
        return;
    }
    NactiStitkySkupiny();
}

void C_Stitky::DeleteAll() {
    trasuj("DeleteAll");
    // Goes by the lesson id alone; the held groups stay in the list until the next load.
    m_uloziste.OdstranStitkySkupiny(m_skupina);
}

bool C_Stitky::SaveSkupina() {
    trasuj("SaveSkupina");
    return m_uloziste.SaveStitkySkupiny(*this);
}

c_stitky_polozka* C_Stitky::Item(int Index) const {
    if (Index < 0) {
        trasuj("Item", QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    // The limit is m_count, not the number of slots: after 5 groups and then 2, slots 2 to 4 still
    // hold old objects.
    if (Index >= m_count) {
        trasuj("Item", QStringLiteral("CHYBA - štítek nebyl inicializovan"));
        return nullptr;
    }
    return m_sloty[static_cast<size_t>(Index)].get();
}
