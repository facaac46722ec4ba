// The settings window's developer button that resets the database: hidden in an ordinary run, shown
// with the developer switch on, its question, "Ne" changing nothing, and the window taking no input while
// the reset runs.
#include "core/main_hlavni.h"
#include "core/vymazani_databaze.h"
#include "core/windows/frm_nastaveni.h"
#include "platform/numerics.h"
#include "windows_fixture.h"

#include <QPushButton>

namespace {

using namespace testsupport;
using platform::MsgAnswer;

// A reset that fails: it only records the calls and how the window looked meanwhile.
class RecordedReset final : public VymazaniDatabaze {
public:
    void VymazUzivatelskaData() override {
        ++calls;
        enabledMeanwhile = QApplication::activeModalWidget()->isEnabled();
    }
    int calls = 0;
    bool enabledMeanwhile = true;
};

class SettingsResetButtonTest : public WindowsFixture {
protected:
    void TearDown() override {
        Main_hlavni::RezimVyvojare = false;
        nastavVymazaniDatabaze(m_before);
    }
    // Opens the window with the switch as given and runs the action in it.
    void inWindow(bool developer, std::function<void(frmNastaveni&)> action) {
        Main_hlavni::RezimVyvojare = developer;
        naOkne<frmNastaveni>(std::move(action));
        Uzivatel().Nastaveni();
    }
    RecordedReset reset;

private:
    VymazaniDatabaze* m_before = nastavVymazaniDatabaze(&reset);
};

TEST_F(SettingsResetButtonTest, TheButtonShowsOnlyWithTheDeveloperSwitchOn) {
    for (const bool developer : {false, true}) {
        inWindow(developer, [developer](frmNastaveni& okno) {
            EXPECT_EQ(okno.Command1().isVisible(), developer);
            EXPECT_EQ(okno.Command1().text(), QStringLiteral("vymazat celou db od uživatelských zásahů"));
            EXPECT_EQ(okno.Command1().geometry(),
                      QRect(platform::twipsToPixels(3480), platform::twipsToPixels(4680),
                            platform::twipsToPixels(3375), platform::twipsToPixels(615)));
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
    }
}

TEST_F(SettingsResetButtonTest, NoChangesNothingAndYesRunsTheResetWithTheWindowDisabled) {
    const QString before = radky();
    inWindow(true, [this](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::No).answer(MsgAnswer::Yes);
        QTest::mouseClick(&okno.Command1(), Qt::LeftButton);
        EXPECT_EQ(reset.calls, 0);
        ASSERT_EQ(zpravy.shown().size(), 1u);
        EXPECT_EQ(
            zpravy.shown()[0].text,
            QStringLiteral("opravdu chcete smazat všechny statistiky, změněná slovíčka, uživatele (prostě "
                           "všechno)"));
        EXPECT_EQ(zpravy.shown()[0].icon, platform::MsgIcon::None);
        EXPECT_EQ(zpravy.shown()[0].buttons, platform::MsgButtons::YesNo);
        QTest::mouseClick(&okno.Command1(), Qt::LeftButton);
        EXPECT_EQ(reset.calls, 1);
        EXPECT_FALSE(reset.enabledMeanwhile);
        // A reset that returned has failed and said so; the window works again.
        EXPECT_TRUE(okno.isEnabled());
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(radky(), before);
}

} // namespace
