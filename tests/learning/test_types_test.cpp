// Test types: the list a user sees, saving a user's copy of a preset, restoring the preset, copying a type
// into another, the thoroughness levels, and the shipped presets going through the object unchanged.
#include "core/c_user.h"
#include "core/db_init.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/cdb_zkouseni.h"
#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;
using platform::db::Value;

// Runs the test types and their collection against a fixture database, with Petr logged in before
// each test and message boxes answered by a script. A collection is filled for whoever is logged
// in when it is built, so a test that changes the user logs in first and then builds a new one.
// Edits are made on an item of the collection, Uloz or PuvodniNastaveni carries them to the table
// zkouseni, and the outcome is read back by plain SQL or through a second collection. Rows with
// user 0 are presets; a user's own row names its preset in idz_puvodni and takes its place in that
// user's list.
class TestTypes : public ::testing::Test {
protected:
    void SetUp() override { fixture.logInProgramUser(kPetr); }

    platform::db::Connection& db() { return fixture.db(); }

    // Zero in both idz_puvodni and user makes the row a preset. Only the name is given, so the
    // table supplies every other column.
    int pridejPredlohu(const QString& nazev) {
        return static_cast<int>(
            db().insertRow(QStringLiteral("zkouseni"), {"idz_puvodni", "user", "nazev"}, {0, 0, nazev}));
    }
    // Counts in the table itself rather than through the list, so a second copy of the same preset
    // would show as 2 and a removed one as 0.
    int vlastniRadky(int user, int idzPuvodni) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM zkouseni WHERE user = ? AND idz_puvodni = ?"),
                    {user, idzPuvodni})
            .toInt();
    }
    static QStringList nazvy(const C_zkouseni_kolekce& kolekce) {
        QStringList n;
        for (int i = 0; i < kolekce.Count(); ++i)
            n << kolekce.Item(i)->Nazev();
        return n;
    }

    // The order of these members matters: services keeps a pointer to messages, so messages must
    // be built before it and destroyed after it.
    testsupport::FixtureDatabase fixture;
    testsupport::ScriptedMessages messages;
    platform::ScopedServices services{{.messages = &messages}};
};

TEST_F(TestTypes, TheListHoldsThePresetsAndTheUsersOwnRowsSortedByCzechName) {
    // Inserted out of order on purpose. By plain character codes "angličtina" would follow
    // "Zkouška" and "Čtení" would come last; the Czech order ignores case and puts Č right after
    // C.
    for (const char16_t* nazev : {u"Čtení", u"Cvičení", u"angličtina", u"Zkouška"})
        pridejPredlohu(QString::fromUtf16(nazev));
    const QStringList poradi{"angličtina", "Cvičení", "Čtení", "Standardní", "Zkouška"};

    C_zkouseni_kolekce petr;
    EXPECT_EQ(nazvy(petr), poradi);
    // Index 3 is "Standardní" in poradi. Four added presets and the fixture's one make five
    // entries; Petr's own row replaces its preset and adds no sixth.
    const C_zkouseni& petruv = *petr.Item(3);
    EXPECT_EQ(petruv.ID(), 2); // Petr's row in place of the preset
    EXPECT_EQ(petruv.ID_puvodni(), kPresetTest);
    EXPECT_EQ(petruv.Popis(), "Moje");
    EXPECT_FALSE(petruv.Nastaveni().OcekavanaAnglicky);
    EXPECT_EQ(petruv.Nastaveni().PrirustekSMT, 10);

    // The login must come before the new collection. Jana has no row of her own, so the same index
    // now gives the preset itself.
    Uzivatel().Login(kJana);
    C_zkouseni_kolekce jana;
    EXPECT_EQ(nazvy(jana), poradi);
    const C_zkouseni& predloha = *jana.Item(3);
    EXPECT_EQ(predloha.ID(), kPresetTest);
    EXPECT_EQ(predloha.ID_puvodni(), kPresetTest); // a preset is its own original
    EXPECT_EQ(predloha.Popis(), "");               // a Null description leaves it empty
    EXPECT_TRUE(predloha.Nastaveni().OcekavanaAnglicky);
    EXPECT_EQ(predloha.Nastaveni().PrirustekSMT, 20);
    EXPECT_FALSE(predloha.Nastaveni().VysvetleniNaKonci);
}

TEST_F(TestTypes, ItemOutsideTheListYieldsNone) {
    C_zkouseni_kolekce kolekce;
    ASSERT_EQ(kolekce.Count(), 1);
    EXPECT_NE(kolekce.Item(0), nullptr);
    EXPECT_EQ(kolekce.Item(-1), nullptr);
    EXPECT_EQ(kolekce.Item(1), nullptr);
}

TEST_F(TestTypes, TheListHasNoFixedNumberOfSlots) {
    // The number is padded to two digits, "Typ 00" to "Typ 39", so that text order equals number
    // order; unpadded, "Typ 10" would sort before "Typ 2". With "Standardní" in front, the 41
    // items end at index 40.
    for (int i = 0; i < 40; ++i)
        pridejPredlohu(QStringLiteral("Typ %1").arg(i, 2, 10, QLatin1Char('0')));
    C_zkouseni_kolekce kolekce;
    ASSERT_EQ(kolekce.Count(), 41);
    EXPECT_EQ(kolekce.Item(0)->Nazev(), "Standardní");
    EXPECT_EQ(kolekce.Item(40)->Nazev(), "Typ 39");
}

TEST_F(TestTypes, SavingTwiceLeavesOneOwnRowThatOnlyItsUserSees) {
    Uzivatel().Login(kJana);
    C_zkouseni_kolekce kolekce;
    C_zkouseni& typ = *kolekce.Item(0);
    // The apostrophe, double quotes and percent sign must come back unchanged, which fails if the
    // name is pasted into the statement without escaping.
    typ.setNazev(QStringLiteral("Tom's \"rychlé\" 100%"));
    typ.setPopis(QStringLiteral("Můj popis"));
    typ.Nastaveni().ZpusobZkouseni = 2;
    typ.Nastaveni().CasNaVzpomenuti = 180;
    typ.Nastaveni().FiltrJenJednou = true;
    typ.Uloz();
    // After the first save the object still carries the preset's id, so the second save cannot
    // reach the new own row by that id. It must still replace that row, not add another.
    typ.Nastaveni().MiraNahody = 7;
    typ.Uloz();

    EXPECT_EQ(vlastniRadky(kJana, kPresetTest), 1);
    // Petr has a copy of the same preset, and Jana's two saves must not touch it.
    EXPECT_EQ(vlastniRadky(kPetr, kPresetTest), 1);
    EXPECT_EQ(typ.ID(), kPresetTest); // saving leaves the id of the row it was loaded from

    C_zkouseni_kolekce znovu;
    ASSERT_EQ(znovu.Count(), 1);
    const C_zkouseni& ulozeny = *znovu.Item(0);
    EXPECT_NE(ulozeny.ID(), kPresetTest);
    EXPECT_EQ(ulozeny.ID_puvodni(), kPresetTest);
    EXPECT_EQ(ulozeny.Nazev(), typ.Nazev());
    EXPECT_EQ(ulozeny.Popis(), typ.Popis());
    EXPECT_EQ(ulozeny.Nastaveni(), typ.Nastaveni());

    Uzivatel().Login(kPetr);
    C_zkouseni_kolekce petr;
    EXPECT_EQ(petr.Item(0)->Popis(), "Moje");
}

TEST_F(TestTypes, RestoringShowsThePresetAgain) {
    C_zkouseni_kolekce kolekce;
    C_zkouseni& typ = *kolekce.Item(0);
    // Changed in memory only, without Uloz, to show what restoring does with an unsaved value.
    typ.Nastaveni().VysvetleniNaKonci = true;
    typ.PuvodniNastaveni();

    // Restoring deletes the own row and also reloads this very object, whose id goes from 2 to
    // that of the preset.
    EXPECT_EQ(vlastniRadky(kPetr, kPresetTest), 0);
    EXPECT_EQ(typ.ID(), kPresetTest);
    EXPECT_EQ(typ.ID_puvodni(), kPresetTest);
    EXPECT_EQ(typ.Nazev(), "Standardní");
    EXPECT_EQ(typ.Popis(), "Moje"); // the preset's Null description leaves the text as it was
    // Starts from the struct's defaults and sets only what differs. As whole structs are compared,
    // every other setting of the restored type must equal its default.
    NastaveniZkouseni predloha;
    predloha.OcekavanaAnglicky = true;
    predloha.PrirustekSMT = 20;
    predloha.VysvetleniNaKonci = true; // not stored, so not restored
    EXPECT_EQ(typ.Nastaveni(), predloha);

    C_zkouseni_kolekce znovu;
    EXPECT_EQ(znovu.Item(0)->ID(), kPresetTest);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TestTypes, RestoringATypeWhosePresetIsGoneKeepsTheUsersRow) {
    // Removes every preset but leaves Petr's row 2, which still loads as item 0 though its
    // original no longer exists.
    db().execute(QStringLiteral("DELETE FROM zkouseni WHERE user = 0"));
    // The answer has to be queued before PuvodniNastaveni is called, because the message box opens
    // inside that call.
    messages.answer(platform::MsgAnswer::Ok);
    C_zkouseni_kolekce kolekce;
    C_zkouseni& typ = *kolekce.Item(0);
    typ.PuvodniNastaveni();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "chyba při načítání původního zkoušení");
    EXPECT_EQ(messages.shown()[0].buttons, platform::MsgButtons::Ok);
    // With the preset gone, deleting the own row too would leave the type in neither form, so a
    // failed restore must change neither the table nor the object.
    EXPECT_EQ(vlastniRadky(kPetr, kPresetTest), 1);
    EXPECT_EQ(typ.ID(), 2);
    EXPECT_EQ(typ.Nastaveni().PrirustekSMT, 10);
}

TEST_F(TestTypes, AFailedSaveLeavesTheOldRow) {
    // RAISE(ABORT) undoes only the failing insert. If a save deletes the old row in an earlier
    // statement, that row survives only when the whole save is one transaction that gets rolled
    // back.
    db().executeScript(QStringLiteral("CREATE TRIGGER selhani BEFORE INSERT ON zkouseni "
                                      "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    C_zkouseni_kolekce kolekce;
    C_zkouseni& typ = *kolekce.Item(0);
    typ.Nastaveni().PrirustekSMT = 40;
    EXPECT_THROW(typ.Uloz(), platform::db::DbError);
    // The column stm holds what the object calls PrirustekSMT. 10 is Petr's stored value, 40 the
    // one whose save failed.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT stm FROM zkouseni WHERE user = ? AND idz_puvodni = ?"),
                          {kPetr, kPresetTest}),
              Value(10));
}

TEST_F(TestTypes, CopyingTakesIdNameAndAllSettingsButNotTheOriginalOrDescription) {
    C_zkouseni zdroj;
    zdroj.setID(7);
    zdroj.setID_puvodni(3);
    zdroj.setNazev(QStringLiteral("Zdroj"));
    zdroj.setPopis(QStringLiteral("Popis zdroje"));
    NastaveniZkouseni& n = zdroj.Nastaveni();
    // The flags are all true and the nine numbers below all differ, so two numbers swapped in the
    // copy, or a skipped flag that is false by default, would break the comparison.
    n.OcekavanaAnglicky = n.PouzivatSebeHodnoceni = n.KontrolovatPreklepy = n.HadatZnovu = true;
    n.VysvetleniNaZacatku = n.VysvetleniNaKonci = n.ObrazekNaZacatku = n.ObrazekNaKonci = true;
    n.ZvukNaZacatku = n.ZvukNaKonci = n.ZobrazPrvni = true;
    n.ZkousetNepravidelnyTvarNormal = n.ZkousetNepravidelnyTvarMin = true;
    n.ZkousetNepravidelnyTvarPricesti = n.ZkousetNepravidelnyTvarMnozne = true;
    n.FiltrObrazek = n.FiltrZvuk = n.FiltrVysvetleni = n.FiltrNepravidelne = n.FiltrCesky = true;
    n.FiltrJenJednou = n.NapovedaZdarma = n.NapovedaPrvniAutomaticky = true;
    // Too large for 16 bits: narrowed on the way, 100000 would arrive as -31072.
    n.ZpusobZkouseni = 100000;
    n.CasNaVzpomenuti = 1;
    n.CasNaPismenko = 2;
    n.MiraNahody = 3;
    n.PrirustekSMT = 4;
    n.PrirustekMTM = 5;
    n.PrirustekLTM = 6;
    n.PotlacOpakovani = 8;
    n.ZvyhodneniSlovicek = 9;

    C_zkouseni cil;
    // The target gets its own original and description first; otherwise a value left alone could
    // not be told from one that was never set.
    cil.setID_puvodni(11);
    cil.setPopis(QStringLiteral("Popis cíle"));
    cil.NastavZkouseniPodle(zdroj);
    EXPECT_EQ(cil.ID(), 7);
    EXPECT_EQ(cil.Nazev(), "Zdroj");
    EXPECT_EQ(cil.Nastaveni(), zdroj.Nastaveni());
    EXPECT_EQ(cil.ID_puvodni(), 11);
    EXPECT_EQ(cil.Popis(), "Popis cíle");
}

TEST(Dukladnost, ALevelIsKnownByItsShortTermIncrementAlone) {
    const struct {
        int uroven;
        const char16_t* nazev;
        int16_t smt, mtm, ltm;
    } urovne[] = {{0, u"rychlé", 40, 60, 96}, {1, u"normální", 20, 30, 48}, {2, u"důkladné", 10, 15, 24}};
    for (const auto& u : urovne) {
        NastaveniZkouseni n;
        Dukladnost::Nastav(n, u.uroven);
        EXPECT_EQ(n.PrirustekSMT, u.smt);
        EXPECT_EQ(n.PrirustekMTM, u.mtm);
        EXPECT_EQ(n.PrirustekLTM, u.ltm);
        EXPECT_EQ(Dukladnost::Nazev(u.uroven), QString::fromUtf16(u.nazev));
        // Spoils the middle increment to prove that Uroven looks at PrirustekSMT alone.
        n.PrirustekMTM = 1;
        EXPECT_EQ(Dukladnost::Uroven(n), u.uroven);
    }
    NastaveniZkouseni jina;
    // 30 lies between the levels with 20 and 40; it is not rounded to either but counts as no
    // level.
    jina.PrirustekSMT = 30;
    EXPECT_EQ(Dukladnost::Uroven(jina), Dukladnost::kZadna);
    EXPECT_THROW(Dukladnost::Nastav(jina, 3), std::out_of_range);
}

// The presets the program ships: each loads into the object and is saved back column for column.
TEST_F(TestTypes, TheShippedPresetsGoThroughTheObjectUnchanged) {
    QFile soubor(QStringLiteral(TARVENIX_SOURCE_DIR "/data/test_types.tsv"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&soubor);
    // The header line supplies the column names, used both for the inserts and for the comparison
    // at the end.
    const QStringList sloupce = in.readLine().split(u'\t');
    ASSERT_EQ(sloupce.size(), 33); // name, description and the 31 stored settings
    // Petr's own row goes as well, so the list holds the shipped presets and nothing else.
    db().execute(QStringLiteral("DELETE FROM zkouseni"));
    QStringList nazvyPredloh;
    while (!in.atEnd()) {
        const QStringList pole = in.readLine().split(u'\t');
        ASSERT_EQ(pole.size(), sloupce.size());
        platform::db::Params hodnoty{0, 0, pole[0], pole[1]};
        for (int i = 2; i < pole.size(); ++i)
            hodnoty.push_back(pole[i].toInt());
        db().insertRow(QStringLiteral("zkouseni"), QStringList{"idz_puvodni", "user"} + sloupce, hodnoty);
        nazvyPredloh << pole[0];
    }
    // std::sort needs a strict "less than", hence the < 0 on the three-way result.
    std::sort(nazvyPredloh.begin(), nazvyPredloh.end(),
              [](const QString& a, const QString& b) { return platform::db::czechCompare(a, b) < 0; });

    C_zkouseni_kolekce kolekce;
    EXPECT_EQ(nazvy(kolekce), nazvyPredloh);
    // All items are saved before any is compared. Saving leaves each item's id at its preset's, so
    // that id finds both the preset and the copy below.
    for (int i = 0; i < kolekce.Count(); ++i)
        kolekce.Item(i)->Uloz();
    for (int i = 0; i < kolekce.Count(); ++i) {
        const int idz = kolekce.Item(i)->ID();
        platform::db::Cursor predloha =
            db().query(QStringLiteral("SELECT * FROM zkouseni WHERE idz = ?"), {idz});
        platform::db::Cursor kopie = db().query(
            QStringLiteral("SELECT * FROM zkouseni WHERE user = ? AND idz_puvodni = ?"), {kPetr, idz});
        ASSERT_FALSE(kopie.eof());
        // Only the file's columns are compared; idz, user and idz_puvodni differ between a preset
        // and its copy by design.
        for (const QString& sloupec : sloupce)
            EXPECT_EQ(kopie.field(sloupec), predloha.field(sloupec)) << sloupec.toStdString();
    }
}

} // namespace
