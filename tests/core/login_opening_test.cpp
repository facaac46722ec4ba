// What the login and new-user windows show as they open, with stored users: the login's keys go to the user
// list, on its first user, and the user the keys chose is the one logged in, whose login day alone is
// stored; the new user's picture chooser opens on the picture shown, and the picture chosen there is the one
// stored with the user.
#include "core/cdb_user_vypis.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "core/windows/frm_user_heslo.h"
#include "ui/list/prehled.h"
#include "windows_fixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace testsupport;
using testsupport::fixture::kJana;
using testsupport::fixture::kPetr;

class LoginOpening : public WindowsFixture {
protected:
    // The stored user at that row of the login's list.
    static int idNaRadku(int radek) {
        cDB_User_vypis seznam;
        const C_User* u = seznam.Item(radek);
        return u ? u->GetId() : C_User::kNikdo;
    }
};

// Keys typed where the login's focus is, from its opening: none, or Down, then Enter; Jana types her
// password.
TEST_F(LoginOpening, TheKeysGoToTheListOnItsFirstUserAndLogInTheUserTheyChose) {
    for (const int poradi : {0, 1}) {
        SCOPED_TRACE(poradi);
        const int id = idNaRadku(poradi);
        ASSERT_TRUE(id == kPetr || id == kJana);
        const int jiny = id == kPetr ? kJana : kPetr;
        const QString denJineho = radek(jiny, 23);
        bool otevreno = false;
        naOkne<frmPrihlaseni>([&](frmPrihlaseni& okno) {
            otevreno = true;
            EXPECT_EQ(okno.uzivatele().Count(), 2);
            okno.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
            QWidget* fokus = QApplication::focusWidget();
            EXPECT_EQ(fokus, &okno.Prehled1()) << "the stored users' list is what the window is for";
            EXPECT_EQ(okno.Prehled1().ListIndex(), 0);
            if (!fokus) {
                okno.reject();
                return;
            }
            if (poradi == 1)
                QTest::keyClick(fokus, Qt::Key_Down);
            EXPECT_EQ(okno.Prehled1().ListIndex(), poradi);
            if (id == kJana)
                naOkne<frmUserHeslo>([](frmUserHeslo& heslo) {
                    QTest::keyClicks(&heslo.txtHeslo(), QStringLiteral("heslo"));
                    QTest::keyClick(&heslo.txtHeslo(), Qt::Key_Return);
                });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (okno.isVisible())
                okno.reject();
        });
        Uzivatel().Prihlaseni(false);
        EXPECT_TRUE(otevreno);
        EXPECT_EQ(Uzivatel().GetId(), id);
        EXPECT_EQ(radek(id, 23), QStringLiteral("12.12.26"));
        EXPECT_EQ(radek(jiny, 23), denJineho) << "the other user's last login stays";
        fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE promena = '23'"));
    }
}

// The chooser opens on the picture the window shows; Esc keeps it, a choice replaces it, and the user is
// stored with the picture shown when "Vytvořit" was pressed.
TEST_F(LoginOpening, TheNewUsersPictureChooserOpensOnThePictureShownAndItsChoiceIsStored) {
    for (const char* nazev : {"a.gif", "s86.gif", "z.gif"})
        QFile::copy(fixture.folder() + QStringLiteral("/Skiny/err.gif"),
                    fixture.folder() + QStringLiteral("/user_pic/") + QString::fromLatin1(nazev));
    cDB_User_vypis seznam;
    bool otevreno = false;
    naOkne<frmUserCreate>([&](frmUserCreate& okno) {
        otevreno = true;
        EXPECT_EQ(okno.focusWidget(), &okno.Text1()) << "the name is typed first";
        EXPECT_EQ(okno.txtObr().text(), QStringLiteral("s86.gif"));
        naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& vyber) {
            EXPECT_EQ(vyber.windowTitle(), QStringLiteral("Vyberte obrázek uživatele"));
            EXPECT_EQ(vyber.aktualniSoubor(), QStringLiteral("s86.gif"));
            QTest::keyClick(&vyber, Qt::Key_Escape);
        });
        klik(okno.cmdObrazek());
        EXPECT_EQ(okno.txtObr().text(), QStringLiteral("s86.gif")) << "Esc keeps the picture";
        naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& vyber) {
            QTest::keyClick(&vyber.Prehled1(), Qt::Key_End);
            EXPECT_EQ(vyber.aktualniSoubor(), QStringLiteral("z.gif"));
            klik(vyber.cmdOk());
        });
        klik(okno.cmdObrazek());
        EXPECT_EQ(okno.txtObr().text(), QStringLiteral("z.gif"));
        naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& vyber) {
            EXPECT_EQ(vyber.aktualniSoubor(), QStringLiteral("z.gif"))
                << "the chooser opens on the new choice";
            QTest::keyClick(&vyber, Qt::Key_Escape);
        });
        klik(okno.cmdObrazek());
        QTest::keyClicks(&okno.Text1(), QStringLiteral("Ema"));
        klik(okno.cmdVytvorit());
    });
    seznam.Pridat();
    ASSERT_TRUE(otevreno);
    const QString id =
        fixture.db()
            .scalar(QStringLiteral("SELECT user FROM user_set WHERE promena = '21' AND hodnota = ?"),
                    {QStringLiteral("Ema")})
            .toString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(radek(id.toInt(), 22), QStringLiteral("z.gif"));
    EXPECT_EQ(radek(id.toInt(), 20), QString());
}

} // namespace
