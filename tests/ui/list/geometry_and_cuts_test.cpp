// The list view's sums without a widget: item places around the tall current item, the visible range,
// the counts that fit, the hit test, and text cuts.
#include "core/main_hlavni.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "support/scripted_messages.h"
#include "ui/list/prehled_geometrie.h"
#include "ui/list/text_cut.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ListGeometry, HitTestAroundTheTallCurrentItem) {
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 0};
    struct Pripad {
        float y;
        int32_t polozka;
    };
    for (const Pripad p :
         {Pripad{1999, 0}, Pripad{2000, 1}, Pripad{2100, 1}, Pripad{10, 0}, Pripad{2399, 1}, Pripad{2400, 2}})
        EXPECT_EQ(g.zasah(p.y), p.polozka) << p.y;

    // Current item 3, scrolled by one item (v = 4): items above it are ordinary, items below move down.
    const PrehledGeometrie h{400, 2000, 6000, 3000, 3, 4};
    EXPECT_FLOAT_EQ(h.horni(3), 800);
    EXPECT_FLOAT_EQ(h.dolni(3), 2800);
    EXPECT_FLOAT_EQ(h.horni(4), 2800);
    EXPECT_FLOAT_EQ(h.horni(1), 0);
    EXPECT_EQ(h.zasah(100), 1);
    EXPECT_EQ(h.zasah(900), 3);
    EXPECT_EQ(h.zasah(2900), 4);
}

TEST(ListGeometry, CountsThatFit) {
    // 3000 twips of surface: 4 items fit with the 2000-twip current one; a page is 6.5 -> 6 items.
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 0};
    EXPECT_EQ(g.viditelnych(), 4);
    EXPECT_EQ(g.stranka(), 6);
    // Half to even: (3200 - 2000) / 400 + 1 = 4; 2.5 items of page on 1400 twips -> 2.
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3200, 0, 0}).viditelnych(), 4);
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 1400, 0, 0}).stranka(), 2);
}

TEST(ListGeometry, VisibleRangeStartsFourItemsAbove) {
    const PrehledGeometrie g{400, 2000, 6000, 3000, 0, 40}; // top item 10
    EXPECT_EQ(g.prvniViditelna(), 6);
    EXPECT_FALSE(g.posledniViditelna(17));
    EXPECT_FALSE(g.posledniViditelna(17));
    EXPECT_TRUE(g.posledniViditelna(18)); // 18 - 10 > 7.5
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 6}).prvniViditelna(), 0);
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 18}).prvniViditelna(), 0); // 0.5 -> 0
    EXPECT_EQ((PrehledGeometrie{400, 2000, 6000, 3000, 0, 22}).prvniViditelna(), 2); // 1.5 -> 2
}

TEST(TextCuts, CutAtTheLastSpace) {
    const auto sirka = [](const QString& t) { return 100.0 * t.size(); }; // 100 twips a character
    struct Pripad {
        const char* text;
        double misto;
        const char* ocekavano;
    };
    for (const Pripad p : {
             Pripad{"ab cdefg", 500, "ab..."},        // 2 + 1 + 5: cut to the first word, with dots
             Pripad{"abcd e", 500, "abcd"},           // 4 + 1 + 1: only two characters gone, no dots
             Pripad{"abcdefghij", 500, "abcdefghij"}, // no space: whole
             Pripad{"one two three", 900, "one two..."}, Pripad{"one two three", 1300, "one two three"},
             Pripad{" abcdefgh", 300, " abcdefgh"}, // a space only at the start: nothing to cut
             Pripad{"ab cd ef gh", 100, "ab..."},   // still too wide, but no space left
         })
        EXPECT_EQ(oriznoutText(QString::fromUtf8(p.text), p.misto, sirka), QString::fromUtf8(p.ocekavano))
            << p.text;
}

TEST(TextCuts, ATextThatNeverFitsIsGivenUpOnWithATraceLineAndNoMessage) {
    QTemporaryDir slozka;
    platform::setProgramFolder(slozka.path());
    testsupport::ScriptedMessages zpravy;
    platform::ScopedServices sluzby{{.messages = &zpravy}};
    Main_hlavni::ZapisovatLog = true;
    // 1,500 one-letter words on a room narrower than one letter: the cutting stops after 999 cuts.
    const QString text = QStringLiteral("a ").repeated(1499) + u'a';
    const QString vysledek = oriznoutText(text, 50, [](const QString& t) { return 100.0 * t.size(); });
    Main_hlavni::ZapisovatLog = false;
    EXPECT_EQ(vysledek, QStringLiteral("a ").repeated(500) + QStringLiteral("a..."));
    EXPECT_TRUE(zpravy.shown().empty());
    QFile log(Main_hlavni::CestaLogu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("VypisText"));
}

} // namespace
