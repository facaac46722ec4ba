// What the word card shows as it opens: the page rows that the word's forms and sentences call for, in
// their order, on the word page; and each stored field in its own place, the note and its icon included,
// with texts a reader may take for other data shown as stored.
#include "lesson_windows_fixture.h"
#include "support/shown_text.h"
#include "ui/controls/word_ico.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/testing/answer.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using windows::frmSlovickoKarta;

class WordCardOpening : public LessonWindowsFixture {
protected:
    // Opens the card of one word, runs the action in it and tells whether the card appeared.
    // Callers must check the result: if no card opened, the action and the expectations inside it
    // never ran, and the test would pass without testing anything.
    static bool karta(int idw, const std::function<void(frmSlovickoKarta&)>& akce) {
        auto seznam = nactiSlova(QString::number(idw));
        bool otevreno = false;
        // The handler has to be in place before Karta() is called, since it acts on the card while
        // that call runs. It captures locals by reference, so it must not outlive this function.
        naOkne<frmSlovickoKarta>([&](frmSlovickoKarta& k) {
            otevreno = true;
            akce(k);
            // Esc ends the card, so that Karta() can return.
            QTest::keyClick(&k, Qt::Key_Escape);
        });
        seznam->Item(0)->Karta();
        return otevreno;
    }
};

// "info", "stat", "pameti" and "note" are present in every case. Forms add "tvary" and sentences
// add "vety", both right after "info", while wrong forms add "preklepy" just before "note".
TEST_F(WordCardOpening, ItsRowsFollowTheWordsFormsAndSentences) {
    const struct {
        const char* nazev;
        int idw;
        QStringList radky;
    } pripady[] = {
        {"forms", fixture::kGo, {"info", "tvary", "stat", "pameti", "note"}},
        {"sentences and wrong forms", fixture::kDog, {"info", "vety", "stat", "pameti", "preklepy", "note"}},
        {"neither", fixture::kHouse, {"info", "stat", "pameti", "note"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_TRUE(karta(p.idw, [&p](frmSlovickoKarta& k) {
            EXPECT_EQ(k.radky(), p.radky) << k.radky().join(u',').toStdString();
            EXPECT_EQ(k.viditelnaStranka(), QStringLiteral("info"));
            // The sentence list must agree with the rows: it holds something exactly when "vety"
            // is offered.
            EXPECT_EQ(k.PrikladoveVety().count() > 0, p.radky.contains(QStringLiteral("vety")));
        }));
    }
}

TEST_F(WordCardOpening, EachStoredFieldAndTheNoteOpenInTheirOwnPlaces) {
    {
        // The block drops this list before the card opens. The card is then filled from a newly
        // loaded list, so the checks below see what was stored and not values left in this object;
        // s is valid only inside the block.
        auto seznam = nactiSlova(QString::number(fixture::kHouse));
        C_slovicko& s = *seznam->Item(0);
        s.SetCesky(QStringLiteral("dům; \"stavení\" <b>&</b>"));
        s.SetVysvetleni(QStringLiteral("a building\tto live in"));
        s.SetForma(3);
        s.SetAnglictina(2);
        ASSERT_TRUE(s.Uloz());
        s.SetPoznamka(QStringLiteral("Koupit <mléko> & \"chléb\"; zítra"));
        s.SetPoznamkaIco(4);
        // The note and its icon are stored by their own call, after the word's fields.
        ASSERT_TRUE(s.UlozNote());
    }
    EXPECT_TRUE(karta(fixture::kHouse, [](frmSlovickoKarta& k) {
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Karta o slovíčku: house"));
        EXPECT_EQ(k.lblAnglicky().Odpoved(), QStringLiteral("house"));
        // Variety 2 and register 3 have no label of their own here: they follow the meaning as
        // "(Am.)" and "(neformální)", in that order. The "<b>" must appear as characters, not turn
        // the text bold.
        EXPECT_EQ(zobrazenyText(k.lblCesky()),
                  QStringLiteral("dům; \"stavení\" <b>&</b> (Am.) (neformální)"));
        EXPECT_EQ(zobrazenyText(k.lblVysvetleni()), QStringLiteral("a building\tto live in"));
        EXPECT_EQ(k.txtPoznamka().toPlainText(), QStringLiteral("Koupit <mléko> & \"chléb\"; zítra"));
        EXPECT_EQ(k.wordIco().Ico(), 4);
    }));
}

} // namespace
