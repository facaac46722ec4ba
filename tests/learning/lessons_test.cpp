// Lessons: new ids, saving a user's row, adding and removing words, deleting a lesson with its groups, a
// save that fails in its middle, the list cells and marks, the level band, bad indices and the windows.
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "learning/cdb_skupiny.h"
#include "lesson_fakes.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"
#include "support/built_skin.h"
#include "support/fixture_database.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;
using platform::db::Value;

// Exercises single lessons against a fixture database that is new for each test, with Petr logged
// in. The tests change a lesson through C_skupina or the storage behind it, then check the result
// by direct SQL or by reading the lesson again into a new object, so a change held only in memory
// is noticed. The small helpers give the views they compare: a user's membership row, the number
// of a user's rows for a lesson, and the ids in the list. Switching the login shows that one
// user's changes stay out of another's view.
class Lessons : public ::testing::Test {
protected:
    void SetUp() override { fixture.logInProgramUser(kPetr); }

    platform::db::Connection& db() { return fixture.db(); }

    // A lesson read by its id, as the user sees it.
    std::unique_ptr<C_skupina> lekce(int64_t id) {
        // The id has to be set before Nacti, which looks the lesson up by it. Without a matching
        // row the object comes back with its id and an empty name.
        auto s = std::make_unique<C_skupina>();
        s->setID(QString::number(id));
        s->Nacti();
        return s;
    }
    static QStringList slova(const C_skupina& s) {
        QStringList n;
        for (int i = 0; i < s.Slovicka()->Count(); ++i)
            n << s.Item(i)->Anglicky();
        // Sorted so that the expected lists do not depend on the order in which words are loaded
        // or added.
        n.sort();
        return n;
    }
    // The user's membership row of a word: "none", "added" or "removed".
    QString clenstvi(int lekce, int slovo, int user = kPetr) {
        // Looks at the given user's row alone, not at the shipped one. "none" therefore fits both
        // a shipped word the user left as it was and a word that is no member at all.
        const Value v = db().scalar(
            QStringLiteral("SELECT odebrat FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND user = ?"),
            {lekce, slovo, user});
        return v.isNull()   ? QStringLiteral("none")
               : v.toBool() ? QStringLiteral("removed")
                            : QStringLiteral("added");
    }
    // Counts deleted rows too, since odstraneno is not tested, and goes by link_puvodni, so a row
    // with another link would be included.
    int radkyLekce(int user, int64_t link) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ? AND link_puvodni = ?"),
                    {user, Value(static_cast<long long>(link))})
            .toInt();
    }
    QStringList viditelne() {
        C_skupina_kolekce k;
        k.NactiVse();
        QStringList n;
        for (int i = 0; i < k.Count(); ++i)
            n << k.Item(i)->ID();
        return n;
    }

    // The services hold a pointer to hodiny, so the clock must be declared before them: members
    // are destroyed in reverse order and the clock then outlives its user.
    testsupport::FixtureDatabase fixture;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::ScopedServices services{{.clock = &hodiny}};
};

TEST_F(Lessons, NewLessonsTakeIdsFrom2050000000UniqueAcrossUsers) {
    C_skupina dalsi;
    dalsi.setNazev(QStringLiteral("Další"));
    dalsi.Uloz();
    EXPECT_EQ(dalsi.ID(), "2050000001"); // after Petr's own lesson

    // Clears the own rows of all users, Petr's lesson included, so the numbering starts again at
    // 2050000000. Jana takes that id and Petr, though he has no lesson left, gets the next one:
    // the highest id of any user counts.
    db().execute(QStringLiteral("DELETE FROM clanky WHERE user > 0"));
    Uzivatel().Login(kJana);
    C_skupina prvni;
    prvni.setNazev(QStringLiteral("První"));
    prvni.Uloz();
    EXPECT_EQ(prvni.ID(), "2050000000");
    Uzivatel().Login(kPetr);
    C_skupina druha;
    // Saved without a name on purpose; a new lesson needs none to get its id and row.
    druha.Uloz();
    EXPECT_EQ(druha.ID(), "2050000001");
    EXPECT_EQ(radkyLekce(kJana, 2050000000), 1);
    EXPECT_EQ(radkyLekce(kPetr, 2050000001), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE link <> link_puvodni")).toInt(),
              0);
}

TEST_F(Lessons, SavingAShippedLessonTwiceLeavesOneOwnRowAndTheShippedRowAlone) {
    Uzivatel().Login(kJana);
    auto zvirata = lekce(kAnimals);
    EXPECT_EQ(zvirata->Nazev(), "Zvířata");
    zvirata->setNazev(QStringLiteral("Tom's \"zvířata\" 100%"));
    zvirata->setKeyWords(QStringLiteral("a'b"));
    zvirata->Uloz();
    // The second save changes the description alone. It must find the row made by the first save,
    // and the name and key words set earlier must still be there when the lesson is read again.
    zvirata->setPopis(QStringLiteral("Nový popis"));
    zvirata->Uloz();

    EXPECT_EQ(zvirata->ID(), QString::number(kAnimals));
    EXPECT_EQ(radkyLekce(kJana, kAnimals), 1);
    EXPECT_EQ(radkyLekce(0, kAnimals), 1);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT titulek FROM clanky WHERE user = 0 AND link = ?"), {kAnimals}),
        Value(QStringLiteral("Zvířata")));
    auto znovu = lekce(kAnimals);
    EXPECT_EQ(znovu->Nazev(), "Tom's \"zvířata\" 100%");
    EXPECT_EQ(znovu->Popis(), "Nový popis");
    EXPECT_EQ(znovu->KeyWords(), "a'b");
    Uzivatel().Login(kPetr);
    // Petr has his own row for the same lesson, which Jana's saves must not touch.
    EXPECT_EQ(lekce(kAnimals)->Nazev(), "Moje zvířata");
}

TEST_F(Lessons, ReadingALessonThatDoesNotExistLeavesItAsItWas) {
    auto nic = lekce(999);
    // The failed read neither throws nor clears the id that was asked for.
    EXPECT_EQ(nic->Nazev(), "");
    EXPECT_EQ(nic->ID(), "999");
    EXPECT_EQ(lekce(kFood)->Nazev(), "Jídlo");
    EXPECT_EQ(lekce(kPetrsLesson)->Popis(), "Úvod: Moje lekce");
}

// Each membership change from each state of the user's row; the shipped row decides what "back" means.
TEST_F(Lessons, AddingAndRemovingWordsChangeOnlyWhatTheyMust) {
    struct Pripad {
        const char* nazev;
        int lekce;
        int slovo;
        bool pridat;
        const char* pred;
        const char* po;
    };
    // The cases run in order on one database and build on each other: the dog goes from none to
    // removed and back to none, the house from added to none. Moving or dropping a case breaks the
    // starting state of later ones. A word shipped with the lesson needs a "removed" row to be
    // hidden, and deleting that row brings it back; a word the user added just loses its row.
    const Pripad pripady[] = {
        {"removing a shipped word", kAnimals, kDog, false, "none", "removed"},
        {"adding it back", kAnimals, kDog, true, "removed", "none"},
        {"adding a shipped member", kAnimals, kCat, true, "none", "none"},
        {"adding a word the user added", kAnimals, kHouse, true, "added", "added"},
        {"removing a word the user added", kAnimals, kHouse, false, "added", "none"},
        {"removing a word that is no member", kAnimals, kHouse, false, "none", "none"},
        {"adding a new word", kAnimals, kGo, true, "none", "added"},
        {"removing a removed word", kAnimals, kHorse, false, "removed", "removed"},
        {"adding a word that does not exist", kAnimals, 4242, true, "none", "none"},
        {"adding another user's word", kFood, kPetrsDog, true, "none", "added"},
    };
    CDB_skupiny& uloziste = DB_Init::Skupiny();
    for (const Pripad& p : pripady) {
        // Checks the starting state first, so a broken chain of cases shows up here and not as a
        // wrong result of the change.
        EXPECT_EQ(clenstvi(p.lekce, p.slovo), QString::fromLatin1(p.pred)) << p.nazev;
        // The lesson is not read: the storage methods get by with an object that has just its id.
        C_skupina s;
        s.setID(QString::number(p.lekce));
        if (p.pridat)
            uloziste.PridejSlovickoDoSkupiny(s, QString::number(p.slovo));
        else
            uloziste.OdstranSlovickoZeSkupiny(s, QString::number(p.slovo));
        EXPECT_EQ(clenstvi(p.lekce, p.slovo), QString::fromLatin1(p.po)) << p.nazev;
    }
    Uzivatel().Login(kJana);
    C_skupina jidlo;
    jidlo.setID(QString::number(kFood));
    // The call does not throw for a word the user cannot have; it leaves no row. The same storage
    // object served Petr before, so the result depends on the login at the time of the call.
    uloziste.PridejSlovickoDoSkupiny(jidlo, QString::number(kPetrsDog)); // Petr's word is not Jana's
    EXPECT_EQ(clenstvi(kFood, kPetrsDog, kJana), "none");
}

TEST_F(Lessons, TheLessonsWordListFollowsItsChanges) {
    auto zvirata = lekce(kAnimals);
    zvirata->NactiSlovicka();
    EXPECT_EQ(slova(*zvirata), (QStringList{"cat", "dog", "house"}));
    EXPECT_EQ(zvirata->Count(), 3);

    // Each change has to reach both the loaded list and the database, so both are checked after
    // every step.
    zvirata->OdstranSlovickoID(QString::number(kDog));
    EXPECT_EQ(slova(*zvirata), (QStringList{"cat", "house"}));
    EXPECT_EQ(clenstvi(kAnimals, kDog), "removed");
    zvirata->PridatSlovicko(QString::number(kDog));
    EXPECT_EQ(slova(*zvirata), (QStringList{"cat", "dog", "house"}));
    EXPECT_EQ(clenstvi(kAnimals, kDog), "none");

    // A word the list holds changes nothing in the database.
    const int radky = db().scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_spojeni")).toInt();
    // The house is already in the loaded list, so no second membership row may appear.
    zvirata->PridatSlovicko(QString::number(kHouse));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_spojeni")).toInt(), radky);
    EXPECT_EQ(clenstvi(kAnimals, kHouse), "added");

    // Adding loads the list first when nobody has.
    auto jidlo = lekce(kFood);
    // NactiSlovicka was not called here. If the word were added to an unloaded list, "sugar" and
    // "tea" would be missing from the result.
    jidlo->PridatSlovicko(QString::number(kGo));
    EXPECT_EQ(slova(*jidlo), (QStringList{"go", "sugar", "tea"}));
}

TEST_F(Lessons, ADeletedLessonLeavesItsUsersListAndGroupsOnly) {
    // Gives Jana a group on the lesson that Petr is about to delete, so taking away the groups of
    // all users would be noticed.
    db().insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                   {kJana, kAnimals, QStringLiteral("Její")});
    EXPECT_TRUE(viditelne().contains(QString::number(kFood))); // Jana deleted it, not Petr
    auto zvirata = lekce(kAnimals);
    C_Stitky& skupiny = zvirata->Stitky();
    EXPECT_EQ(skupiny.Count(), 2);
    zvirata->OdstranSkupinu();

    EXPECT_TRUE(zvirata->Odstraneno());
    EXPECT_EQ(radkyLekce(kPetr, kAnimals), 1);
    // The row is marked and not deleted: it has to stay to hide the shipped lesson from Petr. The
    // flag is stored as -1 for true, so a comparison with 1 would fail.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT odstraneno FROM clanky WHERE user = ? AND link = ?"),
                          {kPetr, kAnimals}),
              Value(-1));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM stitky WHERE user = ? AND ids = ?"),
                          {kPetr, kAnimals}),
              Value(0));
    // The row added above and one from the fixture; both survive Petr's deletion.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM stitky WHERE user = ?"), {kJana}), Value(2));
    EXPECT_EQ(clenstvi(kAnimals, kHouse), "added"); // memberships are kept
    EXPECT_FALSE(viditelne().contains(QString::number(kAnimals)));

    // The deletion is Petr's alone. Jana still sees the animals, and the food she deleted herself
    // stays hidden from her.
    Uzivatel().Login(kJana);
    EXPECT_TRUE(viditelne().contains(QString::number(kAnimals)));
    EXPECT_FALSE(viditelne().contains(QString::number(kFood)));
}

TEST_F(Lessons, AFaultInTheMiddleOfASaveChangesNothing) {
    // The triggers make SQLite abort the writes at a chosen table. RAISE(ABORT) undoes just the
    // failing statement, so keeping earlier statements of the same save out of the database is up
    // to the transaction around them.
    db().executeScript(QStringLiteral(
        "CREATE TRIGGER selhani_clanky BEFORE INSERT ON clanky BEGIN SELECT RAISE(ABORT, 'injected'); END;"
        "CREATE TRIGGER selhani_spojeni BEFORE INSERT ON slovnik_spojeni "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END;"
        "CREATE TRIGGER selhani_spojeni_zmena BEFORE UPDATE ON slovnik_spojeni "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    auto zvirata = lekce(kAnimals);
    zvirata->setNazev(QStringLiteral("Jiný název"));
    // Petr already has a row for this lesson, yet the trigger on INSERT stops the save, so saving
    // an existing row goes through an insert as well.
    EXPECT_THROW(zvirata->Uloz(), platform::db::DbError);
    EXPECT_THROW(zvirata->OdstranSkupinu(), platform::db::DbError);
    // The object may not claim to be deleted when the database refused; the flag has to wait until
    // the write has succeeded.
    EXPECT_FALSE(zvirata->Odstraneno());
    EXPECT_THROW(zvirata->OdstranSlovickoID(QString::number(kDog)), platform::db::DbError);

    C_skupina nova;
    EXPECT_THROW(nova.Uloz(), platform::db::DbError);
    // A new lesson keeps the id "0" after a failed save. With a real id it would look like a
    // stored lesson that has no row.
    EXPECT_EQ(nova.ID(), "0");

    EXPECT_EQ(lekce(kAnimals)->Nazev(), "Moje zvířata");
    EXPECT_EQ(radkyLekce(kPetr, kAnimals), 1);
    EXPECT_EQ(clenstvi(kAnimals, kDog), "none");
    EXPECT_EQ(clenstvi(kAnimals, kHouse), "added");
    // Both group rows are still there after the failed deletion. The next step needs them too: a
    // trigger for each deleted row fires only if there is a row to delete.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM stitky WHERE user = ? AND ids = ?"),
                          {kPetr, kAnimals}),
              Value(2));

    // Deleting a lesson whose groups cannot be taken away keeps the lesson too.
    db().executeScript(
        QStringLiteral("DROP TRIGGER selhani_clanky; CREATE TRIGGER selhani_stitky BEFORE DELETE ON "
                       "stitky BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    // The lesson's row can be written again, but its groups cannot be deleted. That odstraneno is
    // still 0 afterwards shows that both changes stand or fall together.
    EXPECT_THROW(zvirata->OdstranSkupinu(), platform::db::DbError);
    EXPECT_FALSE(zvirata->Odstraneno());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT odstraneno FROM clanky WHERE user = ? AND link = ?"),
                          {kPetr, kAnimals}),
              Value(0));
}

TEST_F(Lessons, TheSummaryCellAndTheOtherTextCells) {
    C_skupina s;
    s.setNazev(QStringLiteral("Zvířata"));
    s.setPopis(QStringLiteral("Popis"));
    s.setKeyWords(QStringLiteral("klíč"));
    // The figures are set by hand and shown as given: the 40 is not worked out again from 5 of 12
    // words.
    s.setCount(12);
    s.setCountUsage(5);
    s.setAVG(40);
    EXPECT_EQ(s.SeznamPolozka(4), "Celkem slovíček: 12 | již použito: 5 | průměrná znalost 40%");
    const QStringList bunky{s.SeznamPolozka(0), s.SeznamPolozka(1), s.SeznamPolozka(2),
                            s.SeznamPolozka(3), s.SeznamPolozka(5), s.SeznamPolozka(6)};
    // Cells 0, 1, 2, 3 and 5 are name, description, word count, average and key words. Number 6
    // gives an empty text.
    EXPECT_EQ(bunky, (QStringList{"Zvířata", "Popis", "12", "40", "klíč", ""}));
}

// A known word asks for repetition once more days have passed since its last use than its long-term memory
// holds: not on the last day the memory holds, nor for a word not known.
TEST_F(Lessons, AKnownWordAsksForRepetitionOnceItsMemoryHasRunOut) {
    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    const C_Skiny& k = *Skiny();
    // Without this check a skin that failed to load would let the cases pass, since both sides
    // would be empty images.
    ASSERT_FALSE(k.IcoOpakovat().isNull());
    // With a memory of 5 days, a last use 5 days ago is still covered and 6 days ago is not. The
    // last case is just as late, but 60 % is not above the limit, so the word does not count as
    // known.
    const struct {
        int dni;
        float uspesnost; // Petr knows a word above 60 %
        bool opakovat;
    } pripady[] = {{5, 61, false}, {6, 61, true}, {6, 60, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.dni << " days, " << p.uspesnost << " %");
        C_slovicko w;
        w.SetCountUsage(0, 3);
        w.SetLTM(0, 5);
        w.SetPrumerPoslednichX(p.uspesnost);
        // The last use is stored as a day number, so it is counted back from today's number.
        w.SetMinPouziti(static_cast<float>(Main_hlavni::DnesniCisloDne() - p.dni));
        EXPECT_EQ(w.SeznamPolozkaObrazek(12), p.opakovat ? k.IcoOpakovat() : QImage());
        EXPECT_EQ(w.SeznamPolozkaObrazek(11), p.opakovat ? k.IcoOpakovatMask() : QImage());
    }
}

TEST_F(Lessons, TheStateMarkAndTheLevelBand) {
    testsupport::BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    const C_Skiny& k = *Skiny();
    struct Znacka {
        int count, pouzito, avg;
        QImage obrazek, maska;
    };
    // More than half of the words must be used before a lesson gets a mark: 5 of 10 gives none
    // even at 90 %, while 6 of 10 and 2 of 3 do. With 6 of 10 used, the mark turns from Spatne to
    // Dobre between 16 and 17 %.
    const Znacka znacky[] = {
        {10, 5, 90, k.Nic(), k.NicMask()},     {10, 6, 16, k.Spatne(), k.SpatneMask()},
        {10, 6, 17, k.Dobre(), k.DobreMask()}, {0, 0, 0, k.Nic(), k.NicMask()},
        {3, 2, 50, k.Dobre(), k.DobreMask()},
    };
    for (const Znacka& z : znacky) {
        C_skupina s;
        s.setCount(z.count);
        s.setCountUsage(z.pouzito);
        s.setAVG(z.avg);
        EXPECT_EQ(s.SeznamPolozkaObrazek(0), z.obrazek) << z.count << " " << z.pouzito << " " << z.avg;
        EXPECT_EQ(s.SeznamPolozkaObrazek(2), z.maska) << z.count << " " << z.pouzito << " " << z.avg;
        EXPECT_EQ(s.SeznamPolozkaObrazek(9), k.Spatne());
    }

    // The pairs stand at the edges of the bands: 1 and 2 have their own, then come 3 to 6, 7 to
    // 12, 13 to 24 and 25 to 48. Zero, negative values and those from 49 up give band 0.
    const std::pair<int, int> pasma[] = {{1, 1},  {2, 2},  {3, 3},  {6, 3},  {7, 4}, {12, 4}, {13, 5},
                                         {24, 5}, {25, 6}, {48, 6}, {49, 0}, {0, 0}, {-1, 0}};
    for (const auto& [prumer, pasmo] : pasma) {
        C_skupina s;
        s.setPrumerUroven(prumer);
        EXPECT_EQ(s.UrovenSkupiny(), pasmo) << prumer;
        // Band 0 has no picture, so an empty image is expected and the skin is not asked for a
        // level 0.
        EXPECT_EQ(s.SeznamPolozkaObrazek(3), pasmo ? k.UrovenSmall(static_cast<int16_t>(pasmo)) : QImage());
        EXPECT_EQ(s.SeznamPolozkaObrazek(4),
                  pasmo ? k.UrovenSmallMask(static_cast<int16_t>(pasmo)) : QImage());
    }
}

TEST_F(Lessons, BadIndicesAreTraced) {
    // The flag is shared by the whole program, so it is switched off again below; otherwise later
    // tests in the same run would write to the log too.
    Main_hlavni::ZapisovatLog = true;
    auto zvirata = lekce(kAnimals);
    EXPECT_EQ(zvirata->Item(0), nullptr); // no words loaded
    zvirata->NactiSlovicka();
    EXPECT_NE(zvirata->Item(2), nullptr);
    EXPECT_EQ(zvirata->Item(-1), nullptr);
    // The lesson has three words, so 2 is the last valid index and 3 the first one beyond the end.
    EXPECT_EQ(zvirata->Item(3), nullptr);
    C_skupina_kolekce k;
    k.NactiVse();
    EXPECT_EQ(k.Item(k.Count()), nullptr);
    EXPECT_EQ(k.Item(-1), nullptr);
    Main_hlavni::ZapisovatLog = false;
    const QString log = platform::readText1250(Main_hlavni::CestaLogu()).text;
    // The texts are compared letter by letter with the log, odd spellings and spaces included, so
    // they must match what the program writes. The three failed reads of the lesson make one entry
    // of the first kind and two of the second. The counts are exact, so entries left from
    // elsewhere would break them.
    EXPECT_EQ(log.count(QStringLiteral("skupina : Item : CYHBA INDEXU\n")), 1);
    EXPECT_EQ(log.count(QStringLiteral("skupina : Item : CYHBA - není inicializovano \n")), 2);
    EXPECT_EQ(log.count(QStringLiteral("skupina_kolekce : Item : CHYBA - špatný index\n")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("db_skupiny : NactiKolekci : \n")));
}

TEST_F(Lessons, TheWindowsAreReachedWithTheLesson) {
    testsupport::FakeOknaLekci okna;
    // Stands in for the user in the edit window: it names and saves the lesson while Edituj runs,
    // so the new id can be checked straight afterwards.
    okna.edituj = [](C_skupina& s) {
        s.setNazev(QStringLiteral("Nová lekce"));
        s.Uloz();
    };
    C_skupina nova;
    nova.Edituj();
    EXPECT_EQ(nova.ID(), "2050000001");

    auto desne = lekce(kAnimals);
    // Deliberately wrong figures. Opening the word window has to replace them with those of the
    // actual words: three of them, with an average level of 1.
    desne->setCount(99);
    desne->setPrumerUroven(99);
    desne->UpravSlovicka();
    EXPECT_EQ(desne->Count(), 3);
    EXPECT_EQ(desne->PrumerUroven(), 1);
    desne->PridatSlovickoForm(QStringLiteral("do"));
    desne->PridatSlovickoForm();
    // The fake records the windows in the order they were opened. A call without a text opens the
    // same window with nothing after the colon.
    EXPECT_EQ(okna.otevrena, (QStringList{"Editace lekce", "Slovíčka lekce", "Přidat slovíčko do lekce: do",
                                          "Přidat slovíčko do lekce: "}));
}

TEST_F(Lessons, AddingTheLessonToAGroupStoresItsGroups) {
    auto jidlo = lekce(kFood);
    jidlo->AddKeyWord(QStringLiteral("Tom's"));
    // Adding the same group again must not make a second entry, neither in the object nor in the
    // database.
    jidlo->AddKeyWord(QStringLiteral("Tom's"));
    jidlo->AddKeyWord(QStringLiteral("Oblíbené"));
    EXPECT_EQ(jidlo->Stitky().Count(), 2);
    // A separate object reads the groups back from the database, so the check does not rest on
    // what jidlo holds in memory. They come in the order they were added, not by name.
    C_Stitky ulozene;
    ulozene.setSkupina(kFood);
    ulozene.NactiStitkySkupiny();
    ASSERT_EQ(ulozene.Count(), 2);
    EXPECT_EQ(ulozene.Item(0)->Nazev(), "Tom's");
    EXPECT_EQ(ulozene.Item(1)->Nazev(), "Oblíbené");
}

} // namespace
