// The word card on the real window: the statistics with the pie, the memory kinds, every form, the
// note stored only by its button, the editor refilling the card, and Esc.
#include "lesson_windows_fixture.h"
#include "ui/controls/kolac.h"
#include "ui/controls/stat_text.h"
#include "ui/controls/word_ico.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/testing/answer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using windows::frmSlovickoKarta;

class WordCardTest : public LessonWindowsFixture {
protected:
    // Stores one memory row of Petr's for the word: the kind, how many times it was asked and how
    // many answers were right. The other columns hold fixed values.
    void pamet(int idw, int typ, int pocet, int spravne) {
        fixture.db().insertRow(
            QStringLiteral("slovnik_ltm"),
            {"idw", "user", "pamettyp", "ltm", "minp", "prvnip", "pocet", "spravne", "prumerposlednich"},
            {idw, fixture::kPetr, typ, 5, fixture::kDnes, fixture::kDnes, pocet, spravne, 50.0});
    }
};

TEST_F(WordCardTest, StatisticsPieAndMemoryKinds) {
    // The two rows have different rates so that they cannot be confused: kind 0 gives 8 of 10, or
    // 80%, and kind 1 gives 9 of 12, or 75%. The statistics below must come from kind 0 alone.
    pamet(fixture::kHouse, 0, 10, 8);
    pamet(fixture::kHouse, 1, 12, 9);
    auto seznam = nactiSlova(QString::number(fixture::kHouse));
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Karta o slovíčku: house"));
        EXPECT_EQ(k.radky(), (QStringList{QStringLiteral("info"), QStringLiteral("stat"), QStringLiteral("pameti"),
                                          QStringLiteral("note")}));
        EXPECT_EQ(k.viditelnaStranka(), QStringLiteral("info"));
        EXPECT_EQ(k.lblStatUspesnost().text(), QStringLiteral("80%"));
        EXPECT_EQ(k.lblStatPocet().text(), QStringLiteral("10"));
        // The pie receives percentages, not counts: 100, 80 and 20 for ten answers of which eight
        // were right.
        EXPECT_EQ(k.KolacAnonym().Celkem(), QStringLiteral("100"));
        EXPECT_EQ(k.KolacAnonym().Dobre(), QStringLiteral("80"));
        EXPECT_EQ(k.KolacAnonym().Spatne(), QStringLiteral("20"));
        EXPECT_EQ(k.KolacAnonym().spatnychPaprsku(), 73);
        // The number of entries does not depend on the stored rows: there are six although only
        // kinds 0 and 1 were stored.
        EXPECT_EQ(k.lstPameti().pocet(), 6);
        k.ZobrazStranku(QStringLiteral("pameti"));
        EXPECT_EQ(k.viditelnaStranka(), QStringLiteral("pameti"));
        QTest::keyClick(&k, Qt::Key_Escape);
    });
    // The expectations above run during this call, which returns once Esc has closed the card.
    seznam->Item(0)->Karta();
}

// With no memory row the count is zero, and the success rate must still come out as "0%" instead
// of failing on a division by zero. The pie reports -1 for its wrong part, which keeps "no
// answers" apart from a real share.
TEST_F(WordCardTest, ANeverAnsweredWordHasAnEmptyPie) {
    auto seznam = nactiSlova(QString::number(fixture::kHouse));
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        EXPECT_EQ(k.lblStatUspesnost().text(), QStringLiteral("0%"));
        EXPECT_EQ(k.lblStatPocet().text(), QStringLiteral("0"));
        EXPECT_EQ(k.KolacAnonym().spatnychPaprsku(), -1);
        k.reject();
    });
    seznam->Item(0)->Karta();
}

TEST_F(WordCardTest, ShowsEveryFormOfANineFormWord) {
    for (int i = 0; i < 9; ++i)
        fixture.db().insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk", "user"},
                               {fixture::kHouse, QStringLiteral("tvar%1").arg(i), 4, QString(),
                                QStringLiteral("<none>"), 0});
    auto seznam = nactiSlova(QString::number(fixture::kHouse));
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        EXPECT_TRUE(k.radky().contains(QStringLiteral("tvary")));
        int viditelnych = 0;
        // isHidden() asks whether the row itself was hidden. isVisible() would be false for all of
        // them here, because the card opens on "info" and the page with the forms is not showing.
        for (windows::Answer* radek : k.nTvar())
            viditelnych += radek->isHidden() ? 0 : 1;
        EXPECT_EQ(viditelnych, 9);
        // The forms are numbered from 0, so the ninth row, at index 8, holds "tvar8".
        EXPECT_EQ(k.nTvar().at(8)->Odpoved(), QStringLiteral("tvar8"));
        k.reject();
    });
    seznam->Item(0)->Karta();
}

// The card is opened twice on the same word: first the note is typed and the card closed without
// the button, then it is stored with the button. Text and icon differ between the rounds, so a
// value left from the first would show.
TEST_F(WordCardTest, TheNoteIsStoredOnlyByItsButton) {
    auto seznam = nactiSlova(QString::number(fixture::kHouse));
    C_slovicko& s = *seznam->Item(0);
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        k.txtPoznamka().setPlainText(QStringLiteral("bez uložení"));
        k.wordIco().setIco(3);
        k.reject();
    });
    s.Karta();
    // A newly loaded list is read because s could hold a note that never reached the database.
    EXPECT_TRUE(nactiSlova(QString::number(fixture::kHouse))->Item(0)->Poznamka().isEmpty());
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        k.txtPoznamka().setPlainText(QStringLiteral("uloženo"));
        k.wordIco().setIco(5);
        klik(k.cmdPoznamkaSave());
        // Storing the note leaves the card open, and closing it afterwards with reject() must not
        // undo what was stored.
        EXPECT_TRUE(k.isVisible());
        k.reject();
    });
    s.Karta();
    auto znovu = nactiSlova(QString::number(fixture::kHouse));
    EXPECT_EQ(znovu->Item(0)->Poznamka(), QStringLiteral("uloženo"));
    EXPECT_EQ(znovu->Item(0)->PoznamkaIco(), 5);
}

TEST_F(WordCardTest, TheEditorRefillsTheCard) {
    auto seznam = nactiSlova(QString::number(fixture::kHouse));
    naOkne<frmSlovickoKarta>([](frmSlovickoKarta& k) {
        // The editor's handler is set inside the card's handler, before the click that opens the
        // editor on top of the card. Set later, it would come too late to fill in the meaning and
        // press "Ok".
        naOkne<windows::frmSlovicko>([](windows::frmSlovicko& e) {
            e.txtCesky().setText(QStringLiteral("dům, budova"));
            klik(e.cmdOK());
        });
        klik(k.cmdEditovat());
        // The label is read from the card that is still open, so it must have been refilled by the
        // time the editor closed, without opening the card again.
        EXPECT_EQ(k.lblCesky().text(), QStringLiteral("dům, budova"));
        k.reject();
    });
    seznam->Item(0)->Karta();
}

} // namespace
