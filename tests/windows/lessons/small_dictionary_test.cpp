// Page 4, "Slovníček", in the frame for Petr, who has answered "ant" and "apple" but not "arm", "car" or
// "bee": the letter mode lists only his answered words, typing searches all words and unmarks the letter,
// "česky" searches the Czech meanings, the current word plays one second after the last change or at once
// when pressed again, the keys reach the word card and editor, and "Tisk" finds no printer.
#include "app/frm_main.h"
#include "app/startup.h"
#include "core/slova_popisu.h"
#include "learning/c_zkouseni.h"
#include "lesson_windows_fixture.h"
#include "platform/interval_timer.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/okna_slovicka.h"
#include "vocabulary/sluzba_medii.h"
#include "windows/lessons/frm_slovnicek.h"

#include <QLineEdit>

namespace {

using namespace testsupport;
using namespace testsupport::fixture;
using windows::frmSlovnicek;

// Hears every word played, by its English text.
class SlyseneZvuky final : public BezMedii {
public:
    void PrehrajZvukSlovicka(const C_slovicko& slovicko) override { slysene << slovicko.Anglicky(); }
    QStringList slysene;
};

// The word card and editor, opened from the page.
class OtevreneKarty final : public OknaSlovicka {
public:
    bool Edituj(C_slovicko& s) override { return otevrene << "editor " + s.Anglicky(), false; }
    bool ZobrazPoznamku(C_slovicko&) override { return false; }
    void Karta(C_slovicko& s) override { otevrene << "karta " + s.Anglicky(); }
    bool EditujVetu(C_slovicko_veta&) override { return false; }
    bool EditujTvar(C_slovicko_tvary&) override { return false; }
    bool JeTiskarna() override { return false; }
    void TiskSlovicek(C_slovicko_kolekce&) override {}
    QStringList otevrene;
};

class SmallDictionary : public LessonWindowsFixture {
protected:
    void SetUp() override {
        LessonWindowsFixture::SetUp();
        const struct {
            int idw;
            const char* slovo;
            const char* popis;
            bool odpoved;
        } slova[] = {{40, "apple", "jablko", true},
                     {41, "ant", "mravenec", true},
                     {42, "arm", "paže", false},
                     {43, "car", "auto", false},
                     {44, "bee", "včela", false}};
        for (const auto& s : slova) {
            fixture.db().insertRow(QStringLiteral("slovnik"),
                                   {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk",
                                    "obsahujeobrazek", "obsahujezvuk", "uroven", "druh", "forma", "anglictina"},
                                   {s.idw, 0, 0, QString::fromUtf8(s.slovo), QString::fromUtf8(s.popis),
                                    QStringLiteral("<none>"), QString::fromUtf8(s.slovo),
                                    platform::db::Value::boolean(false), platform::db::Value::boolean(true), 1,
                                    1, 0, 0});
            core::zapisSlovaPopisu(fixture.db(), s.idw, 0, QString::fromUtf8(s.popis));
            if (s.odpoved)
                fixture.db().insertRow(QStringLiteral("slovnik_statistika"),
                                       {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                                       {s.idw, 1, kPetr, QString::fromUtf8(s.slovo), kDnes,
                                        platform::db::Value::boolean(true)});
        }
        app::frmmain().resize(1100, 1000);
        stranka = qobject_cast<frmSlovnicek*>(windows::OtevriStranku(4, zkouseni));
        ASSERT_NE(stranka, nullptr);
    }
    void TearDown() override {
        app::uvolniOknaStartu();
        LessonWindowsFixture::TearDown();
    }

    // The English words listed, in order.
    QStringList slova() const {
        QStringList s;
        for (int16_t i = 0; i < stranka->slovicka().Count(); ++i)
            s << stranka->slovicka().Item(i)->Anglicky();
        return s;
    }
    bool oznaceno(const QString& text) const {
        for (int i = 0; i < stranka->MyRibbon1().pocet(); ++i)
            if (stranka->MyRibbon1().text(i) == text)
                return stranka->MyRibbon1().vybrany(i);
        return false;
    }
    void pismeno(QChar p) { mys::klik(stranka->OptionSetting1(), 300, 450 * (p.unicode() - u'A') + 225); }
    void hledej(const QString& text) {
        QLineEdit* pole = stranka->MyRibbon1().textovePole();
        pole->clear();
        QTest::keyClicks(pole, text);
    }
    // A press on the list's current word.
    void stiskniAktualni() {
        Prehled& p = stranka->Prehled1();
        const PrehledGeometrie g = p.geometrie();
        const int y = static_cast<int>((g.horni(p.ListIndex()) + g.dolni(p.ListIndex())) / 2 / 15);
        QTest::mousePress(&p.plocha(), Qt::LeftButton, {}, QPoint(100, y));
        QTest::mouseRelease(&p.plocha(), Qt::LeftButton, {}, QPoint(100, y));
    }

    platform::ManualTimers casovace;
    SlyseneZvuky zvuky;
    ScopedMedia media{zvuky};
    OtevreneKarty karty;
    ScopedOkna okna{karty};
    C_zkouseni zkouseni;
    frmSlovnicek* stranka = nullptr;
};

TEST_F(SmallDictionary, LetterModeListsOnlyTheWordsTheUserHasAnswered) {
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Slovníček - Tarvenix"));
    EXPECT_EQ(radek(kPetr, 10), QStringLiteral("4"));
    EXPECT_EQ(stranka->OptionSetting1().Count(), 26);
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 0);
    EXPECT_TRUE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_TRUE(oznaceno(QStringLiteral("Vyzkoušená")));
    EXPECT_EQ(slova(), (QStringList{"ant", "apple"}));

    pismeno(u'B');
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 1);
    EXPECT_TRUE(slova().isEmpty());
    EXPECT_EQ(stranka->Prehled1().NicNenalezeno(),
              QStringLiteral("Dosud jste nevyzkoušeli žádné slovíčko začínající na toto písmeno."));

    // "Vyzkoušená" switches to all words of the letter and back.
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
    EXPECT_EQ(slova(), QStringList{"bee"});
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
    EXPECT_TRUE(slova().isEmpty());
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 1);
}

TEST_F(SmallDictionary, TypingSearchesAllWordsAndTheLetterItselfEmptiesTheBox) {
    hledej(QStringLiteral("ar"));
    EXPECT_EQ(slova(), QStringList{"arm"});
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), -1) << "the letter is unmarked";
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    EXPECT_EQ(stranka->Prehled1().NicNenalezeno(), QStringLiteral("Vyhledávání neodpovídá žádné slovíčko."));

    hledej(QStringLiteral("A"));
    EXPECT_TRUE(stranka->MyRibbon1().textovePole()->text().isEmpty());
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"}));
    stranka->MyRibbon1().textovePole()->clear();
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"})) << "an emptied box leaves the last result";
}

TEST_F(SmallDictionary, CzechInLetterModeSearchesTheCzechMeaningsOfTheLetter) {
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("česky"));
    EXPECT_TRUE(oznaceno(QStringLiteral("česky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    EXPECT_EQ(slova(), QStringList{"car"});
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("anglicky"));
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"}));
}

TEST_F(SmallDictionary, TheCurrentWordPlaysOnceASecondAfterTheLastChangeOrAtOnceWhenPressedAgain) {
    stranka->Prehled1().setFocus();
    casovace.advanceMs(999);
    EXPECT_TRUE(zvuky.slysene.isEmpty());
    casovace.advanceMs(1);
    EXPECT_EQ(zvuky.slysene, QStringList{"ant"}) << "the first word, a second after the page opened";

    zvuky.slysene.clear();
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    casovace.advanceMs(600);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Up);
    casovace.advanceMs(600);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    casovace.advanceMs(999);
    EXPECT_TRUE(zvuky.slysene.isEmpty());
    casovace.advanceMs(1);
    casovace.advanceMs(5000);
    EXPECT_EQ(zvuky.slysene, QStringList{"apple"}) << "once, a second after the last arrow key";

    stiskniAktualni();
    EXPECT_EQ(zvuky.slysene, (QStringList{"apple", "apple"}));
    casovace.advanceMs(5000);
    EXPECT_EQ(zvuky.slysene.size(), 2);
}

TEST_F(SmallDictionary, KeysReachTheCardAndEditorAndPrintingFindsNoPrinter) {
    Prehled& seznam = stranka->Prehled1();
    seznam.setFocus();
    QTest::keyClick(&seznam, Qt::Key_F4);
    QTest::keyClick(&seznam, Qt::Key_Down);
    QTest::keyClick(&seznam, Qt::Key_F2);
    QTest::keyClick(&seznam, Qt::Key_Return);
    QTest::keyClick(&seznam, Qt::Key_F1);
    EXPECT_EQ(karty.otevrene, (QStringList{"karta ant", "editor apple", "karta apple"}));
    QTest::keyClick(&seznam, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(stranka->window()->focusWidget(), stranka->MyRibbon1().textovePole());

    zpravy.answer(platform::MsgAnswer::Ok);
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Tisk"));
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Nebyla nalezena žádná tiskárna."));
}

} // namespace
