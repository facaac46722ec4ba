// The settings window control by control: each box, option and bar opens on its own stored setting (a value
// other than the default, the others left at theirs), and each one changed alone and stored by "Ok" changes
// exactly its own setting; the bars at the ends of their ranges, the automatic login of a lone user, and a
// user's name that looks like markup shown as it is.
#include "core/windows/frm_nastaveni.h"
#include "support/option_click.h"
#include "support/shown_text.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace testsupport;
using testsupport::fixture::kJana;
using testsupport::fixture::kPetr;

// The settings "Ok" writes, each with its default; Petr starts at these.
const struct {
    int slot;
    const char* hodnota;
} kVychozi[] = {{0, "True"}, {25, "False"}, {1, "True"}, {2, "True"},   {76, "True"}, {3, "True"},
                {17, "4"},   {18, "74"},    {19, "1"},   {27, "False"}, {35, "0"}};

class SettingsControls : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        for (const auto& v : kVychozi)
            nastav(v.slot, QString::fromLatin1(v.hodnota));
    }
    // Petr's stored settings that "Ok" writes.
    QMap<int, QString> ulozene() {
        QMap<int, QString> hodnoty;
        for (const auto& v : kVychozi)
            hodnoty.insert(v.slot, radek(kPetr, v.slot));
        return hodnoty;
    }
    void vOkne(std::function<void(frmNastaveni&)> akce) {
        bool otevreno = false;
        naOkne<frmNastaveni>([&](frmNastaveni& okno) {
            otevreno = true;
            akce(okno);
        });
        Uzivatel().Nastaveni();
        EXPECT_TRUE(otevreno);
    }
};

// The page shown by a click on its row of the page menu (rows 0 to 3 are pages 0 to 3).
void ukazStranku(frmNastaveni& okno, int stranka) {
    controls::OptionSetting& menu = okno.OptionSetting1();
    const QPoint bod(menu.width() / 2, stranka * (menu.height() / 8) + 4);
    QTest::mouseMove(&menu, bod);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, bod);
    ASSERT_EQ(okno.zobrazenaStranka(), stranka);
}

// What the window shows of the settings that "Ok" writes, one mark per box and option, then both bars.
QString stavOvladacu(frmNastaveni& okno) {
    QString stav;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             &okno.optAM(), &okno.optBr(), &okno.chcZvukZadny(), &okno.chcZobrazitNahledZkouseni(),
             &okno.chcZobrazitVyberZkouseni(), &okno.chcZobrazitCas(), &okno.chcFiltrovatSprostaSlova(),
             &okno.optSpelling(0), &okno.optSpelling(1), &okno.optSpelling(2), &okno.optZnamkovaniProcenta(),
             &okno.optZnamkovani1(), &okno.optZnamkovaniA(), &okno.chcAutomatickePrihlaseni()})
        stav += b->isChecked() ? u'x' : u'-';
    return stav +
           QStringLiteral(" %1 %2").arg(okno.PocitatZnalostZ().value()).arg(okno.vHranicniZnalost().value());
}

// Marks in the order of stavOvladacu(): AM Br zvuk náhled výběr čas filtr hlas0 hlas1 hlas2 % 1 A auto.
const QString kVychoziZobrazeni = QStringLiteral("x--xxxx-x-x--- 4 74");

TEST_F(SettingsControls, EachControlOpensOnItsOwnStoredSettingAndTheOthersOnTheirDefaults) {
    vOkne([](frmNastaveni& okno) {
        EXPECT_EQ(stavOvladacu(okno), kVychoziZobrazeni);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    const struct {
        int slot;
        const char* hodnota;
        const char* videt;
    } pripady[] = {
        {0, "False", "-x-xxxx-x-x--- 4 74"},  {25, "True", "x-xxxxx-x-x--- 4 74"},
        {1, "False", "x---xxx-x-x--- 4 74"},  {2, "False", "x--x-xx-x-x--- 4 74"},
        {76, "False", "x--xx-x-x-x--- 4 74"}, {3, "False", "x--xxx--x-x--- 4 74"},
        {19, "0", "x--xxxxx--x--- 4 74"},     {19, "2", "x--xxxx--xx--- 4 74"},
        {35, "1", "x--xxxx-x--x-- 4 74"},     {35, "2", "x--xxxx-x---x- 4 74"},
        {17, "55", "x--xxxx-x-x--- 55 74"},   {18, "31", "x--xxxx-x-x--- 4 31"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(
            QStringLiteral("setting %1 = %2").arg(p.slot).arg(QLatin1String(p.hodnota)).toStdString());
        QString vychozi;
        for (const auto& v : kVychozi)
            if (v.slot == p.slot)
                vychozi = QString::fromLatin1(v.hodnota);
        nastav(p.slot, QString::fromLatin1(p.hodnota));
        vOkne([&p](frmNastaveni& okno) {
            EXPECT_EQ(stavOvladacu(okno), QString::fromLatin1(p.videt));
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        nastav(p.slot, vychozi);
    }
}

// Each control changed alone, as the user changes it on its page, then "Ok": the one setting it drives
// changes, and every other setting "Ok" writes keeps its stored value.
TEST_F(SettingsControls, OkStoresEachControlInItsOwnSettingAndNoOther) {
    vOkne([](frmNastaveni& okno) { klik(okno.cmdOk()); });
    const QMap<int, QString> predtim = ulozene();
    for (const auto& v : kVychozi)
        EXPECT_EQ(predtim.value(v.slot), QString::fromLatin1(v.hodnota)) << "setting " << v.slot;

    const auto hlas = [](int i) { return [i](frmNastaveni& okno) { klikNaVolbu(okno.optSpelling(i)); }; };
    const auto posun = [](QScrollBar& (frmNastaveni::*posuvnik)(), Qt::Key klavesa) {
        return [posuvnik, klavesa](frmNastaveni& okno) {
            QScrollBar& bar = (okno.*posuvnik)();
            bar.setFocus();
            QTest::keyClick(&bar, klavesa);
        };
    };
    const struct {
        const char* nazev;
        int stranka;
        std::function<void(frmNastaveni&)> zmena;
        int slot;
        const char* ulozeno;
    } pripady[] = {
        {"britská", 0, [](frmNastaveni& o) { klikNaVolbu(o.optBr()); }, 0, "False"},
        {"no sound", 0, [](frmNastaveni& o) { klikNaVolbu(o.chcZvukZadny()); }, 25, "True"},
        {"voice 0", 0, hlas(0), 19, "0"},
        {"voice 2", 0, hlas(2), 19, "2"},
        {"filter", 1, [](frmNastaveni& o) { klikNaVolbu(o.chcFiltrovatSprostaSlova()); }, 3, "False"},
        {"preview", 1, [](frmNastaveni& o) { klikNaVolbu(o.chcZobrazitNahledZkouseni()); }, 1, "False"},
        {"choice", 1, [](frmNastaveni& o) { klikNaVolbu(o.chcZobrazitVyberZkouseni()); }, 2, "False"},
        {"time", 1, [](frmNastaveni& o) { klikNaVolbu(o.chcZobrazitCas()); }, 76, "False"},
        {"grade 1", 1, [](frmNastaveni& o) { klikNaVolbu(o.optZnamkovani1()); }, 35, "1"},
        {"grade A", 1, [](frmNastaveni& o) { klikNaVolbu(o.optZnamkovaniA()); }, 35, "2"},
        {"attempts", 3, posun(&frmNastaveni::PocitatZnalostZ, Qt::Key_Right), 17, "5"},
        {"knowledge", 3, posun(&frmNastaveni::vHranicniZnalost, Qt::Key_Left), 18, "73"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        vOkne([&p](frmNastaveni& okno) {
            ukazStranku(okno, p.stranka);
            p.zmena(okno);
            klik(okno.cmdOk());
        });
        QMap<int, QString> ocekavane = predtim;
        ocekavane.insert(p.slot, QString::fromLatin1(p.ulozeno));
        EXPECT_EQ(ulozene(), ocekavane);
        nastav(p.slot, predtim.value(p.slot));
    }
}

// Both bars at both ends of their ranges, shown and stored as they are; the bar stops at its end.
TEST_F(SettingsControls, TheMemoryBarsShowAndStoreTheEndsOfTheirRanges) {
    const struct {
        int pokusy, znalost;
        Qt::Key klavesa;
        const char* pokusyText;
        const char* znalostText;
    } pripady[] = {{1, 0, Qt::Key_Left, "1", "0%"}, {100, 99, Qt::Key_Right, "100", "99%"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pokusyText);
        nastav(17, QString::number(p.pokusy));
        nastav(18, QString::number(p.znalost));
        vOkne([&p](frmNastaveni& okno) {
            ukazStranku(okno, 3);
            EXPECT_EQ(okno.lblPrumerZ().text(), QString::fromLatin1(p.pokusyText));
            EXPECT_EQ(okno.lblHranicniZnalost().text(), QString::fromLatin1(p.znalostText));
            for (QScrollBar* bar : {&okno.PocitatZnalostZ(), &okno.vHranicniZnalost()}) {
                bar->setFocus();
                QTest::keyClick(bar, p.klavesa);
            }
            EXPECT_EQ(okno.lblPrumerZ().text(), QString::fromLatin1(p.pokusyText)) << "past its end";
            EXPECT_EQ(okno.lblHranicniZnalost().text(), QString::fromLatin1(p.znalostText));
            klik(okno.cmdOk());
        });
        EXPECT_EQ(radek(kPetr, 17), QString::number(p.pokusy));
        EXPECT_EQ(radek(kPetr, 18), QString::number(p.znalost));
    }
}

// A lone user may log in automatically: the box is enabled, opens on setting 27 and "Ok" stores it.
TEST_F(SettingsControls, ALoneUsersAutomaticLoginBoxShowsAndStoresSetting27) {
    fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ?"), {kJana});
    for (const bool ulozeno : {true, false}) {
        SCOPED_TRACE(ulozeno);
        nastav(27, ulozeno ? QStringLiteral("True") : QStringLiteral("False"));
        vOkne([ulozeno](frmNastaveni& okno) {
            ukazStranku(okno, 2);
            EXPECT_TRUE(okno.chcAutomatickePrihlaseni().isEnabled());
            EXPECT_EQ(okno.chcAutomatickePrihlaseni().isChecked(), ulozeno);
            klikNaVolbu(okno.chcAutomatickePrihlaseni());
            klik(okno.cmdOk());
        });
        EXPECT_EQ(radek(kPetr, 27), ulozeno ? QStringLiteral("False") : QStringLiteral("True"));
    }
}

TEST_F(SettingsControls, TheUserLineShowsANameThatLooksLikeMarkupAsItIs) {
    const QString jmeno = QStringLiteral("<b>Eva</b> & \"Ema\"; <br>");
    fixture.db().insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                           {7, QStringLiteral("21"), jmeno});
    Uzivatel().Login(7);
    vOkne([&jmeno](frmNastaveni& okno) {
        EXPECT_EQ(zobrazenyText(okno.lblUser()),
                  QStringLiteral("Přihlášený uživatel: ") + jmeno + QStringLiteral(" (ID: 7)"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
}

} // namespace
