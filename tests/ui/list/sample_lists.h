// Sample lists with the cell numbering of each list kind, pictures from the skin, for the gallery and the
// benchmark.
#pragma once

#include "fixture_list.h"
#include "platform/drawing/drawing_surface.h"
#include "ui/skin/c_skiny.h"

#include <QPainter>

namespace testsupport {

// A word picture: a coloured tile with a circle, as large as the pictures of words are.
inline QImage obrazekSlova(int i) {
    QImage obrazek(90, 68, QImage::Format_RGB32);
    // The hue must stay below 360, so the product wraps: picture 8 gets 376 % 360 = 16. As 47 and
    // 360 share no factor, no hue returns before picture 360, and neighbours differ clearly.
    obrazek.fill(QColor::fromHsv((i * 47) % 360, 90, 240));
    QPainter p(&obrazek);
    // Half a turn round the colour wheel from the tile, so the circle stands out on each hue:
    // picture 4 has a tile of 188 and a circle of 368 % 360 = 8.
    p.setBrush(QColor::fromHsv((i * 47 + 180) % 360, 160, 200));
    p.drawEllipse(20, 10, 50, 48);
    return obrazek;
}

// Builds word items by cycling through eight words, while the running number keeps ids, examples
// and notes distinct. Marks and optional cells depend on remainders of the index, so a list of a
// given length has the same mix on each call. A count of zero gives an empty list.
inline FixtureList slova(const C_Skiny& skin, int pocet) {
    static const char* const kSlova[][3] = {
        {"apple", "jablko", "@pl"},
        {"bridge", "most", "brid"},
        {"cheerful", "veselý, radostný", "ší@f,l"},
        {"to look forward to something", "těšit se na něco", "luk"},
        {"knife", "nůž", "naif"},
        {"yellow", "žlutý", "jel@u"},
        {"ship", "loď", "šip"},
        {"thoroughly", "důkladně, úplně, naprosto a do hloubky", "0ar@li"},
    };
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        // The divisor must equal the number of rows in the table; item 8 starts again at the first
        // word.
        const auto& s = kSlova[i % 8];
        FixtureItem w;
        w.id = QString::number(1000 + i);
        // The position in this list is the cell number. The two empty entries hold cells 3 and 4,
        // so that the usage text lands in cell 5 and the pronunciation in cell 6.
        w.texty = {QString::fromUtf8(s[0]),
                   QString::fromUtf8(s[1]),
                   QStringLiteral("příklad: %1 %2").arg(QString::fromUtf8(s[0])).arg(i),
                   {},
                   {},
                   QStringLiteral("užití: hovorově"),
                   QString::fromUtf8(s[2]),
                   QStringLiteral("poznámka ke slovu č. %1").arg(i),
                   i % 3 == 0 ? QStringLiteral("went, gone") : QString()};
        // Items 1, 4, 7 and so on get the bad mark. Picture and mask both follow this one flag, so
        // they cannot come from different marks.
        const bool dobre = i % 3 != 1;
        w.obrazky[0] = obrazekSlova(i);
        w.obrazky[1] = dobre ? skin.Dobre() : skin.Spatne();
        w.obrazky[7] = dobre ? skin.DobreMask() : skin.SpatneMask();
        if (i % 2 == 0)
            w.obrazky[2] = skin.IcoPicture();
        w.obrazky[3] = skin.IcoSoundB();
        w.obrazky[8] = skin.IcoSoundM();
        // This and the next condition overlap: item 5 is the first with both extra pictures, then
        // item 25, so 26 items are needed to see the pair twice.
        if (i % 5 == 0) {
            w.obrazky[4] = skin.Nic();
            w.obrazky[9] = skin.NicMask();
        }
        if (i % 4 == 1) {
            // Here the picture has the higher cell number and its mask the lower one, unlike the
            // pairs above.
            w.obrazky[12] = skin.IcoOpakovat();
            w.obrazky[11] = skin.IcoOpakovatMask();
        }
        // Icons run through 0 to 9 and levels through 1 to 6, so item 6 is back at level 1 while
        // its icon is number 6.
        w.obrazky[5] = skin.IcoSlovicko(static_cast<int16_t>(i % 10));
        w.obrazky[6] = skin.Uroven(static_cast<int16_t>(1 + i % 6));
        seznam.polozky.push_back(w);
    }
    return seznam;
}

// Lesson items keep a mark in cell 0 with its mask in cell 2, and a small level picture in cell 3
// with its mask in cell 4; cell 1 is not set.
inline FixtureList lekce(const C_Skiny& skin, int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem l;
        // The sum is made in int before it becomes text: a 32-bit int leaves room for about 97
        // million items above this base.
        l.id = QString::number(2050000000 + i);
        l.texty = {
            QStringLiteral("Lekce %1 – Zvířata a příroda").arg(i + 1),
            QStringLiteral("Slovíčka o zvířatech, rostlinách a počasí; ke každé lekci obrázky a zvuky"),
            QString::number(20 + i)};
        l.obrazky[0] = i % 2 ? skin.Dobre() : skin.Nic();
        l.obrazky[2] = i % 2 ? skin.DobreMask() : skin.NicMask();
        l.obrazky[3] = skin.UrovenSmall(static_cast<int16_t>(1 + i % 6));
        l.obrazky[4] = skin.UrovenSmallMask(static_cast<int16_t>(1 + i % 6));
        seznam.polozky.push_back(l);
    }
    return seznam;
}

// Needs no skin, as these items carry texts alone; the third is a number growing by three: 0, 3,
// 6.
inline FixtureList typyZkouseni(int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem t;
        t.id = QString::number(i + 1);
        t.texty = {QStringLiteral("Zkoušení %1: překlad do angličtiny").arg(i + 1),
                   QStringLiteral("Píšete anglické slovo k českému; překlepy se tolerují."),
                   QString::number(i * 3)};
        seznam.polozky.push_back(t);
    }
    return seznam;
}

// Game items get no id here, so code that looks items up by id cannot tell them apart.
inline FixtureList hry(const C_Skiny& skin, int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem h;
        h.texty = {QStringLiteral("Šibenice %1").arg(i + 1),
                   QStringLiteral("Hádejte písmena slova dřív, než je oběšenec celý.")};
        // Both calls must take the same number to give a matching pair. It does not wrap, so item
        // 3 asks for 43 and a longer list asks for ever higher numbers.
        h.obrazky[0] = skin.RibbonButtonObrM(static_cast<int16_t>(40 + i));
        h.obrazky[1] = skin.RibbonButtonObr(static_cast<int16_t>(40 + i));
        seznam.polozky.push_back(h);
    }
    return seznam;
}

// The number sits in cell 1, straight after the name, not in cell 2 as for lessons; it runs
// through the odd values 1, 3, 5.
inline FixtureList stitky(int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem s;
        s.id = QString::number(i + 1);
        s.texty = {QStringLiteral("Skupina učebnic č. %1").arg(i + 1), QString::number(i * 2 + 1)};
        seznam.polozky.push_back(s);
    }
    return seznam;
}

// Like the games, these items have no id. The mark is in cell 0 and its mask in cell 1, with odd
// items good and even ones bad.
inline FixtureList slovaDoHer(const C_Skiny& skin, int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem s;
        s.texty = {QStringLiteral("slovo%1 – ďábelský").arg(i), QString::number(i * 10)};
        s.obrazky[0] = i % 2 ? skin.Dobre() : skin.Spatne();
        s.obrazky[1] = i % 2 ? skin.DobreMask() : skin.SpatneMask();
        seznam.polozky.push_back(s);
    }
    return seznam;
}

inline FixtureList uzivatele(const C_Skiny& skin, int pocet) {
    FixtureList seznam;
    for (int i = 0; i < pocet; ++i) {
        FixtureItem u;
        u.id = QString::number(i + 1);
        u.texty = {QStringLiteral("Uživatel Žofie %1").arg(i + 1),
                   QStringLiteral("Naposledy přihlášen 12. 12. 2026")};
        // The only picture goes to cell 3, with no mask beside it; cells 0 to 2 are not set.
        u.obrazky[3] = skin.IcoUser();
        seznam.polozky.push_back(u);
    }
    return seznam;
}

} // namespace testsupport
