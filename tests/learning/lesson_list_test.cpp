// The lesson list: what each user sees, the figures of each lesson, the text, group, edit and level
// filters (with input that a statement built as text would break), the two orders and the 2000 slots.
#include "core/c_user.h"
#include "core/db_init.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "learning/cdb_stitky.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "support/fixture_database.h"
#include "support/hostile_texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;

class LessonList : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.logInProgramUser(kPetr);
        testsupport::fillLessonCases(db());
    }

    platform::db::Connection& db() { return fixture.db(); }

    static QStringList nazvy(const C_skupina_kolekce& k) {
        QStringList n;
        for (int i = 0; i < k.Count(); ++i)
            n << k.Item(i)->Nazev();
        return n;
    }
    // The names of the lessons that pass one filter.
    QStringList seznam(const std::function<void(C_skupina_kolekce&)>& nastav = {}) {
        C_skupina_kolekce k;
        if (nastav)
            nastav(k);
        k.NactiVse();
        return nazvy(k);
    }
    // The names of the user's groups that begin with the filter, as the chooser lists them, by name.
    static QStringList skupinyZacinajici(const QString& filtr) {
        C_Stitky s;
        s.setFiltr(filtr);
        s.setOrderByCount(false);
        s.NactiVsechnyStitky();
        QStringList jmena;
        for (int i = 0; i < s.Count(); ++i)
            jmena << s.Item(i)->Nazev();
        return jmena;
    }
    // A lesson of Petr's own, put into a group of the same name.
    void vlastniLekce(const QString& nazev) {
        C_skupina s;
        s.setNazev(nazev);
        s.Uloz();
        s.AddKeyWord(nazev);
    }

    testsupport::FixtureDatabase fixture;
};

TEST_F(LessonList, EachUserSeesTheShippedLessonsWithTheirOwnInPlaceAndNoDeletedOne) {
    EXPECT_EQ(seznam(), (QStringList{"Deset slov", "Jídlo", "Moje lekce", "Moje zvířata", "Velká lekce"}));
    C_skupina_kolekce petr;
    petr.NactiVse();
    EXPECT_EQ(petr.Item(3)->ID(), QString::number(kAnimals)); // Petr's row stands for the shipped lesson
    EXPECT_EQ(petr.Item(3)->Popis(), "Úvod: Moje zvířata");

    Uzivatel().Login(kJana); // she deleted the food
    EXPECT_EQ(seznam(), (QStringList{"Deset slov", "Velká lekce", "Zvířata"}));
    Uzivatel().Login(3);
    EXPECT_EQ(seznam(), (QStringList{"Deset slov", "Jídlo", "Velká lekce", "Zvířata"}));
}

TEST_F(LessonList, TheFiguresOfEachLesson) {
    struct Cisla {
        int count, pouzito, avg, uroven;
    };
    const std::pair<const char*, Cisla> ocekavane[] = {
        {"Deset slov", {10, 4, 32, 2}}, // four of ten practised at 80 %
        {"Jídlo", {2, 0, 0, 1}},
        {"Moje lekce", {1, 0, 0, 0}},       // Petr's own word has no level weight yet
        {"Moje zvířata", {3, 1, 17, 1}},    // the horse taken out, the house added; dog at 50 %
        {"Velká lekce", {400, 400, 90, 1}}, // 90 x 400 does not fit in 16 bits
    };
    C_skupina_kolekce k;
    k.NactiVse();
    ASSERT_EQ(k.Count(), 5);
    for (int i = 0; i < k.Count(); ++i) {
        const C_skupina& s = *k.Item(i);
        const auto& [nazev, c] = ocekavane[i];
        EXPECT_EQ(s.Nazev(), QString::fromUtf8(nazev));
        EXPECT_EQ(s.Count(), c.count) << nazev;
        EXPECT_EQ(s.CountUsage(), c.pouzito) << nazev;
        EXPECT_EQ(s.AVG(), c.avg) << nazev;
        EXPECT_EQ(s.PrumerUroven(), c.uroven) << nazev;
    }
    EXPECT_EQ(k.Item(0)->SeznamPolozka(4), "Celkem slovíček: 10 | již použito: 4 | průměrná znalost 32%");

    // A lesson whose every word the user removed is listed with figures of 0.
    for (int idw : {kTea, kSugar})
        db().insertRow(QStringLiteral("slovnik_spojeni"), {"idc", "idw", "user", "odebrat"},
                       {kFood, idw, kPetr, platform::db::Value::boolean(true)});
    k.NactiVse();
    EXPECT_EQ(k.Item(1)->Nazev(), "Jídlo");
    EXPECT_EQ(k.Item(1)->Count(), 0);
    EXPECT_EQ(k.Item(1)->PrumerUroven(), 0);
}

// One table of hostile texts: each is a lesson of Petr's and a group of his holding it (group create),
// then each goes through the lesson text filter, the lesson group filter and the chooser's group filter;
// afterwards each group is renamed and deleted. Every character is itself, except "*" and "?" in the
// text and group-name filters, and letter case is ignored, Czech letters included.
TEST_F(LessonList, HostileTextsThroughFiltersAndGroupsFindThemselves) {
    const QStringList zle{"Tom's", "%", "_", "*", "?", "Čísla"};
    for (const QString& nazev : zle)
        vlastniLekce(nazev);
    const QStringList lekce = seznam();
    const QStringList skupiny = skupinyZacinajici(QString());

    const struct {
        const char* filtr;
        QStringList text;     // lessons by the text filter
        QStringList vSkupine; // lessons in the group of exactly that name
        QStringList skupiny;  // groups whose name starts with it
    } pripady[] = {
        {"Tom's", {"Tom's"}, {"Tom's"}, {"Tom's"}},
        {"%", {"%"}, {"%"}, {"%"}},
        {"_", {"_"}, {"_"}, {"_"}},
        {"*", lekce, {"*"}, skupiny},
        {"?", lekce, {"?"}, skupiny},
        {"čísla", {"Čísla"}, {"Čísla", "Moje zvířata"}, {"Čísla"}},
        {"'", {"Tom's"}, {}, {}},
        {"ÚVOD: JÍDLO", {"Jídlo"}, {}, {}}, // the description counts too
    };
    for (const auto& p : pripady) {
        const QString f = QString::fromUtf8(p.filtr);
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setFiltr(f); }), p.text) << p.filtr;
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setKeyWord(f); }), p.vSkupine) << p.filtr;
        EXPECT_EQ(skupinyZacinajici(f), p.skupiny) << p.filtr;
    }

    // The chooser keeps its filters in settings 4 and 28 and restores them at the next start.
    Uzivatel().SetVlastnost(4, 2, QStringLiteral("Tom's"), true);
    Uzivatel().SetVlastnost(28, 2, QStringLiteral("Tom's"), true);
    Uzivatel().Login(kPetr);
    EXPECT_EQ(seznam([](C_skupina_kolekce& k) {
                  k.setFiltr(Uzivatel().GetVlastnost(4).toString());
                  k.setKeyWord(Uzivatel().GetVlastnost(28).toString());
              }),
              QStringList{"Tom's"});

    for (const QString& nazev : zle) {
        const QString novy = nazev + QStringLiteral(" 2");
        DB_Init::Stitky().PrejmenovatStitek(nazev.toLower(), novy);
        const QStringList vSkupine =
            nazev == "Čísla" ? QStringList{"Čísla", "Moje zvířata"} : QStringList{nazev};
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setKeyWord(novy); }), vSkupine) << nazev.toStdString();
        DB_Init::Stitky().OdstranSkupinu(novy.toUpper());
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setKeyWord(novy); }), QStringList{})
            << nazev.toStdString();
    }
    EXPECT_EQ(seznam([](C_skupina_kolekce& k) { k.setKeyWord(QStringLiteral("Oblíbené")); }),
              (QStringList{"Moje lekce", "Moje zvířata"}));
}

// The whole table of hostile texts through every filter that takes the user's text: each text is the name
// of a lesson of Petr's and of a group holding it, and the description of another lesson. The text filter
// finds the lessons whose name or description holds the text, the group filter the lesson in the group of
// exactly that name, the chooser's group filter the groups whose name begins with it: letter for letter,
// letter case aside, and "*" and "?" as the wildcards they are.
TEST_F(LessonList, EveryTextFilterTakesTheHostileTableLiterally) {
    const QStringList texty = testsupport::hostileTexts();
    for (int i = 0; i < texty.size(); ++i) {
        vlastniLekce(texty[i]);
        C_skupina popsana;
        popsana.setNazev(QStringLiteral("Popsaná %1").arg(i));
        popsana.setPopis(QStringLiteral("Úvod: ") + texty[i]);
        popsana.Uloz();
    }
    C_skupina_kolekce vse;
    vse.NactiVse();
    const QStringList vsechnySkupiny = skupinyZacinajici(QString());
    ASSERT_EQ(vse.Count(), 5 + 2 * texty.size());

    for (const QString& h : texty) {
        SCOPED_TRACE(h.left(20).toStdString());
        const bool zastupny = testsupport::isProgramWildcard(h);
        QStringList sTextem;
        for (int i = 0; i < vse.Count(); ++i) {
            const C_skupina& s = *vse.Item(i);
            if (zastupny || s.Nazev().contains(h, Qt::CaseInsensitive) ||
                s.Popis().contains(h, Qt::CaseInsensitive))
                sTextem << s.Nazev();
        }
        QStringList skupiny;
        for (const QString& jmeno : vsechnySkupiny)
            if (zastupny || jmeno.startsWith(h, Qt::CaseInsensitive))
                skupiny << jmeno;
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setFiltr(h); }), sTextem);
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setKeyWord(h); }), QStringList{h});
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setKeyWord(h.toUpper()); }), QStringList{h});
        EXPECT_EQ(skupinyZacinajici(h), skupiny);
    }
}

TEST_F(LessonList, EditFiltersListTheUsersOwnRows) {
    // A row written elsewhere with link 0 stands for the lesson of its link_puvodni.
    db().insertRow(QStringLiteral("clanky"), {"link", "link_puvodni", "user", "titulek", "odstraneno"},
                   {0, 777, kPetr, QStringLiteral("Nulová"), platform::db::Value::boolean(false)});
    C_skupina_kolekce k;
    k.NactiVse();
    EXPECT_EQ(k.Item(4)->Nazev(), "Nulová");
    EXPECT_EQ(k.Item(4)->ID(), "777");
    EXPECT_EQ(seznam([](C_skupina_kolekce& k) { k.setFiltrEdit(1); }),
              (QStringList{"Moje lekce", "Moje zvířata", "Nulová"}));
    EXPECT_EQ(seznam([](C_skupina_kolekce& k) { k.setFiltrEdit(2); }),
              (QStringList{"Moje lekce", "Moje zvířata"}));
}

TEST_F(LessonList, LevelFiltersCompareTheAverageLevelWeight) {
    const std::pair<int16_t, QStringList> pripady[] = {
        {1, {"Jídlo", "Moje zvířata", "Velká lekce"}}, {2, {"Deset slov"}}, {3, {}}, {6, {}}};
    for (const auto& [uroven, nazvy] : pripady)
        EXPECT_EQ(seznam([&](C_skupina_kolekce& k) { k.setFiltrUroven(uroven); }), nazvy) << uroven;
}

TEST_F(LessonList, SortingByWordCountPutsLessonsWithoutWordsFirst) {
    C_skupina prazdna;
    prazdna.setNazev(QStringLiteral("Prázdná"));
    prazdna.Uloz();
    EXPECT_EQ(seznam([](C_skupina_kolekce& k) { k.setSortBy(1); }),
              (QStringList{"Prázdná", "Moje lekce", "Jídlo", "Moje zvířata", "Deset slov", "Velká lekce"}));
}

TEST_F(LessonList, TheListStopsAt2000Lessons) {
    {
        platform::db::Transaction t(db());
        for (int i = 0; i < 2500; ++i)
            db().insertRow(QStringLiteral("clanky"),
                           {"link", "link_puvodni", "user", "titulek", "odstraneno"},
                           {5000 + i, 5000 + i, 0, QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')),
                            platform::db::Value::boolean(false)});
        t.commit();
    }
    C_skupina_kolekce k;
    k.NactiVse();
    ASSERT_EQ(k.Count(), 2000);
    EXPECT_EQ(k.Item(0)->Nazev(), "Deset slov");
    EXPECT_EQ(k.Item(1)->Nazev(), "Jídlo");
    EXPECT_EQ(k.Item(1999)->Nazev(), "L1997"); // the first 2000 in order, none overwritten

    // Adding beyond 2000 replaces the last slot.
    C_skupina_kolekce ruky;
    for (int i = 0; i < 2500; ++i)
        ruky.Add(QString::number(i));
    EXPECT_EQ(ruky.Count(), 2000);
    EXPECT_EQ(ruky.Item(1998)->ID(), "1998");
    EXPECT_EQ(ruky.Item(1999)->ID(), "2499");
    ruky.clear();
    EXPECT_EQ(ruky.Count(), 0);
}

TEST_F(LessonList, AddingOneLessonByIdReadsItsRow) {
    C_skupina_kolekce k;
    k.PridatSkupinu(QString::number(kAnimals));
    k.PridatSkupinu(QString::number(kFood));
    ASSERT_EQ(k.Count(), 2);
    EXPECT_EQ(k.Item(0)->Nazev(), "Moje zvířata");
    EXPECT_EQ(k.Item(0)->Count(), 0); // one lesson is read without figures
    EXPECT_EQ(k.Item(1)->Nazev(), "Jídlo");
}

} // namespace
