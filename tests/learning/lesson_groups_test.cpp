// Lesson groups: loading all of a user's groups or one lesson's, the list's cursor and Insert, storing a
// lesson's groups, renaming (with merging), deleting, and names that would break a statement built as text.
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_stitky.h"
#include "learning/c_zkouseni_kolekce.h"
#include "learning/cdb_stitky.h"
#include "learning/okna_skupin.h"
#include "platform/database/connection.h"
#include "platform/text_file_1250.h"
#include "support/fixture_database.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {
using namespace testsupport::fixture;

// The group windows, answered by the test: the rename window types the scripted name, or is cancelled.
class FakeOkna final : public OknaSkupin {
public:
    // The window is recorded whether or not a name is typed. Without one the list's chosen name is
    // left untouched, which is how a cancelled dialog looks to AddForm.
    void PridaniDoSkupiny(C_Stitky& stitky) override {
        if (novyNazev)
            stitky.setAdd(*novyNazev);
        otevrena << QStringLiteral("Přidání do skupiny");
    }
    void SpravceSkupin(C_Stitky&) override { otevrena << QStringLiteral("Správce skupin"); }
    // Writes the typed name straight into the group object, as the caller finds it after the
    // window closes. Prejmenovat must therefore put the old name back itself when it refuses the
    // new one.
    void PrejmenovaniSkupiny(c_stitky_polozka& skupina) override {
        if (novyNazev)
            skupina.setNazev(*novyNazev);
        otevrena << QStringLiteral("Přejmenování skupiny");
    }
    void LekceVeSkupine(c_stitky_polozka& skupina) override {
        otevrena << QStringLiteral("Lekce ve skupině ") + skupina.Nazev();
    }

    // No value means cancelled; an empty string is a different case, a name typed as nothing.
    std::optional<QString> novyNazev;
    QStringList otevrena;
};

class LessonGroups : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.logInProgramUser(kPetr);
        // The setter returns the windows in place before, and TearDown restores them. That happens
        // while okna still exists, so no pointer to a destroyed fake is left behind.
        predtim = nastavOknaSkupin(&okna);
    }
    void TearDown() override { nastavOknaSkupin(predtim); }

    platform::db::Connection& db() { return fixture.db(); }

    // The user's rows of a group, its name compared exactly.
    int radky(int user, const QString& nazev, std::optional<int> lekce = std::nullopt) {
        // COLLATE BINARY makes letter case count here, whatever the column's own collation. The
        // lesson code treats "A" and "a" as one stored group, and the tests need to see which
        // spelling was kept.
        QString sql =
            QStringLiteral("SELECT COUNT(*) FROM stitky WHERE user = ? AND name = ? COLLATE BINARY");
        platform::db::Params p{user, nazev};
        if (lekce) {
            sql += QStringLiteral(" AND ids = ?");
            // The parameters are matched by position, so the lesson goes last, like its question
            // mark.
            p.push_back(*lekce);
        }
        return db().scalar(sql, p).toInt();
    }
    // Counts the rows of all users. The fixture starts with four: three of Petr's and one of
    // Jana's.
    int vsechnyRadky() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM stitky")).toInt(); }

    // Gives each group as "name:count" in list order, so one comparison checks names, counts and
    // order together.
    static QStringList nazvy(const C_Stitky& s) {
        QStringList n;
        for (int i = 0; i < s.Count(); ++i)
            n << s.Item(i)->Nazev() + QStringLiteral(":") + QString::number(s.Item(i)->Pocet());
        return n;
    }
    // Loads into a new list each time, so the result comes from the database for the user logged
    // in now, not from what an earlier list held.
    QStringList vsechny(const QString& filtr = QString(), bool podlePoctu = true) {
        C_Stitky s;
        s.setFiltr(filtr);
        s.setOrderByCount(podlePoctu);
        s.NactiVsechnyStitky();
        return nazvy(s);
    }
    QStringList skupinyLekce(int lekce) {
        C_Stitky s;
        s.setSkupina(lekce);
        s.NactiStitkySkupiny();
        return nazvy(s);
    }
    // Replaces the groups of the lesson with these names. The ID and count passed to Insert are 0
    // for each, which does no harm, as Insert recognises duplicates by name.
    void ulozSkupiny(int lekce, const QStringList& jmena) {
        C_Stitky s;
        s.setSkupina(lekce);
        for (const QString& j : jmena)
            s.Insert(0, j, 0);
        s.SaveSkupina();
    }

    testsupport::FixtureDatabase fixture;
    FakeOkna okna;
    OknaSkupin* predtim = nullptr;
};

TEST_F(LessonGroups, AllGroupsOfTheUserWithTheirCounts) {
    EXPECT_EQ(vsechny(), (QStringList{"Oblíbené:2", "Čísla:1"}));
    // Without ordering by count the names decide, so "Čísla" comes before "Oblíbené" despite its
    // smaller count.
    EXPECT_EQ(vsechny(QString(), false), (QStringList{"Čísla:1", "Oblíbené:2"}));
    EXPECT_EQ(vsechny(QStringLiteral("Ob")), QStringList{"Oblíbené:2"});
    Uzivatel().Login(kJana);
    EXPECT_EQ(vsechny(), QStringList{"Oblíbené:1"});
}

TEST_F(LessonGroups, TheGroupsOfOneLessonInTheOrderTheyWereStored) {
    // This order is not alphabetical. The counts are 0 because loading one lesson's groups does
    // not count lessons.
    EXPECT_EQ(skupinyLekce(kAnimals), (QStringList{"Oblíbené:0", "Čísla:0"}));
    // Jana has a group on this same lesson, and Petr must not see it.
    EXPECT_EQ(skupinyLekce(kFood), QStringList{});
    Uzivatel().Login(kJana);
    EXPECT_EQ(skupinyLekce(kFood), QStringList{"Oblíbené:0"});
}

TEST_F(LessonGroups, InsertIgnoresANameItHoldsAndTellsLetterCaseApart) {
    C_Stitky s;
    s.Insert(1, QStringLiteral("Slovesa"), 3);
    // The same name with another ID and count is dropped whole: the first entry keeps ID 1 and
    // count 3.
    s.Insert(2, QStringLiteral("Slovesa"), 9);
    s.Insert(3, QStringLiteral("slovesa"), 4);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Item(0)->ID(), 1);
    EXPECT_EQ(s.Item(0)->Pocet(), 3);
    EXPECT_EQ(s.Item(1)->Nazev(), "slovesa");
    EXPECT_EQ(s.Item(-1), nullptr);
    EXPECT_EQ(s.Item(2), nullptr);
    const c_stitky_polozka& prvni = *s.Item(0);
    EXPECT_EQ(prvni.SeznamPolozka(0).toString(), "Slovesa");
    EXPECT_EQ(prvni.SeznamPolozka(1).toInt(), 3);
    EXPECT_EQ(prvni.SeznamPolozka(5).toInt(), 1);
}

TEST_F(LessonGroups, AnIndexOutsideTheListsIsTraced) {
    // The switch is static and outlives the test, so it is turned off again before the log is
    // read.
    Main_hlavni::ZapisovatLog = true;
    C_Stitky s;
    s.Insert(0, QStringLiteral("A"), 0);
    EXPECT_EQ(s.Item(-1), nullptr);
    EXPECT_EQ(s.Item(1), nullptr);
    C_zkouseni_kolekce typy;
    EXPECT_EQ(typy.Item(-1), nullptr);
    Main_hlavni::ZapisovatLog = false;
    const QString log = platform::readText1250(Main_hlavni::CestaLogu()).text;
    EXPECT_TRUE(log.contains(QStringLiteral("stitky : Item : CHYBA - špatný index\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("stitky : Item : CHYBA - štítek nebyl inicializovan\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("zkouseni_kolekce : Item : CHYBA - špatný index\n")));
}

TEST_F(LessonGroups, TheCursorGoesRound) {
    C_Stitky s;
    for (const char* j : {"A", "B", "C"})
        s.Insert(0, QString::fromLatin1(j), 0);
    // A new list has its cursor on the first group, so one step back already has to wrap.
    s.MoveBack();
    EXPECT_EQ(s.GetJmeno(), "C"); // from the first group to the last
    s.MoveNext();
    EXPECT_EQ(s.GetJmeno(), "A"); // from the last back to the first
    s.Move(1);
    s.MoveNext();
    EXPECT_EQ(s.GetJmeno(), "C");
    // A position outside the list is accepted and gives an empty name; the next step then leads to
    // the first group.
    s.Move(7);
    EXPECT_EQ(s.GetJmeno(), "");
    s.MoveNext();
    EXPECT_EQ(s.GetJmeno(), "A");

    C_Stitky prazdny;
    prazdny.MoveBack();
    EXPECT_EQ(prazdny.GetJmeno(), "");
    EXPECT_EQ(prazdny.GetPocet(), 0);
    EXPECT_EQ(prazdny.GetId(), 0);
}

TEST_F(LessonGroups, StoringALessonsGroupsWritesEachNonEmptyNameOnce) {
    // The list holds "A" and "a" side by side, since Insert tells letter case apart, but storing
    // treats them as one group and the first spelling wins. One row joins the four of the fixture,
    // which makes five.
    ulozSkupiny(kFood, {QString(), QStringLiteral("A"), QStringLiteral("a")});
    EXPECT_EQ(radky(kPetr, QStringLiteral("A"), kFood), 1);
    EXPECT_EQ(radky(kPetr, QStringLiteral("a"), kFood), 0);
    EXPECT_EQ(vsechnyRadky(), 5);

    ulozSkupiny(kAnimals, {QStringLiteral("Nová")}); // replaces the animals' two groups
    EXPECT_EQ(skupinyLekce(kAnimals), QStringList{"Nová:0"});
    // "Oblíbené" falls from 2 to 1 because the animals have left it. All counts are now equal, so
    // the names decide the order.
    EXPECT_EQ(vsechny(), (QStringList{"A:1", "Nová:1", "Oblíbené:1"}));
}

TEST_F(LessonGroups, AFailedStoreLeavesTheOldGroups) {
    // The trigger makes each insert into the table fail, so the store breaks off partway. The two
    // old groups must still be there afterwards, so any removal made before the insert has to be
    // undone.
    db().executeScript(QStringLiteral("CREATE TRIGGER selhani BEFORE INSERT ON stitky "
                                      "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    C_Stitky s;
    s.setSkupina(kAnimals);
    s.Insert(0, QStringLiteral("Nová"), 0);
    EXPECT_THROW(s.SaveSkupina(), platform::db::DbError);
    EXPECT_EQ(skupinyLekce(kAnimals), (QStringList{"Oblíbené:0", "Čísla:0"}));
}

TEST_F(LessonGroups, DeleteTakesTheLessonOutOfTheGroupAtTheCursor) {
    C_Stitky s;
    s.setSkupina(kAnimals);
    s.NactiStitkySkupiny();
    // The cursor moves to "Čísla", which holds only this lesson, so the group disappears from the
    // table. "Oblíbené" keeps both its lessons.
    s.Move(1);
    s.Delete();
    EXPECT_EQ(nazvy(s), QStringList{"Oblíbené:0"});
    EXPECT_EQ(radky(kPetr, QStringLiteral("Čísla")), 0);
    EXPECT_EQ(radky(kPetr, QStringLiteral("Oblíbené")), 2);
}

TEST_F(LessonGroups, DeletingALessonsGroupsTouchesOnlyTheUsersRows) {
    // Jana gets a row on the same lesson, so a delete that looked only at the lesson would take
    // hers too.
    db().insertRow(QStringLiteral("stitky"), {"user", "ids", "name"},
                   {kJana, kAnimals, QStringLiteral("Její")});
    C_Stitky s;
    s.setSkupina(kAnimals);
    s.DeleteAll();
    EXPECT_EQ(skupinyLekce(kAnimals), QStringList{});
    EXPECT_EQ(vsechny(), QStringList{"Oblíbené:1"});
    EXPECT_EQ(radky(kJana, QStringLiteral("Její"), kAnimals), 1);
}

TEST_F(LessonGroups, RenamingOntoAnExistingGroupMergesItWithEachLessonOnce) {
    C_Stitky s;
    s.NactiVsechnyStitky();
    okna.novyNazev = QStringLiteral("oblíbené"); // the same group in other letters
    s.Item(1)->Prejmenovat();                    // "Čísla", with the animals, which are in both
    EXPECT_EQ(radky(kPetr, QStringLiteral("Čísla")), 0);
    // "Oblíbené" had two lessons and "Čísla" brings the animals, already among them, so the count
    // stays 2 and does not become 3. The stored spelling stays, not the one typed.
    EXPECT_EQ(vsechny(), QStringList{"Oblíbené:2"});
    EXPECT_EQ(skupinyLekce(kAnimals).size(), 1);
    EXPECT_EQ(radky(kJana, QStringLiteral("Oblíbené")), 1);
}

TEST_F(LessonGroups, RenamingKeepsTheOldNameWhenTheNewOneIsTooShortOrCancelled) {
    C_Stitky s;
    s.NactiVsechnyStitky();
    c_stitky_polozka& skupina = *s.Item(1);
    // One character, an empty name and a cancelled window. The same object goes through all three,
    // so a name not put back would show in the next round.
    for (std::optional<QString> novy : {std::optional<QString>(QStringLiteral("X")),
                                        std::optional<QString>(QString()), std::optional<QString>()}) {
        okna.novyNazev = novy;
        skupina.Prejmenovat();
        EXPECT_EQ(skupina.Nazev(), "Čísla");
        EXPECT_EQ(radky(kPetr, QStringLiteral("Čísla")), 1);
    }
    EXPECT_EQ(okna.otevrena.size(), 3);
}

TEST_F(LessonGroups, TheWindowsAreReachedWithTheirObjects) {
    C_Stitky s;
    s.NactiVsechnyStitky();
    okna.novyNazev = QStringLiteral("Čísla");
    s.AddForm();
    EXPECT_EQ(s.Add(), "Čísla");
    okna.novyNazev.reset();
    s.AddForm();
    EXPECT_EQ(s.Add(), ""); // cancelled: no group, not the one chosen before
    s.Spravce();
    s.Item(0)->Zobraz();
    EXPECT_EQ(okna.otevrena, (QStringList{"Přidání do skupiny", "Přidání do skupiny", "Správce skupin",
                                          "Lekce ve skupině Oblíbené"}));
    // From here on there are no windows, so the calls below must do nothing visible and the record
    // stays at four entries. The name set next shows that AddForm clears an earlier choice even
    // then.
    nastavOknaSkupin(nullptr);
    s.setAdd(QStringLiteral("Zvířata"));
    s.Spravce();
    s.AddForm();
    EXPECT_EQ(s.Add(), "") << "without windows the add dialog closes at once, as cancelled: no group";
    EXPECT_EQ(okna.otevrena.size(), 4);
}

TEST_F(LessonGroups, TakingOneLessonOutOfAGroup) {
    C_Stitky s;
    s.NactiVsechnyStitky();
    s.Item(0)->OdstranitLekci(kPetrsLesson);
    EXPECT_EQ(vsechny(), (QStringList{"Čísla:1", "Oblíbené:1"})); // equal counts go by name
    EXPECT_EQ(radky(kJana, QStringLiteral("Oblíbené")), 1);
}

TEST_F(LessonGroups, AListHoldsMoreThan101Groups) {
    QStringList jmena;
    for (int i = 0; i < 150; ++i)
        jmena << QStringLiteral("Skupina %1").arg(i, 3, 10, QLatin1Char('0'));
    ulozSkupiny(kFood, jmena);
    const QStringList vse = vsechny(QStringLiteral("Skupina"), false);
    ASSERT_EQ(vse.size(), 150);
    EXPECT_EQ(vse.last(), "Skupina 149:1");
    EXPECT_EQ(skupinyLekce(kFood).size(), 150);
}

// Names that a statement built as text would break or misread, through create, filter, rename and delete.
TEST_F(LessonGroups, HostileNamesAreTheirOwnGroups) {
    const QStringList zle{"Tom's", "%", "_", "*", "?"};
    ulozSkupiny(kFood, zle);
    const int predtim = vsechnyRadky();
    ASSERT_EQ(predtim, 4 + zle.size());

    // "%" and "_" are ordinary characters here and find only their own group, while "*" and "?"
    // find all seven of Petr's: the five new ones and the two of the fixture. Letter case does not
    // count. Where several groups are found, the first is not checked.
    const struct {
        const char* filtr;
        int nalezeno;
        const char* prvni;
    } filtry[] = {
        {"Tom's", 1, "Tom's"}, {"%", 1, "%"},         {"_", 1, "_"},       {"*", 7, nullptr},
        {"?", 7, nullptr},     {"čísla", 1, "Čísla"}, {"tom", 1, "Tom's"},
    };
    for (const auto& f : filtry) {
        const QStringList nalezene = vsechny(QString::fromUtf8(f.filtr), false);
        EXPECT_EQ(nalezene.size(), f.nalezeno) << f.filtr;
        if (f.prvni && !nalezene.isEmpty()) {
            EXPECT_EQ(nalezene[0], QString::fromUtf8(f.prvni) + QStringLiteral(":1")) << f.filtr;
        }
    }

    for (const QString& nazev : zle) {
        C_Stitky s;
        // The filters "*" and "?" would not narrow the list, so for these names everything is
        // loaded and the exact name is looked up below.
        s.setFiltr(nazev == "*" || nazev == "?" ? QString() : nazev);
        s.NactiVsechnyStitky();
        c_stitky_polozka* skupina = nullptr;
        for (int i = 0; i < s.Count(); ++i)
            if (s.Item(i)->Nazev() == nazev)
                skupina = s.Item(i);
        ASSERT_NE(skupina, nullptr) << nazev.toStdString();
        // Doubling gives a new name that is still hostile, such as "%%", and long enough, since a
        // single character is refused.
        okna.novyNazev = nazev + nazev;
        skupina->Prejmenovat();
        EXPECT_EQ(radky(kPetr, nazev + nazev, kFood), 1) << nazev.toStdString();
        skupina->Smazat();
        EXPECT_EQ(radky(kPetr, nazev + nazev), 0) << nazev.toStdString();
    }
    // Nine rows less the five groups deleted one by one.
    EXPECT_EQ(vsechnyRadky(), 4); // each statement touched its own group only

    // The same operations straight on the database layer, with the names in other letter case:
    // "čísla" has to find "Čísla", and "počty" the renamed "Počty".
    DB_Init::Stitky().PrejmenovatStitek(QStringLiteral("čísla"), QStringLiteral("Počty"));
    EXPECT_EQ(radky(kPetr, QStringLiteral("Počty"), kAnimals), 1);
    DB_Init::Stitky().OdstranSkupinu(QStringLiteral("počty"));
    EXPECT_EQ(vsechny(), QStringList{"Oblíbené:2"});
}

} // namespace
