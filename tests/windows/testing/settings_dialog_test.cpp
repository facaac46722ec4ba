// The test settings dialog on the real window: every setting is shown and stored back unchanged, the
// couplings between controls, the time labels in the Czech locale, the three ways out, the values that
// no control can show, and "Uložit" under each fault (the dialog keeps the choices).
#include "platform/database/connection.h"
#include "platform/database/cursor.h"
#include "support/english_locale.h"
#include "support/save_fault.h"
#include "testing_windows_fixture.h"
#include "ui/controls/option_setting.h"
#include "windows/testing/posuvnik_nastaveni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using namespace testingwindows;
using platform::db::Value;
using windows::frmNastaveniZkouseni;
using Sloupce = std::map<QString, Value>;

// A stored Boolean True.
constexpr int kAno = -1;

// Fixture for the dialog tests. A test writes one type with preset, opens the dialog on it through
// nastav, and then compares three views of the result: the edited object (upraveny), a fresh read
// from the database (ulozene) and the raw table (radky, uzivatelskychRadku).
class SettingsDialog : public TestingWindowsFixture {
protected:
    // The helpers work on Item(0), so the table has to be emptied before a test adds its own type.
    // The base class goes first, because smazTypy needs what it sets up.
    void SetUp() override {
        TestingWindowsFixture::SetUp();
        smazTypy();
    }
    // The program's own locale, which it sets as it starts.
    testsupport::ProstrediSystemu m_cesky{QLocale(QLocale::Czech, QLocale::CzechRepublic)};

    // One preset: the normal increments, everything else 0, and the columns given.
    void preset(const Sloupce& zmeny) {
        // With {"stm", 40} given, the row holds stm 40 while mtm 30 and ltm 48 stay.
        Sloupce sloupce{{QStringLiteral("stm"), 20},
                        {QStringLiteral("mtm"), 30},
                        {QStringLiteral("ltm"), 48},
                        {QStringLiteral("popis"), QStringLiteral("popis")}};
        // operator[] replaces a default or adds a new column. Keys compare case-sensitively, so a
        // default is replaced only when spelled exactly as above.
        for (const auto& [k, v] : zmeny)
            sloupce[k] = v;
        pridejTyp({QStringLiteral("Typ"), sloupce});
    }
    // Opens the dialog on the listed type through Nastav, runs the action in it and returns what Nastav
    // returned; `pred` gets the type's settings before the dialog.
    bool nastav(std::function<void(frmNastaveniZkouseni&)> akce, ::NastaveniZkouseni* pred = nullptr) {
        // A new list on each call makes the dialog start from what the database holds now, not
        // from an object changed by an earlier call. References obtained from upraveny() before
        // this line are dead after it.
        m_typy = std::make_unique<C_zkouseni_kolekce>();
        C_zkouseni& typ = *m_typy->Item(0);
        if (pred)
            *pred = typ.Nastaveni();
        // The action has to be registered before Nastav is called, since Nastav returns only once
        // the dialog is done. The action must therefore also close the dialog, by a button or Esc.
        naOkne<frmNastaveniZkouseni>(std::move(akce));
        return typ.Nastav();
    }
    // The object the dialog edits, whether or not it was saved. Valid only after a call of nastav,
    // also from inside its action; before that m_typy is null.
    C_zkouseni& upraveny() { return *m_typy->Item(0); }
    // The type as a fresh list reads it from the database.
    ::NastaveniZkouseni ulozene() {
        // A list of its own, apart from m_typy, so that a change held only in memory cannot pass
        // for a stored one. The settings are returned by value because the list ends with this
        // function.
        const C_zkouseni_kolekce typy;
        return typy.Item(0)->Nastaveni();
    }
    // Dumps the whole table as text, so that two calls can be compared to show that nothing was
    // written in between. The fixed order by idz keeps equal contents equal as text.
    QString radky() {
        QString text;
        for (auto r = db().query(QStringLiteral("SELECT * FROM zkouseni ORDER BY idz")); !r.eof();
             r.moveNext()) {
            // The bar after each field keeps neighbours apart: 1 and 23 give "1|23|", 12 and 3
            // give "12|3|".
            for (int i = 0; i < r.fieldCount(); ++i)
                text += r.field(i).toString() + u'|';
            text += u'\n';
        }
        return text;
    }
    // Counts the rows with a non-zero user: a save of the preset leaves one, and going back to the
    // original settings leaves none. COUNT(*) yields a row even for an empty table, so the field
    // is read without testing for the end.
    int uzivatelskychRadku() {
        auto r = db().query(QStringLiteral("SELECT COUNT(*) FROM zkouseni WHERE user <> 0"));
        return r.field(0).toInt();
    }

    // Kept as a member so that upraveny() still works after the dialog has closed.
    std::unique_ptr<C_zkouseni_kolekce> m_typy;
};

using Dialog = frmNastaveniZkouseni;

// Each case sets one setting, or one group, off its default, looks at the control that should show
// it, and saves without touching anything. The settings read back must equal those from before the
// dialog.
TEST_F(SettingsDialog, EachSettingOffItsDefaultIsShownAndUlozitStoresItUnchanged) {
    // The table is built before any dialog exists, so a case names its check box by a pointer to
    // member, which is applied to the open dialog later.
    const auto zaskrtnuto = [](QCheckBox* Dialog::*box) {
        return [box](Dialog& d) { return (d.*box)->isChecked(); };
    };
    const struct {
        const char* popis;
        Sloupce sloupce;
        std::function<bool(Dialog&)> ukazuje;
    } pripady[] = {
        {"recalled", {{"ZpusobZkouseni", 1}}, [](Dialog& d) { return d.optOdpovedMyslet->isChecked(); }},
        {"pictures", {{"ZpusobZkouseni", 2}}, [](Dialog& d) { return d.optOdpovedVyber->isChecked(); }},
        {"unknown mode",
         {{"ZpusobZkouseni", 5}},
         [](Dialog& d) {
             // Mode 5 belongs to none of the three buttons, so none is checked; the comparison
             // after the save shows that 5 is still stored.
             return !d.optOdpovedKlavesnice->isChecked() && !d.optOdpovedMyslet->isChecked() &&
                    !d.optOdpovedVyber->isChecked();
         }},
        {"English expected",
         {{"ocekavanaanglicky", kAno}},
         [](Dialog& d) { return d.optOdpovedAnglicky->isChecked() && !d.optOdpovedCesky->isChecked(); }},
        {"self-assessment",
         {{"sebehodnoceni", kAno}},
         [](Dialog& d) { return d.RZchcSebehodnoceni->isChecked() && !d.chcHadatZnovu->isEnabled(); }},
        {"guess again",
         {{"HadatZnovu", kAno}},
         [](Dialog& d) { return d.chcHadatZnovu->isChecked() && !d.RZchcSebehodnoceni->isEnabled(); }},
        {"typing errors", {{"Preklepy", kAno}}, zaskrtnuto(&Dialog::chcPreklepy)},
        {"first shown", {{"zobrazprvni", kAno}}, zaskrtnuto(&Dialog::chcFirst)},
        {"picture first", {{"obrazeknazacatku", kAno}}, zaskrtnuto(&Dialog::RZchcObrazekNaZacatku)},
        {"sound first", {{"zvuknazacatku", kAno}}, zaskrtnuto(&Dialog::RZchcZvukNaZacatku)},
        {"explanation first", {{"vysvetleninazacatku", kAno}}, zaskrtnuto(&Dialog::RZchcVysvetleniNaZacatku)},
        {"picture after", {{"obrazeknakonci", kAno}}, zaskrtnuto(&Dialog::RZchcObrazekNaKonci)},
        {"sound after", {{"zvuknakonci", kAno}}, zaskrtnuto(&Dialog::RZchcZvukNaKonci)},
        {"base form", {{"NepravZakladni", kAno}}, zaskrtnuto(&Dialog::chcNepravNorm)},
        {"past form", {{"NepravMin", kAno}}, zaskrtnuto(&Dialog::chcNepravMin)},
        {"participle", {{"NepravPricesti", kAno}}, zaskrtnuto(&Dialog::chcNepravPricesti)},
        {"plural", {{"NepravMnozne", kAno}}, zaskrtnuto(&Dialog::chcNepravMnozne)},
        {"needs Czech", {{"filtrcesky", kAno}}, zaskrtnuto(&Dialog::chcFiltrCesky)},
        {"needs a picture", {{"FiltrObrazek", kAno}}, zaskrtnuto(&Dialog::chcFiltrObrazek)},
        {"needs a sound", {{"FiltrZvuk", kAno}}, zaskrtnuto(&Dialog::chcFiltrZvuk)},
        {"needs an explanation", {{"FiltrVysvetleni", kAno}}, zaskrtnuto(&Dialog::chcFiltrVysvetleni)},
        {"needs a form", {{"FiltrNepravidelne", kAno}}, zaskrtnuto(&Dialog::chcFiltrNepravidelne)},
        {"free hint", {{"NapovedaZdarma", kAno}}, zaskrtnuto(&Dialog::chcNapovedaZdarma)},
        {"first hint", {{"NapovedaAutomaticky", kAno}}, zaskrtnuto(&Dialog::chcNapovedaAutomaticky)},
        {"each word once",
         {{"filtrjenjednou", kAno}},
         [](Dialog& d) { return d.chcFiltrJenJednou->isChecked() && !d.cmbPametDukladnost->isEnabled(); }},
        {"times",
         {{"timeword", 45}, {"timeletter", 5}},
         [](Dialog& d) {
             // The bars hold the stored numbers as they are, in tenths of a second: 45 is 4.5 s.
             return d.chcCasPouzivat->isChecked() && d.HSTimeWord->value() == 45 &&
                    d.HSTimeLetter->value() == 5;
         }},
        {"chance",
         {{"nahoda", 30}},
         [](Dialog& d) { return d.HSnahoda->value() == 30 && d.lblNahoda->text() == QStringLiteral("30"); }},
        {"repetition",
         {{"opakovani", 7}},
         [](Dialog& d) {
             return d.HSopakovani->value() == 7 && d.lblOpakovani->text() == QStringLiteral("7");
         }},
        {"own increments",
         {{"stm", 25}, {"mtm", 35}, {"ltm", 50}},
         [](Dialog& d) {
             // 25, 35 and 50 match no named level, so the combo has no selection and only the bars
             // show the values. The next case, 10, 15 and 24, does match one.
             return d.cmbPametDukladnost->currentIndex() == -1 && d.HSstm->value() == 25 &&
                    d.HSmtm->value() == 35 && d.HSltm->value() == 50;
         }},
        {"thorough",
         {{"stm", 10}, {"mtm", 15}, {"ltm", 24}},
         [](Dialog& d) { return d.cmbPametDukladnost->currentText() == QStringLiteral("důkladné"); }},
        {"known words",
         {{"StartZvyhodneni", 2}},
         [](Dialog& d) {
             return d.cmbPametZvyhodneni->currentText() == QStringLiteral("výrazně zvýhodnit");
         }},
        {"description",
         {{"popis", QStringLiteral("Můj popis")}},
         [](Dialog& d) { return d.txtPopis->toPlainText() == QStringLiteral("Můj popis"); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // All cases run in one test on one database. Without this the previous case's type would
        // still be there, and Item(0) and the row count could speak of it.
        smazTypy();
        preset(p.sloupce);
        ::NastaveniZkouseni pred;
        // Starts as false, so the case also fails if the action never ran.
        bool ukazuje = false;
        const bool spustit = nastav(
            [&](Dialog& d) {
                ukazuje = p.ukazuje(d);
                klik(d.cmdOK());
            },
            &pred);
        EXPECT_TRUE(ukazuje);
        EXPECT_FALSE(spustit);
        // The save makes one user row, however many settings the case has.
        EXPECT_EQ(uzivatelskychRadku(), 1);
        EXPECT_TRUE(ulozene() == pred);
        const C_zkouseni_kolekce typy;
        // The description is read through Popis(), not from the settings compared above, so it
        // needs its own check.
        EXPECT_EQ(typy.Item(0)->Popis(), upraveny().Popis());
    }
}

TEST_F(SettingsDialog, CouplingsChangeWhatIsStored) {
    // Self-assessment with guessing again: guessing wins.
    preset({{"sebehodnoceni", kAno}, {"HadatZnovu", kAno}});
    // Nothing is clicked but the save: the conflict is settled as the dialog opens, so saving
    // alone changes the stored pair.
    nastav([](Dialog& d) {
        EXPECT_TRUE(d.chcHadatZnovu->isChecked());
        EXPECT_FALSE(d.RZchcSebehodnoceni->isChecked());
        EXPECT_FALSE(d.RZchcSebehodnoceni->isEnabled());
        klik(d.cmdOK());
    });
    EXPECT_FALSE(ulozene().PouzivatSebeHodnoceni);
    EXPECT_TRUE(ulozene().HadatZnovu);

    // A short-term increment of 40 is "rychlé", which brings its other two increments.
    smazTypy();
    // 50 and 48 do not belong to the level of 40, so opening the dialog already replaces them by
    // 60 and 96.
    preset({{"stm", 40}, {"mtm", 50}, {"ltm", 48}});
    nastav([](Dialog& d) {
        EXPECT_EQ(d.cmbPametDukladnost->currentText(), QStringLiteral("rychlé"));
        EXPECT_EQ(d.HSmtm->value(), 60);
        EXPECT_EQ(d.HSltm->value(), 96);
        // Checking self-assessment clears guessing again and disables it; choosing a level sets the bars.
        d.RZchcSebehodnoceni->setChecked(true);
        EXPECT_FALSE(d.chcHadatZnovu->isEnabled());
        // Index 2 sets the short-term bar to 10 and index 0 brings 40, 60 and 96 back, so the
        // values stored below come from the last choice and not from the preset.
        d.cmbPametDukladnost->setCurrentIndex(2);
        EXPECT_EQ(d.HSstm->value(), 10);
        d.cmbPametDukladnost->setCurrentIndex(0);
        klik(d.cmdOK());
    });
    const ::NastaveniZkouseni n = ulozene();
    EXPECT_EQ(n.PrirustekSMT, 40);
    EXPECT_EQ(n.PrirustekMTM, 60);
    EXPECT_EQ(n.PrirustekLTM, 96);
    EXPECT_TRUE(n.PouzivatSebeHodnoceni);
}

TEST_F(SettingsDialog, TimesReadInTenthsWithTheDecimalCommaAndATypeWithoutTimesStoresNone) {
    // The preset leaves both times at 0, which the dialog takes as no times; the 10 s and 2 s
    // shown are only its starting offer.
    preset({});
    // Without times: 10 s and 2 s on show, the box cleared; saved as it is, no times.
    nastav([](Dialog& d) {
        EXPECT_FALSE(d.chcCasPouzivat->isChecked());
        EXPECT_EQ(d.lblTimeWord->text(), QStringLiteral("10 s"));
        EXPECT_EQ(d.lblTimeLetter->text(), QStringLiteral("2 s"));
        klik(d.cmdOK());
    });
    EXPECT_EQ(ulozene().CasNaVzpomenuti, 0);
    EXPECT_EQ(ulozene().CasNaPismenko, 0);

    // The labels follow a dragged thumb; checked with 45 and 5 the times are stored.
    nastav([](Dialog& d) {
        // While the slider is down, setSliderPosition emits sliderMoved, as dragging with the
        // mouse does. Position 150 in tenths reads "15 s".
        d.HSTimeWord->setSliderDown(true);
        d.HSTimeWord->setSliderPosition(150);
        EXPECT_EQ(d.lblTimeWord->text(), QStringLiteral("15 s"));
        d.HSTimeWord->setSliderPosition(45);
        d.HSTimeWord->setSliderDown(false);
        // The page step moves the bar by another route than the drag. setValue then fixes it at 5,
        // so the size of the step does not matter to the checks.
        d.HSTimeLetter->triggerAction(QAbstractSlider::SliderPageStepSub);
        d.HSTimeLetter->setValue(5);
        EXPECT_EQ(d.lblTimeWord->text(), QStringLiteral("4,5 s"));
        EXPECT_EQ(d.lblTimeLetter->text(), QStringLiteral("0,5 s"));
        // Checked last, which shows that times set while the box was clear are kept and stored.
        d.chcCasPouzivat->setChecked(true);
        klik(d.cmdOK());
    });
    EXPECT_EQ(ulozene().CasNaVzpomenuti, 45);
    EXPECT_EQ(ulozene().CasNaPismenko, 5);
}

// A value equal to a bar's start (0) moves no bar, and its label still shows it.
TEST_F(SettingsDialog, EveryTimeAndMemoryLabelShowsItsValueAtZeroWhenTheDialogOpens) {
    // The first dialog only prepares the data: it stores a letter time of 0, and for the word the
    // offered 10 s, which is 100 tenths.
    preset({});
    nastav([](Dialog& d) {
        d.chcCasPouzivat->setChecked(true);
        d.HSTimeLetter->setValue(0);
        klik(d.cmdOK());
    });
    ASSERT_EQ(ulozene().CasNaPismenko, 0);
    ASSERT_EQ(ulozene().CasNaVzpomenuti, 100);

    nastav([](Dialog& d) {
        ASSERT_TRUE(d.isVisible());
        EXPECT_TRUE(d.chcCasPouzivat->isChecked());
        // The two times are divided by ten and carry the unit, so 100 reads "10 s"; the other
        // labels show the plain number.
        const std::pair<QLabel*, const char*> popisky[] = {
            {d.lblTimeLetter, "0 s"}, {d.lblTimeWord, "10 s"}, {d.lblNahoda, "0"}, {d.lblSTM, "20"},
            {d.lblMTM, "30"},         {d.lblLTM, "48"},        {d.lblOpakovani, "0"}};
        for (const auto& [popisek, text] : popisky)
            EXPECT_EQ(popisek->text(), QString::fromUtf8(text));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
}

// The dump taken before the dialog must match the table after it, while the object carries the new
// filter and name.
TEST_F(SettingsDialog, NeukladatASpustitChangesOnlyTheObjectAndNastavReturnsTrue) {
    preset({});
    const QString pred = radky();
    const bool spustit = nastav([](Dialog& d) {
        d.chcFiltrZvuk->setChecked(true);
        d.txtNazev->setText(QStringLiteral("Jiný"));
        klik(d.cmdNeukladat());
    });
    EXPECT_TRUE(spustit);
    EXPECT_EQ(radky(), pred);
    EXPECT_TRUE(upraveny().Nastaveni().FiltrZvuk);
    EXPECT_EQ(upraveny().Nazev(), QStringLiteral("Jiný"));

    // Esc keeps the object too.
    const bool esc = nastav([](Dialog& d) {
        d.chcFiltrZvuk->setChecked(true);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(esc);
    // The second nastav loaded a new list, so the filter set in the first dialog is gone; false
    // here means that Esc dropped the second change.
    EXPECT_FALSE(upraveny().Nastaveni().FiltrZvuk);
    EXPECT_EQ(radky(), pred);
}

// The first dialog stores 70 as a user row over the preset's 30. The second restores 30 and leaves
// by Esc, which must not bring the 70 back.
TEST_F(SettingsDialog, PuvodniNastaveniThenEscLeavesNoUserRow) {
    preset({{"nahoda", 30}});
    nastav([](Dialog& d) {
        d.HSnahoda->setValue(70);
        klik(d.cmdOK());
    });
    ASSERT_EQ(uzivatelskychRadku(), 1);
    ASSERT_EQ(ulozene().MiraNahody, 70);

    nastav([](Dialog& d) {
        EXPECT_EQ(d.lblNahoda->text(), QStringLiteral("70"));
        klik(d.cmdPuvodni());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.lblNahoda->text(), QStringLiteral("30"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(uzivatelskychRadku(), 0);
    EXPECT_EQ(ulozene().MiraNahody, 30);
}

TEST_F(SettingsDialog, ValuesNoControlCanShowAreStoredUntouchedUnlessTheControlChanges) {
    preset(
        {{"nahoda", 150}, {"opakovani", 20}, {"StartZvyhodneni", 7}, {"timeword", 250}, {"timeletter", 5}});
    nastav([](Dialog& d) {
        // The bar stops at 100 although 150 is stored. Saving must not write the 100 back, as the
        // user never moved the bar.
        EXPECT_EQ(d.HSnahoda->value(), 100);
        EXPECT_EQ(d.cmbPametZvyhodneni->currentIndex(), -1);
        klik(d.cmdOK());
    });
    ::NastaveniZkouseni n = ulozene();
    EXPECT_EQ(n.MiraNahody, 150);
    EXPECT_EQ(n.PotlacOpakovani, 20);
    EXPECT_EQ(n.ZvyhodneniSlovicek, 7);
    EXPECT_EQ(n.CasNaVzpomenuti, 250);

    // Moved by the user, a bar stores what it shows.
    nastav([](Dialog& d) {
        // The step starts from the 100 on show, not from the stored 150, so 90 is stored and not
        // 140.
        d.HSnahoda->triggerAction(QAbstractSlider::SliderPageStepSub);
        d.cmbPametZvyhodneni->setCurrentIndex(1);
        klik(d.cmdOK());
    });
    n = ulozene();
    EXPECT_EQ(n.MiraNahody, 90);
    EXPECT_EQ(n.ZvyhodneniSlovicek, 1);
    // Still untouched in this second save, so it keeps its value while its neighbours change.
    EXPECT_EQ(n.PotlacOpakovani, 20);
}

// Each parameter carries the fault to cause and serves to recognise the message that fault should
// bring.
class SettingsDialogFaults : public SettingsDialog,
                             public ::testing::WithParamInterface<testsupport::PoruchaPripad> {};

// The same dialog saves twice: first under the fault, where choices, object and table must all
// stay as they were, then with the fault lifted, where the kept choices are stored.
TEST_P(SettingsDialogFaults, AFailedUlozitKeepsTheDialogOpenOnTheChoicesAndTheTypeAsStored) {
    preset({{"nahoda", 30}});
    const QString pred = radky();
    // Longer than a page, so that storing it needs new pages.
    const QString dlouhy = QStringLiteral("dlouhý popis ").repeated(600);
    // The answer is prepared ahead, because the message comes up inside the click on the save
    // button.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    std::optional<testsupport::VyvolanaPorucha> porucha;
    const bool spustit = nastav([&](Dialog& d) {
        // Caused only here, after the preset is written and the dialog is open, so that it strikes
        // the save and nothing before it.
        porucha.emplace(GetParam().porucha, m_fixture.path());
        d.HSnahoda->setValue(70);
        d.txtPopis->setPlainText(dlouhy);
        klik(d.cmdOK());
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(d.lblNahoda->text(), QStringLiteral("70"));
        EXPECT_EQ(d.txtPopis->toPlainText(), dlouhy);
        EXPECT_EQ(upraveny().Nastaveni().MiraNahody, 30) << "the type holds what is stored";
        EXPECT_EQ(upraveny().Popis(), QStringLiteral("popis"));
        // The fault ends before the table is read and before the second save, which has to succeed
        // for the dialog to close.
        porucha->uvolni();
        EXPECT_EQ(radky(), pred);
        klik(d.cmdOK());
    });
    EXPECT_FALSE(spustit) << "Uložit does not start the test";
    // One message for two saves: the failed one reports, the second stays silent.
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(testsupport::jeZpravaPoruchy(zpravy()[0], GetParam())) << zpravy()[0].toStdString();
    EXPECT_EQ(ulozene().MiraNahody, 70);
}

// Every fault runs as a test of its own, named by nazevPripadu.
INSTANTIATE_TEST_SUITE_P(EveryFault, SettingsDialogFaults, ::testing::ValuesIn(testsupport::poruchy()),
                         testsupport::nazevPripadu);

// The dialog opens on page 0. A click carries the page's key as text, and "8" shows page 8, so the
// number is the key itself and not a position counted from 0.
TEST_F(SettingsDialog, ThePageListShowsOnePageAtATime) {
    preset({});
    nastav([](Dialog& d) {
        EXPECT_EQ(d.OptionSetting().Count(), 8);
        EXPECT_EQ(d.zobrazenaStranka(), 0);
        Q_EMIT d.OptionSetting().Click(QStringLiteral("8"));
        EXPECT_EQ(d.zobrazenaStranka(), 8);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
}

} // namespace
