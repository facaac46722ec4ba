// The word editor field by field: a stored word whose every field differs from the others and from the
// defaults opens with each field in its own control; "Ok" with nothing changed stores the word as it was;
// each control changed alone changes its own field and no other; and texts a reader may take for other data
// (quotes, <, &, ;, a tab, Czech letters) come back as typed.
#include "lesson_windows_fixture.h"
#include "support/typed_text.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "windows/lessons/frm_slovicko.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using windows::frmSlovicko;

class WordEditorFields : public LessonWindowsFixture {
protected:
    void SetUp() override {
        LessonWindowsFixture::SetUp();
        auto seznam = dum();
        C_slovicko& s = *seznam->Item(0);
        s.SetAnglicky(QStringLiteral("house"));
        s.SetCesky(QStringLiteral("dům, stavení"));
        s.SetVysvetleni(QStringLiteral("a building to live in"));
        s.SetObrazekStr(QStringLiteral("house.jpg"));
        s.SetZvukStr(QStringLiteral("house"));
        s.SetVyslovnost(QStringLiteral("haus"));
        s.SetUroven(3);
        s.SetSlovniDruh(5);
        s.SetForma(2);
        s.SetAnglictina(1);
        ASSERT_TRUE(s.Uloz());
    }
    static std::unique_ptr<C_slovicko_kolekce> dum() { return nactiSlova(QString::number(fixture::kHouse)); }
    // The stored house's fields, one per line, as a fresh list loads them.
    static QStringList ulozene() {
        auto seznam = dum();
        if (seznam->Count() != 1)
            return {QStringLiteral("%1 words").arg(seznam->Count())};
        const C_slovicko& s = *seznam->Item(0);
        return {s.Anglicky(),
                s.Cesky(),
                s.Vysvetleni(),
                s.ObrazekStr(),
                s.ZvukStr(),
                s.Vyslovnost(),
                QString::number(s.Uroven()),
                QString::number(s.SlovniDruh()),
                QString::number(s.Forma()),
                QString::number(s.Anglictina())};
    }
    // Opens the editor on the stored house, runs the action in it, and answers whether it opened.
    static bool vEditoru(const std::function<void(frmSlovicko&)>& akce) {
        auto seznam = dum();
        if (seznam->Count() != 1)
            return false;
        bool otevreno = false;
        naOkne<frmSlovicko>([&](frmSlovicko& e) {
            otevreno = true;
            akce(e);
        });
        seznam->Item(0)->Edituj();
        return otevreno;
    }
};

const QStringList kUlozene = {
    "house", "dům, stavení", "a building to live in", "house.jpg", "house", "haus", "3", "5", "2", "1"};

TEST_F(WordEditorFields, AStoredWordOpensWithEachFieldInItsOwnControl) {
    ASSERT_EQ(ulozene(), kUlozene);
    EXPECT_TRUE(vEditoru([](frmSlovicko& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Editace slovíčka"));
        EXPECT_EQ(e.txtAnglicky().text(), QStringLiteral("house"));
        EXPECT_EQ(e.txtCesky().text(), QStringLiteral("dům, stavení"));
        EXPECT_EQ(e.txtVysvetleni().toPlainText(), QStringLiteral("a building to live in"));
        EXPECT_EQ(e.txtObrazek().text(), QStringLiteral("house.jpg"));
        EXPECT_EQ(e.txtZvuk().text(), QStringLiteral("house"));
        EXPECT_EQ(e.txtVyslovnost().text(), QStringLiteral("haus"));
        EXPECT_EQ(e.cmbUroven().currentText(), QStringLiteral("PRE-INTERMEDIATE"));
        EXPECT_EQ(e.cmbSlovniDruh().currentText(), QStringLiteral("sloveso"));
        EXPECT_EQ(e.cmbForma().currentText(), QStringLiteral("zastaralé"));
        EXPECT_EQ(e.cmbAnglictina().currentText(), QStringLiteral("Br."));
        QTest::keyClick(&e, Qt::Key_Escape);
    }));
    EXPECT_EQ(ulozene(), kUlozene);
    EXPECT_TRUE(vEditoru([](frmSlovicko& e) { klik(e.cmdOK()); }));
    EXPECT_EQ(ulozene(), kUlozene) << "Ok without a change stores the word as it was";
}

// A text typed into a box in place of what it held.
void prepis(QWidget& pole, const QString& text) {
    pole.setFocus();
    QTest::keyClick(&pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pole, Qt::Key_Delete);
    napisText(&pole, text);
}

// A drop-down list moved by keys to that entry.
void vyberPolozku(QComboBox& seznam, int polozka) {
    seznam.setFocus();
    QTest::keyClick(&seznam, Qt::Key_Home);
    for (int i = 0; i < polozka; ++i)
        QTest::keyClick(&seznam, Qt::Key_Down);
    ASSERT_EQ(seznam.currentIndex(), polozka);
}

TEST_F(WordEditorFields, EachControlChangedAloneChangesItsOwnFieldOnly) {
    const struct {
        const char* nazev;
        std::function<void(frmSlovicko&)> zmena;
        int pole;
        QString ulozeno;
    } pripady[] = {
        {"English", [](frmSlovicko& e) { prepis(e.txtAnglicky(), QStringLiteral("home")); }, 0,
         QStringLiteral("home")},
        {"Czech", [](frmSlovicko& e) { prepis(e.txtCesky(), QStringLiteral("domov")); }, 1,
         QStringLiteral("domov")},
        {"explanation", [](frmSlovicko& e) { prepis(e.txtVysvetleni(), QStringLiteral("a home")); }, 2,
         QStringLiteral("a home")},
        {"pronunciation", [](frmSlovicko& e) { prepis(e.txtVyslovnost(), QStringLiteral("th")); }, 5,
         QStringLiteral("ť")},
        {"level", [](frmSlovicko& e) { vyberPolozku(e.cmbUroven(), 6); }, 6, QStringLiteral("6")},
        {"part of speech", [](frmSlovicko& e) { vyberPolozku(e.cmbSlovniDruh(), 1); }, 7,
         QStringLiteral("1")},
        {"register", [](frmSlovicko& e) { vyberPolozku(e.cmbForma(), 4); }, 8, QStringLiteral("4")},
        {"variety", [](frmSlovicko& e) { vyberPolozku(e.cmbAnglictina(), 2); }, 9, QStringLiteral("2")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QStringList predtim = ulozene();
        EXPECT_TRUE(vEditoru([&p](frmSlovicko& e) {
            p.zmena(e);
            klik(e.cmdOK());
        }));
        QStringList ocekavane = predtim;
        ocekavane[p.pole] = p.ulozeno;
        EXPECT_EQ(ulozene(), ocekavane);
    }
}

// Typed texts with quotes, markup, an ampersand, a semicolon and Czech letters are stored and shown again as
// typed; a tab in the explanation too.
TEST_F(WordEditorFields, TextsThatLookLikeOtherDataComeBackAsTyped) {
    const QString anglicky = QStringLiteral("O'Brien's \"<b>&amp;</b>\";");
    const QString cesky = QStringLiteral("Žluťoučký kůň; \"úpěl\" <ďábelské> ódy & spol.");
    const QString vysvetleni = QStringLiteral("a\tb; 'c' \"d\" <e/> &f");
    EXPECT_TRUE(vEditoru([&](frmSlovicko& e) {
        prepis(e.txtAnglicky(), anglicky);
        prepis(e.txtCesky(), cesky);
        e.txtVysvetleni().setPlainText(vysvetleni);
        klik(e.cmdOK());
    }));
    const QStringList ulozeno = ulozene();
    EXPECT_EQ(ulozeno[0], anglicky);
    EXPECT_EQ(ulozeno[1], cesky);
    EXPECT_EQ(ulozeno[2], vysvetleni);
    EXPECT_TRUE(vEditoru([&](frmSlovicko& e) {
        EXPECT_EQ(e.txtAnglicky().text(), anglicky);
        EXPECT_EQ(e.txtCesky().text(), cesky);
        EXPECT_EQ(e.txtVysvetleni().toPlainText(), vysvetleni);
        QTest::keyClick(&e, Qt::Key_Escape);
    }));
}

} // namespace
