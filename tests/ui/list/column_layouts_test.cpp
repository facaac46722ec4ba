// The nine column layouts, record by record, against the layout tables written out below; the reset and
// what a second loader keeps.
#include "ui/list/c_vzhled_prehledu.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// "## loader", then "H VelPolozky VelPolozkyAktualni PocetSloupcu PocetSloupcuAktualni", then one "R" line
// per record: rec ItemPolozky Typobsahu X Y Hpozice Vpozice Hcentrovani VCentrovani Velpisma Tucne Kurziva
// Podtrzeni Width ZpusobVykreslovaniObr.
const char* const kTabulky = R"(
## NactiVypisSkupin
H 600 600 7 7
R 0 2 2 800 0 2 1 0 0 10 0 0 0 0 1
R 1 0 2 800 0 2 1 0 0 10 0 0 0 0 2
R 2 2 0 1000 0 2 1 2 0 10 0 0 0 0 0
R 3 0 0 150 50 0 0 1 1 12 1 0 0 0 0
R 4 1 0 150 300 0 0 1 1 8 0 0 0 -1 0
R 5 4 2 0 0 2 1 2 0 10 0 0 0 0 1
R 6 3 2 0 0 2 1 2 0 10 0 0 0 0 2
R 7 0 0 150 50 0 0 1 1 12 1 0 0 0 0
R 8 1 0 150 300 0 0 1 1 8 0 0 0 -1 0
R 9 2 2 800 0 2 1 0 0 10 0 0 0 0 1
R 10 0 2 800 0 2 1 0 0 10 0 0 0 0 2
R 11 2 0 1000 0 2 1 2 0 10 0 0 0 0 0
R 12 4 2 0 0 2 1 2 0 10 0 0 0 0 1
R 13 3 2 0 0 2 1 2 0 10 0 0 0 0 2
## NactiVypisSlovicek
H 400 2000 11 12
R 0 0 0 250 0 0 1 1 0 12 1 0 0 2500 0
R 1 1 0 2700 0 0 1 1 0 12 0 1 0 -1500 0
R 2 7 2 1250 0 2 1 0 0 10 0 0 0 0 1
R 3 1 2 1250 0 2 1 0 0 10 0 0 0 0 2
R 4 8 2 500 0 2 1 0 0 10 0 0 0 0 1
R 5 3 2 500 0 2 1 0 0 10 0 0 0 0 2
R 6 2 2 900 0 2 1 0 0 10 0 0 0 0 0
R 7 9 2 0 0 0 1 1 0 10 0 0 0 0 1
R 8 4 2 0 0 0 1 1 0 10 0 0 0 0 2
R 9 11 2 1550 0 2 1 0 0 10 0 0 0 0 1
R 10 12 2 1550 0 2 1 0 0 10 0 0 0 0 2
R 11 0 0 250 500 0 0 1 0 14 1 0 0 2500 0
R 12 1 0 2700 500 0 0 1 0 12 1 1 0 -1500 0
R 13 2 0 250 1000 0 0 1 1 10 0 0 0 -2500 0
R 14 0 2 1250 0 2 1 0 0 10 0 0 0 0 0
R 15 5 0 250 150 0 2 1 2 8 0 1 0 -2500 0
R 16 6 3 250 700 0 0 1 1 10 0 0 0 0 0
R 17 9 2 0 500 0 0 1 0 10 0 0 0 0 1
R 18 4 2 0 500 0 0 1 0 10 0 0 0 0 2
R 19 5 2 0 1250 0 0 1 1 8 0 1 0 -2500 0
R 20 6 2 200 1000 2 1 2 0 10 0 0 0 -2500 0
R 21 7 0 250 1250 0 0 1 1 10 0 0 0 -2500 0
R 22 8 0 2700 200 0 0 2 0 10 0 1 0 0 0
## NactiVypisSlovicekTiskSmall
H 400 2000 3 9
R 0 0 0 250 0 0 1 1 0 12 1 0 0 0 0
R 1 1 0 4000 0 2 1 1 0 12 0 1 0 0 0
R 2 6 3 3400 0 0 1 1 0 10 0 0 0 0 0
## NactiVypisSlovicekTisk
H 2000 2000 5 9
R 0 0 0 250 500 0 0 1 0 14 1 0 0 0 0
R 1 1 0 2700 500 0 0 1 0 12 1 1 0 0 0
R 2 2 0 250 1000 0 0 1 1 10 0 0 0 -2500 0
R 3 0 2 1250 0 2 1 0 0 10 0 0 0 0 0
R 4 6 3 250 700 0 0 1 1 10 0 0 0 0 0
R 5 6 2 200 1000 2 1 2 0 10 0 0 0 -2500 0
## NactiVypisZkouseni
H 500 800 2 3
R 0 0 0 150 100 0 0 1 1 16 1 0 0 0 0
R 1 2 0 200 0 2 1 2 0 10 0 0 0 -1 0
R 2 0 0 150 100 0 0 1 1 16 1 0 0 0 0
R 3 1 0 150 450 0 0 1 1 10 1 1 0 -800 0
R 4 2 0 200 0 2 1 2 0 10 0 0 0 0 0
## NactiVypisHer
H 800 800 4 4
R 0 0 0 1000 100 0 0 1 1 16 1 0 0 0 0
R 1 1 0 1000 450 0 0 1 1 10 1 1 0 -1 0
R 2 0 2 500 0 0 1 0 0 10 0 0 0 0 1
R 3 1 2 500 0 0 1 0 0 10 0 0 0 0 2
R 4 0 0 1000 100 0 0 1 1 16 1 0 0 0 0
R 5 1 0 1000 450 0 0 1 1 10 1 1 0 -1 0
R 6 0 2 500 0 0 1 0 0 10 0 0 0 0 1
R 7 1 2 500 0 0 1 0 0 10 0 0 0 0 2
## NactiVypisStitku
H 300 300 2 2
R 0 0 0 150 0 0 0 1 1 10 0 0 0 0 0
R 1 1 0 150 0 2 0 0 1 10 0 0 0 -1 0
R 2 0 0 150 0 0 0 1 1 10 0 0 0 0 0
R 3 1 0 150 0 2 0 0 1 10 0 0 0 -1 0
## NactiVypisSlovicekDoHer
H 300 300 4 4
R 0 0 0 300 0 0 0 1 1 10 0 0 0 0 0
R 1 1 0 150 0 2 0 0 1 10 0 0 0 -1 0
R 2 1 2 0 0 0 1 1 0 10 0 0 0 0 1
R 3 0 2 0 0 0 1 1 0 10 0 0 0 0 2
R 4 0 0 300 0 0 0 1 1 10 0 0 0 0 0
R 5 1 0 150 0 2 0 0 1 10 0 0 0 -1 0
R 6 1 2 0 0 0 1 1 0 10 0 0 0 0 1
R 7 0 2 0 0 0 1 1 0 10 0 0 0 0 2
## NactiVypisUzivatelu
H 1000 1000 3 3
R 0 0 0 1500 -400 0 1 1 0 20 0 0 0 0 0
R 1 3 2 750 0 0 1 0 0 10 0 0 0 0 0
R 2 1 0 1500 50 0 2 1 2 10 0 0 0 0 0
R 3 0 0 1500 -400 0 1 1 0 20 0 0 0 0 0
R 4 3 2 750 0 0 1 0 0 10 0 0 0 0 0
R 5 1 0 1500 50 0 2 1 2 10 0 0 0 0 0
)";

// What one table expects: the four numbers of its H line in the order written, and its records by
// number. Keeping records in a map lets the comparison tell a record the loader leaves alone from
// one it sets.
struct Ocekavani {
    std::vector<int> rozmery;
    std::map<int, Sloupec> zaznamy;
};

// Reads the tables line by line. A "##" line selects the entry that the following H and R lines
// fill, so each table must begin with one; before the first there is no entry to write to.
std::map<QString, Ocekavani> nactiTabulky() {
    std::map<QString, Ocekavani> result;
    Ocekavani* aktualni = nullptr;
    // The raw string begins and ends with a line break, and skipping empty parts drops the blank
    // lines this would give, so pole[0] exists for every line.
    for (const QString& radek : QString::fromUtf8(kTabulky).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList pole = radek.split(u' ', Qt::SkipEmptyParts);
        if (pole[0] == u"##") {
            // The pointer stays valid while later tables are added, because std::map does not move
            // its elements.
            aktualni = &result[pole[1]];
        } else if (pole[0] == u"H") {
            for (int i = 1; i <= 4; ++i)
                aktualni->rozmery.push_back(pole[i].toInt());
        } else {
            Sloupec s; // a fresh object: fields the tables do not list are 0
            // Field 0 is the "R" and field 1 the record number, so the values start at 2. In "R 3
            // 0 0 150 50 0 0 1 1 12 1 0 0 0 0" record 3 gets X 150, Y 50, both centrings 1, size
            // 12 and bold.
            s.ItemPolozky = static_cast<int16_t>(pole[2].toInt());
            s.Typobsahu = pole[3].toInt();
            s.X = pole[4].toFloat();
            s.Y = pole[5].toFloat();
            s.Hpozice = pole[6].toInt();
            s.Vpozice = pole[7].toInt();
            s.Hcentrovani = pole[8].toInt();
            s.VCentrovani = pole[9].toInt();
            s.Velpisma = static_cast<int16_t>(pole[10].toInt());
            // The three flags are compared as text, so only a plain "1" counts as set.
            s.Tucne = pole[11] == u"1";
            s.Kurziva = pole[12] == u"1";
            s.Podtrzeni = pole[13] == u"1";
            s.Width = pole[14].toFloat();
            s.ZpusobVykreslovaniObr = pole[15].toInt();
            // Records are stored by their number and not by their place in the table, so the order
            // of the R lines does not matter, and a number given twice would keep only its last
            // line.
            aktualni->zaznamy[pole[1].toInt()] = s;
        }
    }
    return result;
}

// What the reset leaves in a record that no loader touched.
Sloupec poResetu(int zaznam) {
    Sloupec s;
    // The reset reaches records 0 to 29 only. Record 29 therefore expects both centrings 1 and
    // size 10, while record 30 expects a default object.
    if (zaznam < 30) {
        s.Hcentrovani = 1;
        s.VCentrovani = 1;
        s.Velpisma = 10;
    }
    return s;
}

// The keys must match the names on the "##" lines exactly, since the test uses the table's name to
// find the loader to call.
const std::map<QString, std::function<void(C_vzhledPrehledu&)>> kNacitace = {
    {QStringLiteral("NactiVypisSkupin"), &C_vzhledPrehledu::NactiVypisSkupin},
    {QStringLiteral("NactiVypisSlovicek"), &C_vzhledPrehledu::NactiVypisSlovicek},
    {QStringLiteral("NactiVypisSlovicekTiskSmall"), &C_vzhledPrehledu::NactiVypisSlovicekTiskSmall},
    {QStringLiteral("NactiVypisSlovicekTisk"), &C_vzhledPrehledu::NactiVypisSlovicekTisk},
    {QStringLiteral("NactiVypisZkouseni"), &C_vzhledPrehledu::NactiVypisZkouseni},
    {QStringLiteral("NactiVypisHer"), &C_vzhledPrehledu::NactiVypisHer},
    {QStringLiteral("NactiVypisStitku"), &C_vzhledPrehledu::NactiVypisStitku},
    {QStringLiteral("NactiVypisSlovicekDoHer"), &C_vzhledPrehledu::NactiVypisSlovicekDoHer},
    {QStringLiteral("NactiVypisUzivatelu"), &C_vzhledPrehledu::NactiVypisUzivatelu},
};

TEST(ColumnLayouts, EveryLoaderMatchesItsTable) {
    const auto tabulky = nactiTabulky();
    // Equal sizes, together with the lookup of each table's name below, mean that every loader has
    // a table and every table a loader. A table name without a loader would make at() throw.
    ASSERT_EQ(tabulky.size(), kNacitace.size());
    for (const auto& [jmeno, ocekavani] : tabulky) {
        SCOPED_TRACE(jmeno.toStdString());
        // Each loader gets a new object, so nothing left by an earlier layout can hide a value it
        // fails to set.
        C_vzhledPrehledu vzhled;
        kNacitace.at(jmeno)(vzhled);
        EXPECT_EQ(vzhled.VelPolozky(), ocekavani.rozmery[0]);
        EXPECT_EQ(vzhled.VelPolozkyAktualni(), ocekavani.rozmery[1]);
        EXPECT_EQ(vzhled.PocetSloupcu(), ocekavani.rozmery[2]);
        EXPECT_EQ(vzhled.PocetSloupcuAktualni(), ocekavani.rozmery[3]);
        // All records are compared, not only the listed ones, so a loader that writes past its
        // table is caught too. After NactiVypisStitku, for example, records 0 to 3 must match the
        // table and 4 to 29 the reset.
        for (int r = 0; r < C_vzhledPrehledu::kPocetZaznamu; ++r) {
            const auto it = ocekavani.zaznamy.find(r);
            EXPECT_EQ(vzhled.Zaznam(r), it != ocekavani.zaznamy.end() ? it->second : poResetu(r))
                << "record " << r;
        }
        // Loading again gives the same layout.
        C_vzhledPrehledu znovu = vzhled;
        // The second load runs on a copy, so the first result stays unchanged to compare with. A
        // loader that added to its old values instead of setting them would differ here.
        kNacitace.at(jmeno)(znovu);
        for (int r = 0; r < C_vzhledPrehledu::kPocetZaznamu; ++r)
            EXPECT_EQ(znovu.Zaznam(r), vzhled.Zaznam(r));
    }
}

TEST(ColumnLayouts, FreshObjectAndSecondLoader) {
    C_vzhledPrehledu vzhled;
    // A new object already has the heights of the word layout, 400 and 2000, but no columns, and
    // its first 30 records are already reset.
    EXPECT_EQ(vzhled.VelPolozky(), 400);
    EXPECT_EQ(vzhled.VelPolozkyAktualni(), 2000);
    EXPECT_EQ(vzhled.PocetSloupcu(), 0);
    EXPECT_EQ(vzhled.PocetSloupcuAktualni(), 0);
    EXPECT_EQ(vzhled.Zaznam(0), poResetu(0));
    EXPECT_EQ(vzhled.Zaznam(30), Sloupec{});

    // The word layout sets records 0 to 22; the group layout only 0 to 3, so 4 to 22 stay the words'.
    vzhled.NactiVypisSlovicek();
    // Loading a second layout does not clear the object. The reset rewrites the centrings and the
    // font size of records 0 to 29 and leaves their other fields, so a loader cannot count on it
    // to clear what an earlier layout wrote.
    vzhled.NactiVypisStitku();
    EXPECT_EQ(vzhled.VelPolozky(), 300);
    // The word layout gave record 16 item 6 and content type 3. Neither the reset nor the second
    // loader writes them, so both remain.
    EXPECT_EQ(vzhled.ItemPolozky(16), 6);
    EXPECT_EQ(vzhled.Typobsahu(16), 3);
    // Record 11 had size 14 from the word layout.
    EXPECT_EQ(vzhled.Velpisma(11), 10);   // the reset gives records 0 to 29 back their 10 pt
    EXPECT_EQ(vzhled.Hcentrovani(11), 1); // the reset rewrote the anchoring of records 0 to 29
    // The word layout had set 2 here, so the 1 can only come from the reset.
    EXPECT_EQ(vzhled.Hcentrovani(20), 1);
    // The width is not part of the reset, so the word layout's value stays even though the same
    // record lost its centring.
    EXPECT_EQ(vzhled.Width(20), -2500);
}

} // namespace
