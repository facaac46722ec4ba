// The lesson's fields, list cells, title picture, groups, word list and windows. The exchange file is in
// c_skupina_vymena.cpp.
#include "learning/c_skupina.h"

#include "core/c_filesystem.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_stitky.h"
#include "learning/cdb_skupiny.h"
#include "learning/okna_lekci.h"
#include "platform/database/db_failure.h"
#include "platform/numerics.h"
#include "ui/list/c_slepy_seznam.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace {

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("skupina"), QString::fromLatin1(procedura), detail);
}

// At most half of the words practised: no mark of success or failure yet.
bool malePouziti(int32_t count, int32_t countUsage) {
    // With 5 words, 2 practised gives true (2.5 >= 2) and 3 gives false; an empty lesson gives
    // true.
    return static_cast<double>(count) / 2 >= countUsage;
}

} // namespace

C_skupina::C_skupina() : C_skupina(DB_Init::Skupiny()) {}

// The storage is kept by reference and must outlive the lesson.
C_skupina::C_skupina(CDB_skupiny& uloziste) : m_uloziste(uloziste) {
    trasuj("init");
}

C_skupina::~C_skupina() = default;

int64_t C_skupina::IdCislo() const {
    return m_id.trimmed().toLongLong();
}

QString C_skupina::SeznamPolozka(int32_t Index) const {
    switch (Index) {
    case 0:
        return m_nazev;
    case 1:
        return m_popis;
    case 2:
        return QString::number(m_count);
    case 3:
        return QString::number(m_avg);
    case 4:
        return QStringLiteral("Celkem slovíček: ") + QString::number(m_count) +
               QStringLiteral(" | již použito: ") + QString::number(m_countUsage) +
               QStringLiteral(" | průměrná znalost ") + QString::number(m_avg) + QStringLiteral("%");
    case 5:
        return m_keyWords;
    default:
        return QString();
    }
}

QImage C_skupina::SeznamPolozkaObrazek(int32_t Index) const {
    if (Index == 1)
        return ZobrazObrazek();
    const C_Skiny* skin = Skiny();
    if (!skin)
        return {};
    // Little use outranks knowledge: with 10 words and 5 practised the neutral mark shows whatever
    // m_avg is; from 6 practised on, 16 percent gives Spatne and 17 gives Dobre.
    const bool nic = malePouziti(m_count, m_countUsage);
    const bool spatne = m_avg < 17;
    switch (Index) {
    case 0:
        return nic ? skin->Nic() : spatne ? skin->Spatne() : skin->Dobre();
    case 2:
        return nic ? skin->NicMask() : spatne ? skin->SpatneMask() : skin->DobreMask();
    case 3:
        return UrovenSkupiny() > 0 ? skin->UrovenSmall(UrovenSkupiny()) : QImage();
    case 4:
        return UrovenSkupiny() > 0 ? skin->UrovenSmallMask(UrovenSkupiny()) : QImage();
    default:
        return skin->Spatne();
    }
}

int16_t C_skupina::UrovenSkupiny() const {
    const int32_t p = m_prumerUroven;
    // Weights 3 to 6 give band 3, 7 to 12 band 4, 13 to 24 band 5 and 25 to 48 band 6; 49 already
    // gives 0.
    if (p <= 0 || p >= 49)
        return 0;
    if (p <= 2)
        return static_cast<int16_t>(p);
    if (p <= 6)
        return 3;
    if (p <= 12)
        return 4;
    if (p <= 24)
        return 5;
    return 6;
}

QImage C_skupina::ZobrazObrazek() const {
    trasuj("ZobrazObrazek", m_nazev);
    if (!m_obrazekNacten) {
        // NactiObrazekSkupiny takes no lesson as an argument, so the lesson has to be handed over
        // first.
        FileSystem().Skupina(*this);
        m_obrazek = FileSystem().NactiObrazekSkupiny();
        // Set whatever came back, so an empty picture is not looked for again by this object.
        m_obrazekNacten = true;
    }
    return m_obrazek;
}

bool C_skupina::ObsahujeObrazek() const {
    trasuj("ObsahujeObrazek", m_nazev);
    FileSystem().Skupina(*this);
    return FileSystem().ExistujeObrazekSkupiny();
}

void C_skupina::Nacti() {
    trasuj("Nacti", m_id);
    if (!m_id.isEmpty())
        m_uloziste.NactiSkupinu(*this);
}

bool C_skupina::Uloz() {
    trasuj("Uloz", m_id);
    return m_uloziste.Uloz(*this);
}

bool C_skupina::OdstranSkupinu() {
    trasuj("OdstranSkupinu", m_id);
    // Fetched before the save, so a first load of the groups happens outside the transaction.
    C_Stitky& stitky = Stitky();
    const QString id = m_id;
    // When nothing was stored, the lesson is as it was.
    auto vrat = [&] {
        m_odstraneno = false;
        m_id = id;
    };
    // Set before the save, so that the lesson handed to the storage already carries the flag.
    m_odstraneno = true;
    bool ulozeno = false;
    try {
        ulozeno = platform::db::save(m_uloziste.Databaze(), [&] {
            m_uloziste.Uloz(*this);
            // The id is read after Uloz, which can give the lesson a new one; vrat restores the
            // old id for the same reason.
            stitky.setSkupina(IdCislo());
            stitky.DeleteAll();
        });
    } catch (...) {
        vrat();
        throw;
    }
    if (!ulozeno)
        vrat();
    return ulozeno;
}

C_Stitky& C_skupina::Stitky() {
    trasuj("Stitky");
    // Loaded once under the id of that moment; a later change of m_id does not reach the list by
    // itself, so AddKeyWord and OdstranSkupinu set it again.
    if (!m_stitky) {
        trasuj("NactiStitky");
        m_stitky = std::make_unique<C_Stitky>();
        m_stitky->setSkupina(IdCislo());
        m_stitky->NactiStitkySkupiny();
    }
    return *m_stitky;
}

bool C_skupina::AddKeyWord(const QString& aKeyWord) {
    trasuj("AddKeyWord", aKeyWord);
    C_Stitky& stitky = Stitky();
    stitky.setSkupina(IdCislo());
    // Remembered so that a refused save can cut the list back: 3 groups become 4 and return to 3.
    const int predtim = stitky.Count();
    stitky.Insert(0, aKeyWord, 0);
    if (stitky.SaveSkupina())
        return true;
    // The name that was not stored leaves the list again, without a read that a lock may refuse.
    stitky.Zkrat(predtim);
    return false;
}

void C_skupina::NactiSlovicka() {
    trasuj("NactiSlovicka", m_id);
    // The old collection is destroyed here, so a pointer taken earlier from Slovicka() dangles
    // afterwards. Of the list figures only m_count follows the reload; m_countUsage and m_avg keep
    // their values.
    m_slovicka = std::make_unique<C_slovicko_kolekce>();
    m_slovicka->NactiSkupinu(QString::number(IdCislo()));
    m_count = m_slovicka->Count();
}

C_slovicko_kolekce& C_skupina::slovicka() {
    if (!m_slovicka)
        NactiSlovicka();
    return *m_slovicka;
}

C_slovicko* C_skupina::Item(int32_t Index) const {
    if (Index < 0) {
        trasuj("Item", QStringLiteral("CYHBA INDEXU"));
        return nullptr;
    }
    // Does not load: before NactiSlovicka even index 0 yields nullptr, unlike the private
    // slovicka().
    if (!m_slovicka || Index >= m_slovicka->Count()) {
        trasuj("Item", QStringLiteral("CYHBA - není inicializovano "));
        return nullptr;
    }
    return m_slovicka->Item(static_cast<int16_t>(Index));
}

bool C_skupina::PridatSlovicko(const QString& Slovicko) {
    trasuj("PridatSlovicko", Slovicko);
    const C_slovicko_kolekce& seznam = slovicka();
    // A word already present counts as success, without a write or a reload.
    for (int16_t i = 0; i < seznam.Count(); ++i)
        if (seznam.Item(i)->ID() == Slovicko)
            return true;
    if (!m_uloziste.PridejSlovickoDoSkupiny(*this, Slovicko))
        return false;
    NactiSlovicka();
    return true;
}

bool C_skupina::PridatSlovicka(const QStringList& Slovicka) {
    trasuj("PridatSlovicka", QString::number(Slovicka.size()));
    const bool ulozeno = platform::db::save(m_uloziste.Databaze(), [&] {
        for (const QString& s : Slovicka)
            m_uloziste.PridejSlovickoDoSkupiny(*this, s);
    });
    // Reloading waits for the save to succeed, so a refused one leaves the loaded list as it is.
    if (ulozeno)
        NactiSlovicka();
    return ulozeno;
}

bool C_skupina::OdstranSlovickoID(const QString& Index) {
    trasuj("OdstranSlovickoID", Index);
    if (!m_uloziste.OdstranSlovickoZeSkupiny(*this, Index))
        return false;
    NactiSlovicka();
    return true;
}

void C_skupina::Edituj() {
    trasuj("Edituj", m_id);
    oknaLekci().Edituj(*this);
}

void C_skupina::UpravSlovicka() {
    trasuj("UpravSlovicka", m_id);
    oknaLekci().UpravSlovicka(*this);
    const C_slovicko_kolekce& seznam = slovicka();
    m_count = seznam.Count();
    // UrovenSkupiny sorts whole numbers into bands: an average of 6.2 becomes 6, band 3.
    m_prumerUroven = static_cast<int32_t>(platform::roundHalfEven(seznam.UrovenNormalizovana()));
}

void C_skupina::PridatSlovickoForm(const QString& HledaneSlovicko) {
    trasuj("PridatSlovickoForm", HledaneSlovicko);
    oknaLekci().AddForm(*this, HledaneSlovicko);
}

void C_skupina::Tisk() {
    trasuj("Tisk", m_id);
    // slovicka() loads the words when needed, so printing needs no earlier NactiSlovicka.
    slovicka().Tisk();
}
