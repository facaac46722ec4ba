/*
 * Picks the title-page layout of a lesson from a fixed table, by the start of the lesson's name.
 * The constructor copies the table into m_radky, and Lekce then has VyberRadek store the number of
 * the matching row in m_vybrany. The short title is cut with the key of that same row, so the
 * choice has to come first. The layout getters read whatever row m_vybrany points at. Before the
 * first Lekce that is row 0, so their values fit a lesson only after Lekce has run for it.
 */
#include "ui/skin/c_skupina_skiny.h"

#include "core/main_hlavni.h"

namespace {

const QString kObjekt = QStringLiteral("skupina_skiny");

// Key, then TitLeft, TitTop, NameLeft, NameTop, NameWidth, NameHeight, NameForecolor, NameSize, DescLeft,
// DescTop, DescWidth, DescHeight, DescForeColor, DescSize. The last row serves every other name.
const C_Skupina_skiny::Radek kRadky[] = {
    {QStringLiteral("ABC English"), 1560, 3240, 960, 1920, 3015, 1215, 0x800000, 60, 0, 0, 0, 0, 0xFF0000,
     11},
    {QStringLiteral("Reward STA"), 2040, 2160, 1200, 1080, 3615, 735, 0x80000012, 24, 1440, 3140, 3255, 660,
     0x80FFFF, 11},
    {QStringLiteral("Reward ELE"), 2040, 2160, 1200, 1080, 3615, 735, 0x80000012, 24, 1440, 3140, 3255, 660,
     0x80FFFF, 11},
    {QStringLiteral("Reward PRE"), 2040, 2160, 1200, 1080, 3615, 735, 0x80000012, 24, 1440, 3140, 3255, 660,
     0x80FFFF, 11},
    {QStringLiteral("Reward INT"), 2040, 2160, 1200, 1080, 3615, 735, 0x80000012, 24, 1440, 3140, 3255, 660,
     0x80FFFF, 11},
    {QStringLiteral("Reward UPP"), 2040, 2160, 1200, 1080, 3615, 735, 0x80000012, 24, 1440, 3140, 3255, 660,
     0x80FFFF, 11},
    {QStringLiteral("Shine 1"), 1560, 2160, 120, 960, 4695, 735, 0xC0E0FF, 22, 840, 3000, 3255, 660, 0x000040,
     11},
    {QStringLiteral("Shine 2"), 1560, 2160, 120, 960, 4695, 735, 0xFFC0C0, 22, 840, 3000, 3255, 660, 0x400000,
     11},
    {QStringLiteral("Shine 3"), 1560, 2160, 120, 960, 4695, 735, 0xC0FFC0, 22, 840, 3000, 3255, 660, 0x004000,
     11},
    {QStringLiteral("Matrix FND"), 1560, 3480, 120, 1680, 4695, 735, 0xFFC0FF, 22, 840, 2520, 3255, 660,
     0xC000C0, 11},
    {QStringLiteral("Matrix PRE"), 1560, 3480, 120, 1680, 4695, 735, 0xC0FFC0, 22, 840, 2520, 3255, 660,
     0x00C000, 11},
    {QStringLiteral("Matrix INT"), 1560, 3480, 120, 1680, 4695, 735, 0xFFC0C0, 22, 840, 2520, 3255, 660,
     0xFF8080, 11},
    {QStringLiteral("Matrix UPP"), 1560, 3480, 120, 1680, 4695, 735, 0xC0C0FF, 22, 840, 2520, 3255, 660,
     0x8080FF, 11},
    {QStringLiteral("jš 1"), 2640, 3360, 1920, 1800, 2895, 735, 0xFFFFFF, 22, 2040, 2280, 2775, 540, 0xFF8080,
     11},
    {QStringLiteral("jš 2"), 2640, 3360, 1920, 1800, 2895, 735, 0xFFFFFF, 22, 2040, 2280, 2775, 540, 0xC0E0FF,
     11},
    {QStringLiteral("jš 3"), 2640, 3360, 1920, 1800, 2895, 735, 0xFFFFFF, 22, 2040, 2280, 2775, 540, 0xFFC0C0,
     11},
    {QStringLiteral("jš 4"), 2640, 3360, 1920, 1800, 2895, 735, 0xFFFFFF, 22, 2040, 2280, 2775, 540, 0xE0E0E0,
     11},
    {QStringLiteral("Headway BEG"), 1560, 1920, 2160, 75, 2895, 495, 0x004000, 18, 600, 3000, 3855, 1020,
     0xC0FFC0, 11},
    {QStringLiteral("Headway ELE"), 1560, 1920, 2160, 75, 2895, 495, 0x000040, 18, 600, 3000, 3855, 1020,
     0xC0C0FF, 11},
    {QStringLiteral("Headway PRE"), 1560, 1920, 2160, 75, 2895, 495, 0x400000, 18, 600, 3000, 3855, 1020,
     0x404040, 11},
    {QStringLiteral("Headway INT"), 1560, 1920, 2160, 75, 2895, 495, 0x400000, 18, 600, 3000, 3855, 1020,
     0xE0E0E0, 11},
    {QStringLiteral("Headway UPP"), 1560, 1920, 2160, 75, 2895, 495, 0x400040, 18, 600, 3000, 3855, 1020,
     0xFFFFFF, 11},
    {QStringLiteral("Headway ADV"), 1560, 1920, 2160, 75, 2895, 495, 0x004000, 18, 600, 3000, 3855, 1020,
     0xFFFFC0, 11},
    {QStringLiteral("Project 1"), 960, 2160, 120, 1440, 3495, 495, 0xFF0000, 16, 240, 3000, 3255, 1020,
     0xFFFFFF, 11},
    {QStringLiteral("Project 2"), 960, 2160, 120, 1440, 3495, 495, 0xFF0000, 16, 240, 3000, 3255, 1020,
     0xFFFFFF, 11},
    {QStringLiteral("Project 3"), 960, 2160, 120, 1440, 3495, 495, 0xFF0000, 16, 240, 3000, 3255, 1020,
     0xFFFFFF, 11},
    {QStringLiteral("Project 4"), 960, 2160, 120, 1440, 3495, 495, 0xFF0000, 16, 240, 3000, 3255, 1020,
     0xFFFFFF, 11},
    {QStringLiteral("Project Plus"), 960, 2760, 120, 1920, 3495, 495, 0x00FFFF, 16, 240, 3360, 3255, 900,
     0xFF0000, 11},
    {QStringLiteral("KWR"), 1560, 2160, 720, 960, 3495, 700, 0x800000, 16, 360, 3000, 4215, 780, 0x404040,
     11},
    {QStringLiteral("The O. C."), 1440, 120, 360, 2445, 4215, 735, 0x000000, 16, 360, 2880, 4215, 660,
     0x0040C0, 11},
    {QStringLiteral("Futurama"), 1560, 2040, 1800, 3480, 3015, 495, 0xE0E0E0, 18, 720, 3960, 4215, 300,
     0x808080, 7},
    {QStringLiteral("none"), 1560, 3000, 1080, 2000, 3000, 700, 0x000040, 16, 1080, 2900, 3000, 900, 0x755A4A,
     8},
};

} // namespace

// The table has to be filled here, because radek() indexes m_radky without a check and m_vybrany
// already points at row 0.
C_Skupina_skiny::C_Skupina_skiny() {
    NactiNasilne();
}

// assign replaces the whole content, so a repeated call leaves the same 32 rows and no duplicates,
// and a row number chosen earlier stays valid.
void C_Skupina_skiny::NactiNasilne() {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("NactiNasilne"), QString());
    m_radky.assign(std::begin(kRadky), std::end(kRadky));
}

// With a picture, "Reward STA - Unit 3" selects row 1, leaves " - Unit 3" after the key and ends
// as the short title "Unit 3". Without a picture the short title is the full name, whatever row
// was chosen.
void C_Skupina_skiny::Lekce(const QString& Nazev, bool ObsahujeObrazek) {
    Main_hlavni::ZapisDoLogu(kObjekt, QStringLiteral("lekce"), Nazev);
    m_nazev = Nazev;
    // Must run before MaKlicSerie() and before the key's length is read, since both depend on
    // m_vybrany.
    VyberRadek();
    // The full name is the default that both early returns below leave in place.
    m_nadpisShort = Nazev;
    // The fallback row's key "none" was never matched against the name, so its length must not be
    // used to cut the name.
    if (!ObsahujeObrazek || !MaKlicSerie())
        return;
    // The key is a series only where the name ends there or goes on with a blank or "-": "Project 10" is
    // not lesson 0 of "Project 1".
    const qsizetype delka = m_radky[static_cast<size_t>(m_vybrany)].klic.size();
    const QString zbytek = Nazev.mid(delka);
    // Only the title is affected here: "Project 10" keeps the layout of row 23, "Project 1", but
    // shows its full name.
    if (!zbytek.isEmpty() && !zbytek.startsWith(u' ') && !zbytek.startsWith(u'-'))
        return;
    QString kratky = zbytek;
    // Each pass removes at most one character, in the fixed order blank, hyphen, blank. Thus " -
    // 5" and "-5" both become "5", while a second hyphen would stay. A name that is nothing but
    // the key ends as an empty short title.
    for (QChar znak : {QChar(u' '), QChar(u'-'), QChar(u' ')})
        if (kratky.startsWith(znak))
            kratky.remove(0, 1);
    m_nadpisShort = kratky;
}

// The first row whose key begins the name wins, so a key that extends another key would have to
// stand before it in the table. The comparison minds letter case: "project 1" falls through to the
// last row.
void C_Skupina_skiny::VyberRadek() {
    const int posledni = static_cast<int>(m_radky.size()) - 1;
    // The loop stops short of the last row, whose key is not compared; that row is reached only by
    // falling through, which is what MaKlicSerie() relies on.
    for (int i = 0; i < posledni; ++i)
        if (m_nazev.startsWith(m_radky[static_cast<size_t>(i)].klic, Qt::CaseSensitive)) {
            m_vybrany = i;
            return;
        }
    m_vybrany = posledni;
}
