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

#include <QCoreApplication>
#include <stdexcept>

namespace exchange {
namespace {

const QString kImportSelhal = QStringLiteral("Import neproběhl v pořádku");

void trasuj(const char* procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("ImportQZ4"), QString::fromLatin1(procedura), detail);
}

// The picture copied from the file's media folder; a copy that fails counts as a missing picture.
QString obrazek(const QString& Cesta, const QString& nazev) {
    try {
        return FileSystem().ImportImageFile(Cesta, nazev);
    } catch (const std::runtime_error& chyba) {
        trasuj("ImportImageFile", QString::fromLocal8Bit(chyba.what()));
        return QStringLiteral("<none>");
    }
}

// A user's word of the item, its forms and sentences, stored; the lesson takes it.
void ImportujSlovicko(C_skupina& skupina, const PolozkaLTX& p, const QString& nazevObrazku) {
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
    skupina.PridatSlovicko(s.ID());
}

} // namespace

bool CteckySouboru::ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) {
    const QList<PolozkaLTX> polozky = RozeberLTX(text);
    trasuj("ImportujPolozky", QString::number(polozky.size()));
    for (const PolozkaLTX& p : polozky) {
        // The picture is copied before the transaction, which then holds no file work.
        const QString nazevObrazku = p.IdSlova > 0 ? QString() : obrazek(Cesta, p.obrazek);
        const bool ulozeno = platform::db::save(Uzivatel().Databaze(), [&] {
            if (p.IdSlova > 0)
                skupina.PridatSlovicko(QString::number(p.IdSlova));
            else
                ImportujSlovicko(skupina, p, nazevObrazku);
        });
        if (!ulozeno) {
            // The words imported so far stay; the lesson shows what is stored.
            skupina.NactiSlovicka();
            platform::inform(kImportSelhal);
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

bool CteckySouboru::ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) {
    const std::optional<SouborQZ3> soubor = RozeberQZ3(text);
    if (!soubor) {
        platform::inform(kImportSelhal);
        return false;
    }
    skupina.setNazev(soubor->nazev);
    skupina.setPopis(soubor->popis);
    if (!skupina.Uloz())
        return false;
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
