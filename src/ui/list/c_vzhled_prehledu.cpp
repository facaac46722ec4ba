/*
 * Fills a set of column records that describe how an item of a list is laid out, one fixed table
 * per kind of list. Each public loader passes its table and sizes to nacti(), which resets the
 * records, copies the table's rows over them and then sets two item heights and two column counts.
 * In the on-screen tables the rows of an ordinary item come first and those of the current item
 * follow. Loading a layout replaces the one before, as there is a single set of records.
 */
#include "ui/list/c_vzhled_prehledu.h"

// A record as the loaders write it: the record number and its fields in the order of the layout tables.
struct C_vzhledPrehledu::Radek {
    // The tables fill these fields by position, so adding or moving one shifts the values in every
    // row. Record 1 of the words, {1, 1, 0, 2700, 0, 0, 1, 1, 0, 12, 0, 1, 0, -1500, 0}, reads as
    // cell 1, Typobsahu 0, X 2700, Y 0, Hpozice 0, Vpozice 1, Hcentrovani 1, VCentrovani 0, 12 pt,
    // only Kurziva set of the three flags, Width -1500 and ZpusobVykreslovaniObr 0.
    int zaznam;
    int16_t ItemPolozky;
    int32_t Typobsahu;
    float X, Y;
    int32_t Hpozice, Vpozice, Hcentrovani, VCentrovani;
    int16_t Velpisma;
    bool Tucne, Kurziva, Podtrzeni;
    float Width;
    int32_t ZpusobVykreslovaniObr;
};

// Item heights in twips and record counts, each first for an ordinary item and then for the
// current one.
struct C_vzhledPrehledu::Rozmery {
    int16_t VelPolozky, VelPolozkyAktualni, PocetSloupcu, PocetSloupcuAktualni;
};

namespace {

using Radek = C_vzhledPrehledu::Radek;
using Rozmery = C_vzhledPrehledu::Rozmery;

// Lessons: the current item is as tall as the others and draws its title first.
const Radek kVypisSkupin[] = {
    {0, 2, 2, 800, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 1},   {1, 0, 2, 800, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 2},
    {2, 2, 0, 1000, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 0},  {3, 0, 0, 150, 50, 0, 0, 1, 1, 12, 1, 0, 0, 0, 0},
    {4, 1, 0, 150, 300, 0, 0, 1, 1, 8, 0, 0, 0, -1, 0}, {5, 4, 2, 0, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 1},
    {6, 3, 2, 0, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 2},     {7, 0, 0, 150, 50, 0, 0, 1, 1, 12, 1, 0, 0, 0, 0},
    {8, 1, 0, 150, 300, 0, 0, 1, 1, 8, 0, 0, 0, -1, 0}, {9, 2, 2, 800, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 1},
    {10, 0, 2, 800, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 2},  {11, 2, 0, 1000, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 0},
    {12, 4, 2, 0, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 1},    {13, 3, 2, 0, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 2},
};
// 7 + 7 covers the 14 rows: records 0 to 6 are the ordinary item and 7 to 13 the current one. A
// row added to the first half moves the numbers of the second, and the count has to grow with it.
constexpr Rozmery kVypisSkupinRozmery{600, 600, 7, 7};
// Words: one line per word with its icons near the right side; the current word is a 2000-twip card.
const Radek kVypisSlovicek[] = {
    {0, 0, 0, 250, 0, 0, 1, 1, 0, 12, 1, 0, 0, 2500, 0},
    {1, 1, 0, 2700, 0, 0, 1, 1, 0, 12, 0, 1, 0, -1500, 0},
    {2, 7, 2, 1250, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 1},
    {3, 1, 2, 1250, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 2},
    {4, 8, 2, 500, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 1},
    {5, 3, 2, 500, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 2},
    {6, 2, 2, 900, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 0},
    {7, 9, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 1},
    {8, 4, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 2},
    {9, 11, 2, 1550, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 1},
    {10, 12, 2, 1550, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 2},
    {11, 0, 0, 250, 500, 0, 0, 1, 0, 14, 1, 0, 0, 2500, 0},
    {12, 1, 0, 2700, 500, 0, 0, 1, 0, 12, 1, 1, 0, -1500, 0},
    {13, 2, 0, 250, 1000, 0, 0, 1, 1, 10, 0, 0, 0, -2500, 0},
    {14, 0, 2, 1250, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 0},
    {15, 5, 0, 250, 150, 0, 2, 1, 2, 8, 0, 1, 0, -2500, 0},
    {16, 6, 3, 250, 700, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0},
    {17, 9, 2, 0, 500, 0, 0, 1, 0, 10, 0, 0, 0, 0, 1},
    {18, 4, 2, 0, 500, 0, 0, 1, 0, 10, 0, 0, 0, 0, 2},
    {19, 5, 2, 0, 1250, 0, 0, 1, 1, 8, 0, 1, 0, -2500, 0},
    {20, 6, 2, 200, 1000, 2, 1, 2, 0, 10, 0, 0, 0, -2500, 0},
    {21, 7, 0, 250, 1250, 0, 0, 1, 1, 10, 0, 0, 0, -2500, 0},
    {22, 8, 0, 2700, 200, 0, 0, 2, 0, 10, 0, 1, 0, 0, 0},
};
// Records 0 to 10 make the 400-twip line and 11 to 22 the card, 11 + 12 = 23 rows. Rows with
// ZpusobVykreslovaniObr 1 and 2 come in pairs at the same X and Y, as with cells 7 and 1 at X
// 1250, so a moved icon needs both rows changed.
constexpr Rozmery kVypisSlovicekRozmery{400, 2000, 11, 12};
// Printed words, compact: English, Czech and the pronunciation on one line.
const Radek kVypisSlovicekTiskSmall[] = {
    {0, 0, 0, 250, 0, 0, 1, 1, 0, 12, 1, 0, 0, 0, 0},
    {1, 1, 0, 4000, 0, 2, 1, 1, 0, 12, 0, 1, 0, 0, 0},
    {2, 6, 3, 3400, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 0},
};
constexpr Rozmery kVypisSlovicekTiskSmallRozmery{400, 2000, 3, 9};
// Printed words, large: the word card; record 5 lies beyond the printed records.
const Radek kVypisSlovicekTisk[] = {
    {0, 0, 0, 250, 500, 0, 0, 1, 0, 14, 1, 0, 0, 0, 0},
    {1, 1, 0, 2700, 500, 0, 0, 1, 0, 12, 1, 1, 0, 0, 0},
    {2, 2, 0, 250, 1000, 0, 0, 1, 1, 10, 0, 0, 0, -2500, 0},
    {3, 0, 2, 1250, 0, 2, 1, 0, 0, 10, 0, 0, 0, 0, 0},
    {4, 6, 3, 250, 700, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0},
    {5, 6, 2, 200, 1000, 2, 1, 2, 0, 10, 0, 0, 0, -2500, 0},
};
// The ordinary height is the card's 2000 too. Records 0 to 2 repeat records 11 to 13 of the words
// on screen, except that the first two have Width 0, so a change to the card there doesn't reach
// the print by itself.
constexpr Rozmery kVypisSlovicekTiskRozmery{2000, 2000, 5, 9};
// Test types: the current one adds its description.
const Radek kVypisZkouseni[] = {
    {0, 0, 0, 150, 100, 0, 0, 1, 1, 16, 1, 0, 0, 0, 0}, {1, 2, 0, 200, 0, 2, 1, 2, 0, 10, 0, 0, 0, -1, 0},
    {2, 0, 0, 150, 100, 0, 0, 1, 1, 16, 1, 0, 0, 0, 0}, {3, 1, 0, 150, 450, 0, 0, 1, 1, 10, 1, 1, 0, -800, 0},
    {4, 2, 0, 200, 0, 2, 1, 2, 0, 10, 0, 0, 0, 0, 0},
};
// Records 0 and 1 are the ordinary item, 2 to 4 the current one. The description starts at Y 450,
// which needs the 800-twip height; an ordinary item has only 500.
constexpr Rozmery kVypisZkouseniRozmery{500, 800, 2, 3};
// Games: picture cell 0 is the icon's mask, 1 the icon.
const Radek kVypisHer[] = {
    {0, 0, 0, 1000, 100, 0, 0, 1, 1, 16, 1, 0, 0, 0, 0}, {1, 1, 0, 1000, 450, 0, 0, 1, 1, 10, 1, 1, 0, -1, 0},
    {2, 0, 2, 500, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 1},    {3, 1, 2, 500, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 2},
    {4, 0, 0, 1000, 100, 0, 0, 1, 1, 16, 1, 0, 0, 0, 0}, {5, 1, 0, 1000, 450, 0, 0, 1, 1, 10, 1, 1, 0, -1, 0},
    {6, 0, 2, 500, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 1},    {7, 1, 2, 500, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 2},
};
// Records 4 to 7 repeat 0 to 3, so the current game is laid out like the others. A change to one
// half has to be made in the other as well to keep that.
constexpr Rozmery kVypisHerRozmery{800, 800, 4, 4};
// Lesson groups: the name and the lesson count.
const Radek kVypisStitku[] = {
    {0, 0, 0, 150, 0, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0},
    {1, 1, 0, 150, 0, 2, 0, 0, 1, 10, 0, 0, 0, -1, 0},
    {2, 0, 0, 150, 0, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0},
    {3, 1, 0, 150, 0, 2, 0, 0, 1, 10, 0, 0, 0, -1, 0},
};
// Both halves are equal here too: records 2 and 3 repeat 0 and 1 at the same height.
constexpr Rozmery kVypisStitkuRozmery{300, 300, 2, 2};
// Word lists inside games: picture cell 0 is the mark, 1 its mask.
const Radek kVypisSlovicekDoHer[] = {
    {0, 0, 0, 300, 0, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0}, {1, 1, 0, 150, 0, 2, 0, 0, 1, 10, 0, 0, 0, -1, 0},
    {2, 1, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 1},   {3, 0, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 2},
    {4, 0, 0, 300, 0, 0, 0, 1, 1, 10, 0, 0, 0, 0, 0}, {5, 1, 0, 150, 0, 2, 0, 0, 1, 10, 0, 0, 0, -1, 0},
    {6, 1, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 1},   {7, 0, 2, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 2},
};
// The mask's row, cell 1 with ZpusobVykreslovaniObr 1, stands before the mark's row, cell 0 with
// 2. The cells are the other way round than in the games table, where the mask is cell 0.
constexpr Rozmery kVypisSlovicekDoHerRozmery{300, 300, 4, 4};
// Users: the name centred on the item's middle (Vpozice 1 ignores its Y), the last login below.
const Radek kVypisUzivatelu[] = {
    {0, 0, 0, 1500, -400, 0, 1, 1, 0, 20, 0, 0, 0, 0, 0},
    {1, 3, 2, 750, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0},
    {2, 1, 0, 1500, 50, 0, 2, 1, 2, 10, 0, 0, 0, 0, 0},
    {3, 0, 0, 1500, -400, 0, 1, 1, 0, 20, 0, 0, 0, 0, 0},
    {4, 3, 2, 750, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0},
    {5, 1, 0, 1500, 50, 0, 2, 1, 2, 10, 0, 0, 0, 0, 0},
};
// Records 3 to 5 repeat 0 to 2, so the current user has the same layout and height.
constexpr Rozmery kVypisUzivateluRozmery{1000, 1000, 3, 3};

} // namespace

// Starts with the item heights of the words layout but loads no table; the columns come with the
// first loader call.
C_vzhledPrehledu::C_vzhledPrehledu() {
    reset();
    m_velPolozky = 400;
    m_velPolozkyAktualni = 2000;
}

// Records 0 to 29 start every layout anchored at their top-left point in 10 pt; record 30 is left alone.
void C_vzhledPrehledu::reset() {
    for (int i = 0; i < kPocetZaznamu - 1; ++i) {
        Sloupec& s = upravit(i);
        // These five fields are all that is reset. In a record the next table doesn't fill, the
        // cell, X, Y, Width and the font flags stay as the previous layout left them: after the
        // words with 23 rows, loading the lesson groups with 4 leaves them in records 4 to 22.
        s.Hcentrovani = 1;
        s.VCentrovani = 1;
        s.Hpozice = 0;
        s.Vpozice = 0;
        s.Velpisma = 10;
    }
}

// Taking the table as an array reference lets the loop cover exactly its rows, with no separate
// length to keep in step.
template <std::size_t N> void C_vzhledPrehledu::nacti(const Radek (&radky)[N], const Rozmery& rozmery) {
    reset();
    for (const Radek& r : radky) {
        // The row's own number picks the record, not its place in the table, so two rows with the
        // same number would leave only the later one.
        Sloupec& s = upravit(r.zaznam);
        s.ItemPolozky = r.ItemPolozky;
        s.Typobsahu = r.Typobsahu;
        s.X = r.X;
        s.Y = r.Y;
        s.Hpozice = r.Hpozice;
        s.Vpozice = r.Vpozice;
        s.Hcentrovani = r.Hcentrovani;
        s.VCentrovani = r.VCentrovani;
        s.Velpisma = r.Velpisma;
        s.Tucne = r.Tucne;
        s.Kurziva = r.Kurziva;
        s.Podtrzeni = r.Podtrzeni;
        s.Width = r.Width;
        s.ZpusobVykreslovaniObr = r.ZpusobVykreslovaniObr;
    }
    // Heights and counts are replaced together with the records, so none of them is left over from
    // the previous layout.
    m_velPolozky = rozmery.VelPolozky;
    m_velPolozkyAktualni = rozmery.VelPolozkyAktualni;
    m_pocetSloupcu = rozmery.PocetSloupcu;
    m_pocetSloupcuAktualni = rozmery.PocetSloupcuAktualni;
}

// This loader and those below only pair a table with its sizes. A new layout needs both constants
// and one more such method.
void C_vzhledPrehledu::NactiVypisSkupin() {
    nacti(kVypisSkupin, kVypisSkupinRozmery);
}
void C_vzhledPrehledu::NactiVypisSlovicek() {
    nacti(kVypisSlovicek, kVypisSlovicekRozmery);
}
void C_vzhledPrehledu::NactiVypisSlovicekTiskSmall() {
    nacti(kVypisSlovicekTiskSmall, kVypisSlovicekTiskSmallRozmery);
}
void C_vzhledPrehledu::NactiVypisSlovicekTisk() {
    nacti(kVypisSlovicekTisk, kVypisSlovicekTiskRozmery);
}
void C_vzhledPrehledu::NactiVypisZkouseni() {
    nacti(kVypisZkouseni, kVypisZkouseniRozmery);
}
void C_vzhledPrehledu::NactiVypisHer() {
    nacti(kVypisHer, kVypisHerRozmery);
}
void C_vzhledPrehledu::NactiVypisStitku() {
    nacti(kVypisStitku, kVypisStitkuRozmery);
}
void C_vzhledPrehledu::NactiVypisSlovicekDoHer() {
    nacti(kVypisSlovicekDoHer, kVypisSlovicekDoHerRozmery);
}
void C_vzhledPrehledu::NactiVypisUzivatelu() {
    nacti(kVypisUzivatelu, kVypisUzivateluRozmery);
}
