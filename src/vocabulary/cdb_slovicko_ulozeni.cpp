// Saving a word as the user's own row with its note, and reading and replacing the user's sentence and
// form sets. Each save is one transaction.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/slova_popisu.h"
#include "platform/database/connection.h"
#include "platform/database/db_failure.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/sluzba_medii.h"

namespace {

using platform::db::Value;

void stopa(const char* objekt, const char* procedura) {
    Main_hlavni::ZapisDoLogu(QString::fromLatin1(objekt), QString::fromLatin1(procedura), QString());
}

bool jeSoubor(const QString& nazev) {
    return !nazev.isEmpty() && nazev != QStringLiteral("<none>");
}

// Updates the user's note and inserts one when no row was changed. It opens no transaction of its
// own: Uloz and SaveNote call it inside theirs, so the two steps take effect together.
void ulozPoznamku(platform::db::Connection& db, int16_t u, int64_t idw, const C_slovicko& s) {
    stopa("db_slovicko", "SaveNote");
    const int zmeneno =
        db.execute(QStringLiteral("UPDATE poznamky SET note = ?, ico = ? WHERE idw = ? AND user = ?"),
                   {s.Poznamka(), s.PoznamkaIco(), Value(static_cast<long long>(idw)), u});
    if (zmeneno == 0)
        db.insertRow(QStringLiteral("poznamky"), {"idw", "user", "note", "ico"},
                     {Value(static_cast<long long>(idw)), u, s.Poznamka(), s.PoznamkaIco()});
}

} // namespace

// Stores the word as a row of the current user. A word with an id has the user's earlier row
// deleted and written anew; id 0 means a new word, which is given an id first. The shipped row,
// under user 0, is not touched.
bool CDB_Slovicko::Uloz() {
    stopa("db_slovicko", "Uloz");
    C_slovicko& s = slovicko();
    platform::db::Connection& d = db();
    const int16_t uzivatel = u();
    // Worked on as a copy, so the word does not carry a new id before the transaction has
    // succeeded.
    int64_t id = s.ID().toLongLong();
    const bool ulozeno = platform::db::save(d, [&] {
        if (id != 0) {
            d.execute(QStringLiteral("DELETE FROM slovnik WHERE user = ? AND idw_puvodni = ?"),
                      {uzivatel, Value(static_cast<long long>(id))});
        } else {
            // Taken inside the transaction, so two instances cannot give out the same id.
            const Value nejvyssi = d.scalar(QStringLiteral("SELECT MAX(idw) FROM slovnik WHERE user > 0"));
            const int64_t m = nejvyssi.isNull() ? 0 : nejvyssi.toInt64();
            // Users' rows for shipped words keep the shipped id, so the maximum may lie below the
            // users' range; numbering then starts at kPrvniUzivatelske. If the highest id is
            // already 4 above that start, the new one is 5 above it.
            id = m < C_slovicko::kPrvniUzivatelske ? C_slovicko::kPrvniUzivatelske : m + 1;
        }
        stopa("db_slovicko", "NamapujDoDB");
        const bool obrazek = jeSoubor(s.ObrazekStr()) && Media().ObsahujeObrazek(s.ObrazekStr());
        const bool zvuk = jeSoubor(s.ZvukStr()) && Media().ObsahujeZvuk(s.ZvukStr());
        // Both id columns get the same id. The next save finds the row to delete by idw_puvodni,
        // and the per-level summary uses that column to let the user's row stand in for the
        // shipped one.
        d.insertRow(QStringLiteral("slovnik"),
                    {"slovo", "popis", "vysvetleni", "vyslovnost", "obrazek", "zvuk", "user", "idw_puvodni",
                     "idw", "uroven", "druh", "nepravidelne", "anglictina", "forma", "obsahujeobrazek",
                     "obsahujezvuk"},
                    {s.Anglicky(), s.Cesky(), s.Vysvetleni(), s.Vyslovnost(), s.ObrazekStr(), s.ZvukStr(),
                     uzivatel, Value(static_cast<long long>(id)), Value(static_cast<long long>(id)),
                     s.Uroven(), s.SlovniDruh(), Value::boolean(s.Nepravidelne()), s.Anglictina(), s.Forma(),
                     Value::boolean(obrazek), Value::boolean(zvuk)});
        // Part of the same transaction as the row, so the words of the description and the
        // description itself change together.
        core::zapisSlovaPopisu(d, Value(static_cast<long long>(id)), uzivatel, s.Cesky());
        ulozPoznamku(d, uzivatel, id, s);
    });
    // After a failed save a new word still has id 0, so another attempt takes a fresh id.
    if (ulozeno)
        s.SetID(QString::number(id));
    return ulozeno;
}

// Stores the note alone, under the id the word has now; a new word needs Uloz first, which gives
// it one.
bool CDB_Slovicko::SaveNote() {
    C_slovicko& s = slovicko();
    return platform::db::save(db(), [&] { ulozPoznamku(db(), u(), s.ID().toLongLong(), s); });
}

// Only appends to the word's lists, so it relies on NactiVety having cleared them and set the
// loaded flag. Called directly on a word not yet loaded, the first Add would start a full load of
// its own and the rows would come twice.
void CDB_Slovicko::NacistVety() {
    stopa("DB_slovicko", "NacistVety");
    C_slovicko& s = slovicko();
    platform::db::Connection& d = db();
    const Value idw(static_cast<long long>(s.ID().toLongLong()));
    const int16_t uzivatel = u();
    // The user's own set of each kind replaces the shipped set as a whole. ?1 is the word, ?2 the user.
    // An emptied set is kept as one row of empty text, which is not shown.
    auto sada = [](const char* tabulka, const char* text) {
        // If a word has three shipped sentences and the user has stored one, that one alone is
        // returned. The EXISTS test does not look at the text, so a lone empty row still selects
        // the user's set, and the last condition then drops it: the result is no rows. Table and
        // column names cannot be bound as parameters, hence the text substitution.
        return QStringLiteral(
                   "WHERE idw = ?1 AND user = CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE idw = ?1 AND "
                   "user = ?2) THEN ?2 ELSE 0 END AND %2 <> ''")
            .arg(QLatin1String(tabulka), QLatin1String(text));
    };
    for (platform::db::Cursor r = d.query(
             QStringLiteral("SELECT id, veta, preklad FROM vety %1 ORDER BY id").arg(sada("vety", "veta")),
             {idw, uzivatel});
         !r.eof(); r.moveNext()) {
        C_slovicko_veta* v = s.PrikladovaVetaAdd();
        v->SetID(static_cast<int32_t>(r.field(0).toInt64()));
        v->SetVeta(r.field(1).toString());
        v->SetPreklad(r.field(2).toString());
    }
    // Ordered by kind and then id, so NepravidelnyTvarPodleTypu, which takes the first match,
    // finds the earliest stored form of a kind.
    for (platform::db::Cursor r = d.query(
             QStringLiteral("SELECT id, tvar, typ, vyslovnost, zvuk, popis FROM ntvary %1 ORDER BY typ, id")
                 .arg(sada("ntvary", "tvar")),
             {idw, uzivatel});
         !r.eof(); r.moveNext()) {
        C_slovicko_tvary* t = s.NepravidelnyTvarAdd();
        t->SetID(static_cast<int32_t>(r.field(0).toInt64()));
        t->SetTvar(r.field(1).toString());
        t->SetTyp(static_cast<int16_t>(r.field(2).toInt()));
        t->SetVyslovnost(r.field(3).toString());
        t->SetZvuk(r.field(4).toString());
        if (!r.field(5).isNull())
            t->SetPopis(r.field(5).toString());
    }
}

// Replaces both of the user's sets, whichever list was changed. Saving a word that still shows the
// shipped sentences and forms therefore writes them as the user's own copy, which is read in their
// place from then on.
bool CDB_Slovicko::NepraVidelneTvarySave() {
    stopa("DB_slovicko", "NepravidelneTvarySave");
    C_slovicko& s = slovicko();
    platform::db::Connection& d = db();
    const Value idw(static_cast<long long>(s.ID().toLongLong()));
    const int16_t uzivatel = u();
    // Counting loads the stored sets first, so a word not yet loaded keeps them.
    const int16_t vet = s.PrikladovaVetaPocet();
    const int16_t tvaru = s.NepravidelnyTvarPocet();
    // A set the user has emptied stays the user's own as one row of empty text, so the shipped set does
    // not come back in its place.
    return platform::db::save(d, [&] {
        // Removes the user's rows alone. The lists are already in memory at this point, so the
        // rows can be written again from them.
        d.execute(QStringLiteral("DELETE FROM vety WHERE idw = ? AND user = ?"), {idw, uzivatel});
        bool zadnaVeta = true;
        for (int16_t i = 0; i < vet; ++i) {
            const C_slovicko_veta* v = s.PrikladovaVeta(i);
            // An empty text marks an emptied set, so blank rows are not stored: of three sentences
            // with one blank, two are written; if all are blank, the single marker row below is.
            if (v->Veta().isEmpty())
                continue;
            d.insertRow(QStringLiteral("vety"), {"idw", "veta", "preklad", "user"},
                        {idw, v->Veta(), v->Preklad(), uzivatel});
            zadnaVeta = false;
        }
        if (zadnaVeta)
            d.insertRow(QStringLiteral("vety"), {"idw", "veta", "preklad", "user"},
                        {idw, QString(), QString(), uzivatel});
        d.execute(QStringLiteral("DELETE FROM ntvary WHERE idw = ? AND user = ?"), {idw, uzivatel});
        bool zadnyTvar = true;
        for (int16_t i = 0; i < tvaru; ++i) {
            const C_slovicko_tvary* t = s.NepravidelnyTvar(i);
            if (t->Tvar().isEmpty())
                continue;
            // No id is given here, so the objects in memory keep the ids they were loaded with,
            // not those of the new rows.
            d.insertRow(QStringLiteral("ntvary"),
                        {"idw", "tvar", "typ", "vyslovnost", "zvuk", "popis", "user"},
                        {idw, t->Tvar(), t->Typ(), t->Vyslovnost(), t->Zvuk(), t->Popis(), uzivatel});
            zadnyTvar = false;
        }
        if (zadnyTvar)
            d.insertRow(QStringLiteral("ntvary"),
                        {"idw", "tvar", "typ", "vyslovnost", "zvuk", "popis", "user"},
                        {idw, QString(), 0, QString(), QStringLiteral("<none>"), QString(), uzivatel});
    });
}
