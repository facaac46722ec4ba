// The word draw's "Filtr" as its user meets it: it opens on the filter stored in settings 12 to 15, 36
// and 37, each value other than its default; and each of its controls changed alone changes its own
// setting at the draw and leaves every other one as it was.
#include "app/frm_main.h"
#include "core/c_user.h"
#include "statistics_fixture.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_generator.h"
#include "windows/statistics/frm_generator_uroven.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <map>

namespace {

using namespace statisticstest;
using windows::frmGeneratorUroven;

// The stored filter: count, level, match mode, part of speech, recording, picture.
constexpr int kPocet = 12, kUroven = 13, kJak = 14, kDruh = 15, kZvuk = 36, kObrazek = 37;

// Each test stores a filter with `uloz`, opens the draw page with `otevri`, works on the filter
// dialog through `filtr`, and reads the result back with `ulozene` or from the word collection of
// `zkouseni`. That order matters: the dialog shows what was stored before the page was opened, and
// `filtr` goes through the page pointer that `otevri` leaves in `m_stranka`. The action given to
// `filtr` also has to close the dialog, by Esc or OK, because the draw that the tests check
// follows from that.
class WordDrawFilter : public StatisticsPages {
protected:
    windows::frmGenerator& otevri() {
        m_stranka = &otevriStranku<windows::frmGenerator>(1);
        return *m_stranka;
    }
    void filtr(std::function<void(frmGeneratorUroven&)> akce) {
        dialogZRibbonu<frmGeneratorUroven>(m_stranka->MyRibbon1(), QStringLiteral("seturoven"),
                                           std::move(akce));
    }
    // The recording and picture settings are written as booleans with 0 as the second argument,
    // the others as whole numbers with 1. A 1 given here for the recording therefore becomes true
    // and comes back from `ulozene` as -1, not as 1.
    void uloz(const std::map<int, int>& hodnoty) {
        for (const auto& [i, h] : hodnoty) {
            if (i == kZvuk || i == kObrazek)
                Uzivatel().SetVlastnost(i, 0, h != 0, true);
            else
                Uzivatel().SetVlastnost(i, 1, h, true);
        }
    }
    // Reads all six settings, so one comparison of maps shows both the setting that should change
    // and any neighbour that changed with it.
    std::map<int, int> ulozene() const {
        std::map<int, int> h;
        for (const int i : {kPocet, kUroven, kJak, kDruh, kZvuk, kObrazek})
            h[i] = Uzivatel().GetVlastnost(i).toInt();
        return h;
    }

private:
    windows::frmGenerator* m_stranka = nullptr;
};

TEST_F(WordDrawFilter, OpensOnTheStoredFilter) {
    // Recording and picture differ in the first two cases and the numbers of those cases differ
    // from each other, so a control wired to its neighbour's setting would fail.
    const struct {
        int pocet, uroven, jak, druh;
        bool zvuk, obrazek;
    } pripady[] = {{7, 4, 3, 2, true, false}, {35, 6, 1, 9, false, true}, {1, 1, 2, 5, true, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pocet);
        // All six settings are written in every round, so no case depends on what the one before
        // it stored.
        uloz({{kPocet, p.pocet},
              {kUroven, p.uroven},
              {kJak, p.jak},
              {kDruh, p.druh},
              {kZvuk, p.zvuk},
              {kObrazek, p.obrazek}});
        windows::frmGenerator& stranka = otevri();
        // The filter is already stored here, yet the button must be off. It is expected on after
        // the dialog has closed, so its state follows the draw and not the stored values.
        EXPECT_FALSE(vybrano(stranka.MyRibbon1(), QStringLiteral("seturoven"))) << "nothing drawn yet";
        EXPECT_EQ(zkouseni.Count(), 0);
        filtr([&](frmGeneratorUroven& f) {
            // Every button of the group is compared, so a second checked button fails as well as a
            // missing one: for level 4 just `i == 4` may be checked.
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(f.optUroven(i).isChecked(), i == p.uroven) << "level " << i;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(f.optJak(i).isChecked(), i == p.jak) << "match " << i;
            EXPECT_EQ(f.cmbSlovniDruh().currentIndex(), p.druh);
            EXPECT_EQ(f.chcZvuk().isChecked(), p.zvuk);
            EXPECT_EQ(f.chcObrazek().isChecked(), p.obrazek);
            EXPECT_EQ(f.txtPocet().text(), QString::number(p.pocet));
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        // Esc draws with the stored filter and stores it back as it was.
        EXPECT_TRUE(vybrano(stranka.MyRibbon1(), QStringLiteral("seturoven")));
        EXPECT_EQ(ulozene(), (std::map<int, int>{{kPocet, p.pocet},
                                                 {kUroven, p.uroven},
                                                 {kJak, p.jak},
                                                 {kDruh, p.druh},
                                                 {kZvuk, p.zvuk ? -1 : 0},
                                                 {kObrazek, p.obrazek ? -1 : 0}}));
    }
}

TEST_F(WordDrawFilter, EachControlChangedAloneChangesItsOwnSettingOnly) {
    // What `ulozene` returns for the starting filter. The recording is -1 here although 1 is
    // passed to `uloz`, since a stored true reads back as -1.
    const std::map<int, int> vychozi{{kPocet, 9}, {kUroven, 3}, {kJak, 1},
                                     {kDruh, 4},  {kZvuk, -1},  {kObrazek, 0}};
    // Both radio groups are tried with a higher value and with 0, so that 0 is stored like any
    // other choice. The recording starts on and the picture off, which makes the same click cover
    // switching off and switching on.
    const struct {
        const char* nazev;
        std::function<void(frmGeneratorUroven&)> zmen;
        int nastaveni, hodnota;
    } pripady[] = {
        {"count", [](frmGeneratorUroven& f) { f.txtPocet().setText(QStringLiteral("5")); }, kPocet, 5},
        {"level", [](frmGeneratorUroven& f) { f.optUroven(5).click(); }, kUroven, 5},
        {"level any", [](frmGeneratorUroven& f) { f.optUroven(0).click(); }, kUroven, 0},
        {"match", [](frmGeneratorUroven& f) { f.optJak(3).click(); }, kJak, 3},
        {"match exactly", [](frmGeneratorUroven& f) { f.optJak(0).click(); }, kJak, 0},
        {"part of speech", [](frmGeneratorUroven& f) { f.cmbSlovniDruh().setCurrentIndex(8); }, kDruh, 8},
        {"recording", [](frmGeneratorUroven& f) { f.chcZvuk().click(); }, kZvuk, 0},
        {"picture", [](frmGeneratorUroven& f) { f.chcObrazek().click(); }, kObrazek, -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        uloz({{kPocet, 9}, {kUroven, 3}, {kJak, 1}, {kDruh, 4}, {kZvuk, 1}, {kObrazek, 0}});
        // Without the right starting values a later difference would be blamed on the control
        // under test.
        ASSERT_EQ(ulozene(), vychozi);
        otevri();
        filtr([&](frmGeneratorUroven& f) {
            p.zmen(f);
            klik(f.cmdOk());
        });
        // The expected map is the start with one entry replaced: for "level" the count stays 9,
        // the match mode 1 and the part of speech 4, while the level goes from 3 to 5.
        std::map<int, int> ocekavane = vychozi;
        ocekavane[p.nastaveni] = p.hodnota;
        EXPECT_EQ(ulozene(), ocekavane);
        // The same values must have reached the draw itself. The two flags are compared through
        // `!= 0` because the settings hold -1 for true and the collection returns a boolean.
        const C_slovicko_kolekce& k = zkouseni.Kolekce_slovicek();
        EXPECT_EQ(k.Limit(), ocekavane[kPocet]);
        EXPECT_EQ(k.Uroven(), ocekavane[kUroven]);
        EXPECT_EQ(k.UrovenOmezeni(), ocekavane[kJak]);
        EXPECT_EQ(k.FiltrSlovniDruh(), ocekavane[kDruh]);
        EXPECT_EQ(k.FiltrZvuk(), ocekavane[kZvuk] != 0);
        EXPECT_EQ(k.FiltrObrazek(), ocekavane[kObrazek] != 0);
    }
}

} // namespace
