#include "exchange/ctecky_souboru.h"

#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "exchange/lekce_ltx.h"
#include "exchange/lekce_qz3.h"
#include "learning/c_skupina.h"
#include "platform/database/db_failure.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_veta.h"

#include <functional>
#include <optional>

namespace exchange {
namespace {

void trasuj(const char* procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ImportQZ4"), QString::fromLatin1(procedura), detail);
}

// The import's one box when nothing was stored, naming the cause, which the trace keeps too.
void neprobehl(const char* procedura, const QString& pricina) {
    trasuj(procedura, pricina);
    platform::inform(
        QStringLiteral("Import neproběhl v pořádku: %1. Nic se neuložilo, import můžete zopakovat.")
            .arg(pricina));
}

// Refuses a file of more words than a lesson can hold, before anything is stored.
bool prilisMnoho(const QString& Cesta, qsizetype slov) {
    if (slov <= kNejviceSlovLekce)
        return false;
    trasuj("prilisMnoho", QString::number(slov));
    odmitniSouborLekce(Cesta, Odmitnuti::PrilisMnohoSlov);
    return true;
}

// Stores the lesson's part of an import as one save. A full disk, a lock or a folder that cannot be
// written is told in the import's own message, the one box the user gets; false then.
bool ulozImport(const std::function<void()>& ulozeni) {
    const std::optional<platform::db::DbFault> chyba = platform::db::saveNaming(Uzivatel().Databaze(), ulozeni);
    if (!chyba)
        return true;
    neprobehl("ulozImport", platform::db::causeOf(*chyba));
    return false;
}

// A user's word of the item with its forms and sentences, stored; its new id.
QString ImportujSlovicko(const PolozkaLTX& p, const QString& nazevObrazku) {
    C_slovicko s;
    s.SetID(QStringLiteral("0"));
    s.SetAnglicky(p.slovo);
    s.SetCesky(p.popis);
    s.SetVysvetleni(p.vysvetleni);
    s.SetVyslovnost(p.vyslovnost);
    s.SetObrazekStr(nazevObrazku);
    s.SetZvukStr(p.zvuk);
    s.SetSlovniDruh(p.slovniDruh);
    s.SetUroven(p.uroven);
    s.SetAnglictina(p.anglictina);
    s.SetForma(p.forma);
    s.Uloz();
    for (const TvarLTX& t : p.tvary) {
        C_slovicko_tvary* tvar = s.NepravidelnyTvarAdd();
        tvar->SetID(0);
        tvar->SetTvar(t.tvar);
        tvar->SetTyp(t.typ);
        tvar->SetVyslovnost(t.vyslovnost);
        tvar->SetZvuk(t.zvuk);
        tvar->SetPopis(t.popis);
    }
    for (const VetaLTX& v : p.vety) {
        C_slovicko_veta* veta = s.PrikladovaVetaAdd();
        veta->SetID(0);
        veta->SetVeta(v.veta);
        veta->SetPreklad(v.preklad);
    }
    // Stores the word's forms and sentences together.
    s.NepravidelnyTvarSave();
    return s.ID();
}

} // namespace

bool CteckySouboru::ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) {
    if (UseknutyLTX(text)) {
        trasuj("ImportujPolozky", QStringLiteral("useknuty"));
        odmitniSouborLekce(Cesta, Odmitnuti::Useknuty);
        return false;
    }
    const QList<PolozkaLTX> polozky = RozeberLTX(text);
    trasuj("ImportujPolozky", QString::number(polozky.size()));
    if (prilisMnoho(Cesta, polozky.size()))
        return false;
    // The pictures are copied first, so the transaction holds no file work. Those this import made go again
    // unless the lesson is stored; a kill before that leaves them only as unused files. A picture that is
    // there but cannot be copied ends the import before anything is stored.
    DovozMedii dovoz;
    QStringList obrazky;
    try {
        for (const PolozkaLTX& p : polozky)
            obrazky << (p.IdSlova > 0 ? QString() : FileSystem().ImportImageFile(Cesta, p.obrazek, dovoz));
    } catch (const ChybaKopieMedia& chyba) {
        neprobehl("ImportImageFile", chyba.Pricina());
        return false;
    }
    // One save: a failure or a kill leaves no part of the lesson.
    const QString id = skupina.ID();
    const bool ulozeno = ulozImport([&] {
        skupina.Uloz();
        QStringList slova;
        for (qsizetype i = 0; i < polozky.size(); ++i) {
            const PolozkaLTX& p = polozky[i];
            slova << (p.IdSlova > 0 ? QString::number(p.IdSlova) : ImportujSlovicko(p, obrazky[i]));
        }
        skupina.PridatSlovicka(slova);
    });
    if (ulozeno)
        dovoz.Ponech();
    else
        skupina.setID(id);
    return ulozeno;
}

bool CteckySouboru::ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) {
    const std::optional<SouborQZ3> soubor = RozeberQZ3(text);
    if (!soubor) {
        // Neither format's header: a text of some other kind, chosen by mistake.
        odmitniSouborLekce(Cesta, Odmitnuti::NeniLekce);
        return false;
    }
    if (prilisMnoho(Cesta, soubor->radky.size()))
        return false;
    skupina.setNazev(skupina.NazevImportu(soubor->nazev));
    skupina.setPopis(soubor->popis);
    const QString id = skupina.ID();
    if (!ulozImport([&] { skupina.Uloz(); })) {
        skupina.setID(id);
        return false;
    }
    for (const RadekQZ3& r : soubor->radky)
        skupina.AddWordQZ3(r.anglicky, r.cesky, r.vysvetleni, r.zvuk, r.obrazek, r.vyslovnost);
    skupina.SpusteniImportu(Cesta);
    return true;
}

void NainstalujCteckyLekci() {
    static CteckySouboru ctecky;
    nastavCteckyLekci(&ctecky);
}

} // namespace exchange
