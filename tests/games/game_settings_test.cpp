// What the games' settings dialogs show as they open, with stored values other than the defaults, and
// which stored setting each of their controls drives: each control changed alone changes its own setting
// and no other. The word box's length limits at their edges.
#include "core/windows_fixture.h"
#include "games/c_hry_cojevkrabici.h"
#include "games/c_hry_krizovka.h"
#include "games/c_hry_obesenec.h"
#include "games/c_hry_skupiny_slovicek.h"
#include "games/c_otazkovac.h"
#include "games/windows/frm_hry_krabice_nastaveni.h"
#include "games/windows/frm_hry_krizovka_nastaveni.h"
#include "games/windows/frm_hry_obesenec_nastaveni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <optional>

namespace {

using namespace testsupport;

class GameSettings : public WindowsFixture {
protected:
    // The stored Boolean setting as the dialogs store it.
    static QString ano(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
};

// X-Word: settings 42 (Czech), 43 (explanation) and 44 (picture).
TEST_F(GameSettings, CrosswordBoxesShowTheStoredChoiceAndEachDrivesItsOwnSetting) {
    using Dialog = games::frmHryKrizovkaNastaveni;
    const struct {
        int nastaveni;
        QCheckBox* (Dialog::*box)() const;
    } boxy[] = {{42, &Dialog::chcCesky}, {43, &Dialog::chcVysvetleni}, {44, &Dialog::chcObrazek}};
    // Every combination of the three stored values, each shown on its own box.
    for (int kombinace = 0; kombinace < 8; ++kombinace) {
        SCOPED_TRACE(kombinace);
        for (int i = 0; i < 3; ++i)
            Uzivatel().SetVlastnost(boxy[i].nastaveni, 0, ((kombinace >> i) & 1) != 0, true);
        games::c_hry_Krizovka krizovka;
        {
            Dialog okno(krizovka);
            okno.show();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ((okno.*boxy[i].box)()->isChecked(), ((kombinace >> i) & 1) != 0)
                    << boxy[i].nastaveni;
            QTest::keyClick(&okno, Qt::Key_Escape);
        }
        // One box changed alone: its setting and its option change, the others stay.
        for (int zmeneny = 0; zmeneny < 3; ++zmeneny) {
            SCOPED_TRACE(boxy[zmeneny].nastaveni);
            bool pred[3];
            for (int i = 0; i < 3; ++i)
                pred[i] = radek(fixture::kPetr, boxy[i].nastaveni) == ano(true);
            Dialog okno(krizovka);
            okno.show();
            QCheckBox* box = (okno.*boxy[zmeneny].box)();
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            ASSERT_NE(box->isChecked(), pred[zmeneny]);
            klik(*okno.cmdOk());
            const bool ulozeno[3] = {krizovka.ZobrazitCesky(), krizovka.ZobrazitVysvetleni(),
                                     krizovka.ZobrazitObrazek()};
            for (int i = 0; i < 3; ++i) {
                const bool ocekavane = i == zmeneny ? !pred[i] : pred[i];
                EXPECT_EQ(radek(fixture::kPetr, boxy[i].nastaveni), ano(ocekavane)) << boxy[i].nastaveni;
                EXPECT_EQ(ulozeno[i], ocekavane) << boxy[i].nastaveni;
            }
        }
    }
}

class HangmanSettings : public GameSettings {
protected:
    void SetUp() override {
        GameSettings::SetUp();
        QFile soubor(m_slozka.filePath(QStringLiteral("game.dat")));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("Zvirata@" + QByteArray::number(fixture::kPetrsDog) + "\r\nJidlo@" +
                     QByteArray::number(fixture::kPetrsDog) + "\r\n");
        soubor.close();
        m_skupiny.emplace(m_slozka.filePath(QStringLiteral("game.dat")));
        m_obesenec.emplace(m_otazkovac, *m_skupiny);
        m_obesenec->setKolekce(&m_kolekce);
    }
    QTemporaryDir m_slozka;
    std::optional<games::c_Hry_skupiny_slovicek> m_skupiny;
    games::C_otazkovac m_otazkovac;
    std::optional<games::c_hry_obesenec> m_obesenec;
    C_slovicko_kolekce m_kolekce;
};

// Setting 38 (tries: 9, 8 or 7) and setting 48 (the word source: 0 the game's own words, k the group k - 1).
TEST_F(HangmanSettings, ListsShowTheStoredTriesAndGroup) {
    const struct {
        int pokusu, skupina;
        const char* ukazanePokusu;
        const char* ukazanaSkupina;
    } pripady[] = {{9, 0, "9", "vybrat náhodně"},
                   {8, 1, "8", "Zvirata"},
                   {7, 2, "7", "Jidlo"},
                   {6, 3, "9", "vybrat náhodně"}};
    m_obesenec->setSpustenoZHer(true);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pokusu);
        Uzivatel().SetVlastnost(38, 1, p.pokusu, true);
        Uzivatel().SetVlastnost(48, 1, p.skupina, true);
        games::frmHryObesenecNastaveni okno(*m_obesenec);
        okno.show();
        EXPECT_EQ(okno.cmbPokusu()->currentText(), QString::fromUtf8(p.ukazanePokusu));
        EXPECT_EQ(okno.cmbSkupiny()->currentText(), QString::fromUtf8(p.ukazanaSkupina));
        EXPECT_EQ(okno.cmbSkupiny()->count(), 3);
        QTest::keyClick(&okno, Qt::Key_Escape);
    }
    // Started from a test, the first entry keeps the test's own words.
    m_obesenec->setSpustenoZHer(false);
    Uzivatel().SetVlastnost(48, 1, 0, true);
    games::frmHryObesenecNastaveni okno(*m_obesenec);
    okno.show();
    EXPECT_EQ(okno.cmbSkupiny()->currentText(), QStringLiteral("ponechat vybraná"));
    QTest::keyClick(&okno, Qt::Key_Escape);
}

TEST_F(HangmanSettings, EachListDrivesItsOwnSettingOnly) {
    m_obesenec->setSpustenoZHer(true);
    Uzivatel().SetVlastnost(38, 1, 8, true);
    Uzivatel().SetVlastnost(48, 1, 2, true);
    {
        // The tries alone: 48 keeps the group, the words are the group's.
        games::frmHryObesenecNastaveni okno(*m_obesenec);
        okno.show();
        okno.cmbPokusu()->setCurrentIndex(2);
        klik(*okno.cmdOk());
    }
    EXPECT_EQ(radek(fixture::kPetr, 38), QStringLiteral("7"));
    EXPECT_EQ(radek(fixture::kPetr, 48), QStringLiteral("2"));
    EXPECT_EQ(m_obesenec->PocetChyb(), 7);
    {
        // The group alone: 38 keeps the tries.
        games::frmHryObesenecNastaveni okno(*m_obesenec);
        okno.show();
        EXPECT_EQ(okno.cmbPokusu()->currentText(), QStringLiteral("7"));
        okno.cmbSkupiny()->setCurrentIndex(0);
        klik(*okno.cmdOk());
    }
    EXPECT_EQ(radek(fixture::kPetr, 38), QStringLiteral("7"));
    EXPECT_EQ(radek(fixture::kPetr, 48), QStringLiteral("0"));
    EXPECT_EQ(m_obesenec->PocetChyb(), 7);
}

// Setting 49: the time limit of "Zuvu'd er o Rizo?", as an index of "žádný", "1 minuta", "2 minuty",
// "5 minut".
TEST_F(GameSettings, WordBoxShowsTheStoredTimeLimitAndOkGivesItsSeconds) {
    const struct {
        int index;
        const char* text;
        int sekund;
    } limity[] = {{0, "žádný", 0}, {1, "1 minuta", 60}, {2, "2 minuty", 120}, {3, "5 minut", 300}};
    for (const auto& ulozeny : limity) {
        for (const auto& zvoleny : limity) {
            SCOPED_TRACE(std::to_string(ulozeny.index) + " " + std::to_string(zvoleny.index));
            Uzivatel().SetVlastnost(49, 1, ulozeny.index, true);
            games::c_hry_cojevkrabici krabice;
            games::frmHryKrabiceNastaveni okno(krabice);
            okno.show();
            EXPECT_EQ(okno.cmbCas().currentText(), QString::fromUtf8(ulozeny.text));
            okno.cmbCas().setCurrentIndex(zvoleny.index);
            okno.txtSlovo().setText(QStringLiteral("computer"));
            klik(okno.cmdOk());
            EXPECT_FALSE(okno.isVisible());
            EXPECT_EQ(krabice.PocetSekund(), zvoleny.sekund);
            EXPECT_EQ(radek(fixture::kPetr, 49), QString::number(zvoleny.index));
        }
    }
}

// A word of 7 to 15 characters is taken; one character fewer or more is refused with its message, and the
// time limit is stored either way.
TEST_F(GameSettings, WordBoxTakesWordsOfSevenToFifteenCharacters) {
    const struct {
        int delka;
        const char* zprava; // none: taken
    } pripady[] = {{6, "Zvolené slovo je příliš krátké"},
                   {7, nullptr},
                   {15, nullptr},
                   {16, "Zvolené slovo je příliš dlouhé"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.delka);
        Uzivatel().SetVlastnost(49, 1, 0, true);
        zpravy.answer(platform::MsgAnswer::Ok);
        const std::size_t zobrazeno = zpravy.shown().size();
        games::c_hry_cojevkrabici krabice;
        games::frmHryKrabiceNastaveni okno(krabice);
        okno.show();
        const QString slovo = QStringLiteral("abcdefghijklmnopq").left(p.delka);
        okno.txtSlovo().setText(slovo);
        okno.cmbCas().setCurrentIndex(2);
        klik(okno.cmdOk());
        EXPECT_EQ(radek(fixture::kPetr, 49), QStringLiteral("2"));
        if (p.zprava) {
            ASSERT_EQ(zpravy.shown().size(), zobrazeno + 1);
            EXPECT_EQ(zpravy.shown().back().text, QString::fromUtf8(p.zprava));
            EXPECT_TRUE(okno.isVisible());
            okno.close();
        } else {
            EXPECT_EQ(zpravy.shown().size(), zobrazeno);
            EXPECT_FALSE(okno.isVisible());
            EXPECT_EQ(krabice.Slovo(), slovo);
        }
    }
}

} // namespace
