// The login and new-user windows when a save fails under each fault of the field, at the last row of the
// save, after the rows before it were written: one message names the cause, nothing of the save is stored,
// the window stays open with what the user typed or chose, and the same press stores it once the fault has
// gone.
#include "core/cdb_user_vypis.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "support/save_fault.h"
#include "ui/list/prehled.h"
#include "windows_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <optional>

namespace {

using namespace testsupport;
using platform::MsgAnswer;
using testsupport::fixture::kPetr;

class UserWindowFaults : public WindowsFixture, public ::testing::WithParamInterface<PoruchaPripad> {
protected:
    int pocetRadku() { return fixture.db().scalar(QStringLiteral("SELECT COUNT(*) FROM user_set")).toInt(); }
};

// The new user's three rows are one save; the picture's row, written last, fails.
TEST_P(UserWindowFaults, ANewUserWhosePictureRowFailsIsNotStoredAndTheWindowKeepsTheInput) {
    const int predtim = pocetRadku();
    zpravy.answer(MsgAnswer::Ok);
    cDB_User_vypis seznam;
    bool otevreno = false;
    naOkne<frmUserCreate>([&](frmUserCreate& okno) {
        otevreno = true;
        QTest::keyClicks(&okno.Text1(), QStringLiteral("Ema"));
        QTest::keyClicks(&okno.txtHeslo(), QStringLiteral("x1"));
        QTest::keyClicks(&okno.txtHeslo2(), QStringLiteral("x1"));
        {
            PoruchaPriZapisu porucha(GetParam(), 22);
            klik(okno.cmdVytvorit());
        }
        EXPECT_TRUE(okno.isVisible()) << "the window stays open";
        EXPECT_EQ(okno.Text1().text(), QStringLiteral("Ema"));
        EXPECT_EQ(okno.txtHeslo().text(), QStringLiteral("x1"));
        EXPECT_EQ(okno.txtObr().text(), QStringLiteral("s86.gif"));
        EXPECT_EQ(pocetRadku(), predtim) << "neither the name nor the password is stored";
        klik(okno.cmdVytvorit());
        EXPECT_FALSE(okno.isVisible());
    });
    seznam.Pridat();
    ASSERT_TRUE(otevreno);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(jeZpravaPoruchy(zpravy.shown()[0].text, GetParam())) << zpravy.shown()[0].text.toStdString();
    EXPECT_EQ(seznam.Count(), 3);
    EXPECT_EQ(pocetRadku(), predtim + 3);
}

// The day of the login is stored before anybody is logged in: when it cannot be, the window stays with the
// chosen user, and the next Enter logs them in.
TEST_P(UserWindowFaults, ALoginWhoseDayCannotBeStoredLogsNobodyInAndTheNextEnterDoes) {
    zpravy.answer(MsgAnswer::Ok);
    bool otevreno = false;
    naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
        otevreno = true;
        int petr = -1;
        for (int i = 0; i < okno.uzivatele().Count(); ++i)
            if (okno.uzivatele().Item(i)->GetId() == kPetr)
                petr = i;
        ASSERT_GE(petr, 0);
        okno.Prehled1().setFocus();
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Home);
        for (int i = 0; i < petr; ++i)
            QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
        ASSERT_EQ(okno.Prehled1().ListIndex(), petr);
        {
            PoruchaPriZapisu porucha(GetParam(), 23);
            QTest::keyClick(&okno.Prehled1(), Qt::Key_Return);
        }
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Uzivatel().GetId(), C_User::kNikdo) << "nobody is logged in";
        EXPECT_EQ(okno.Prehled1().ListIndex(), petr);
        EXPECT_EQ(radek(kPetr, 23), QString());
        QTest::keyClick(&okno.Prehled1(), Qt::Key_Return);
        if (okno.isVisible())
            okno.reject();
    });
    Uzivatel().Prihlaseni(false);
    ASSERT_TRUE(otevreno);
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(jeZpravaPoruchy(zpravy.shown()[0].text, GetParam())) << zpravy.shown()[0].text.toStdString();
    EXPECT_EQ(Uzivatel().GetId(), kPetr);
    EXPECT_EQ(radek(kPetr, 23), QStringLiteral("12.12.26"));
}

INSTANTIATE_TEST_SUITE_P(EveryFault, UserWindowFaults, ::testing::ValuesIn(poruchy()), nazevPripadu);

} // namespace
