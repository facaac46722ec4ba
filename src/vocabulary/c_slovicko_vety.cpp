// The word's example sentences and irregular forms: loading them together, the forms summary, look-ups by
// kind, adding and storing.
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"

// Keeps a word's example sentences and irregular forms in two lists that are filled together on
// first use under one flag. NactiVety makes the word current in the shared store, which reads the
// rows and hands them back through the two Add methods; the forms summary is then built from the
// result. Access by index, counting, adding and saving start that load when needed, while the
// look-ups by kind search just the forms already held. Both Save methods end in the same store
// call, which writes the two lists together.
void C_slovicko::nactiVetyPokudNejsou() {
    if (!m_vetyNacteny)
        NactiVety();
}

void C_slovicko::NactiVety() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicka"), QStringLiteral("nactivety"), QString());
    // Set before the rows are read: NacistVety adds them through PrikladovaVetaAdd and
    // NepravidelnyTvarAdd, which check this flag. Were it still false, the first row would start
    // the load again, without end.
    m_vetyNacteny = true;
    m_vety.clear();
    m_tvary.clear();
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    db.NacistVety();
    sestavSouhrn();
}

void C_slovicko::VynechPrazdneRadky() {
    std::erase_if(m_vety, [](const auto& v) { return v->Veta().isEmpty(); });
    std::erase_if(m_tvary, [](const auto& t) { return t->Tvar().isEmpty(); });
    sestavSouhrn();
}

// Joins forms of one kind with "/" and kinds with ", ". Form a of kind 0 with b and c of kind 1
// gives "a, b/c". Kinds outside 0 to 3 are left out.
void C_slovicko::sestavSouhrn() {
    QString souhrn;
    for (int16_t druh = 0; druh <= 3; ++druh) {
        bool prvni = true;
        for (const auto& tvar : m_tvary) {
            if (tvar->Typ() != druh)
                continue;
            if (!prvni)
                souhrn += QStringLiteral("/");
            souhrn += tvar->Tvar();
            prvni = false;
        }
        if (!prvni)
            souhrn += QStringLiteral(", ");
    }
    if (souhrn.endsWith(QStringLiteral(", ")))
        souhrn.chop(2);
    m_souhrn = souhrn;
}

C_slovicko_veta* C_slovicko::PrikladovaVeta(int16_t Index) {
    nactiVetyPokudNejsou();
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko"), QStringLiteral("PrikladovaVeta"),
                             QString::number(Index));
    if (Index < 0 || Index >= static_cast<int>(m_vety.size()))
        return nullptr;
    // The list keeps ownership. The pointer survives further adding, but not a reload or the
    // removal of its row.
    return m_vety[static_cast<size_t>(Index)].get();
}

int16_t C_slovicko::PrikladovaVetaPocet() {
    nactiVetyPokudNejsou();
    return static_cast<int16_t>(m_vety.size());
}

// Adding loads the stored set first, so that saving afterwards keeps it.
C_slovicko_veta* C_slovicko::PrikladovaVetaAdd() {
    nactiVetyPokudNejsou();
    m_vety.push_back(std::make_unique<C_slovicko_veta>());
    return m_vety.back().get();
}

bool C_slovicko::PrikladovaVetaSave() {
    nactiVetyPokudNejsou();
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetSlovicko(this);
    return db.NepraVidelneTvarySave();
}

QString C_slovicko::NepravidelnyTvarSouhrn() {
    nactiVetyPokudNejsou();
    return m_souhrn;
}

C_slovicko_tvary* C_slovicko::NepravidelnyTvar(int16_t Index) {
    nactiVetyPokudNejsou();
    if (Index < 0 || Index >= static_cast<int>(m_tvary.size()))
        return nullptr;
    return m_tvary[static_cast<size_t>(Index)].get();
}

C_slovicko_tvary* C_slovicko::NepravidelnyTvarPodleTypu(int16_t aTyp) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovnik"), QStringLiteral("NepravidelnyTvarPodleTypu"),
                             QString());
    for (const auto& tvar : m_tvary)
        if (tvar->Typ() == aTyp)
            return tvar.get();
    return nullptr;
}

C_slovicko_tvary* C_slovicko::NepravidelnyTvarPodleTypuAStringu(int16_t aTyp, const QString& aStr) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovnik"), QStringLiteral("NepravidelnyTvarPodleTypuAStringu"),
                             QString());
    for (const auto& tvar : m_tvary)
        if (tvar->Typ() == aTyp && tvar->Tvar() == aStr)
            return tvar.get();
    // Without an exact match the first form of the kind is returned, so a result may carry another
    // text than aStr.
    return NepravidelnyTvarPodleTypu(aTyp);
}

bool C_slovicko::NepravidelnyTvarExistujeTyp(int16_t aTyp) const {
    for (const auto& tvar : m_tvary)
        if (tvar->Typ() == aTyp)
            return true;
    return false;
}

int16_t C_slovicko::NepravidelnyTvarPocet() {
    nactiVetyPokudNejsou();
    return static_cast<int16_t>(m_tvary.size());
}

C_slovicko_tvary* C_slovicko::NepravidelnyTvarAdd() {
    nactiVetyPokudNejsou();
    m_tvary.push_back(std::make_unique<C_slovicko_tvary>());
    return m_tvary.back().get();
}

bool C_slovicko::NepravidelnyTvarSave() {
    return PrikladovaVetaSave();
}
