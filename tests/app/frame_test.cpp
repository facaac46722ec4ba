/*
 * Checks the main frame with its pages, and the splash window, on real widgets and a real database
 * file. Each Frame test starts with a fresh folder, database, login and services; OtevriStranku or
 * the first call of frmmain then brings up the windows under test. Pages that are left are deleted
 * through the event queue, so the tests send the deferred deletions themselves before they look
 * for the result. The frame takes its size and state from the user's settings when it is built, so
 * those have to be set before frmmain is first called. The Splash tests need none of this and use
 * no fixture.
 */
#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/database_schema.h"
#include "core/db_init.h"
#include "core/okna_uzivatele.h"
#include "learning/c_zkouseni.h"
#include "platform/clock.h"
#include "platform/drawing/surface_widget.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/built_skin.h"
#include "support/fixture_database.h"
#include "support/program_pictures.h"
#include "support/waiting_input.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/hlavni_stranka.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::fixture::kJana;

// The program's database made from the fixture, the built skin, the program's pictures and Jana logged
// in, on a set day (the revision page lists the words answered by then); the frame and the windows of
// start-up are unloaded afterwards.
class Frame : public ::testing::Test {
protected:
    // The folder is set first, since the database is then opened without a path. The login needs
    // the open database and comes last.
    void SetUp() override {
        platform::setProgramFolder(m_folder.path());
        testsupport::pridejObrazkyProgramu(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR), m_folder.path());
        {
            // This connection lives only in the block, so the file is filled and let go before the
            // program opens it.
            platform::db::Connection db;
            core::createDatabase(db, QDir(m_folder.path()).filePath(QStringLiteral("data.dat")));
            testsupport::fillFixture(db);
        }
        DB_Init::OtevriDatabazi();
        Uzivatel().Login(kJana);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed: the pages keep a pointer to m_zkouseni
        // and must be gone before it.
        app::uvolniOknaStartu();
        platform::setProgramFolder(QString());
    }

    // Page 0 in the active frame, where the keys reach it.
    void ukazPrvniStranku() {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test too.
        windows::OtevriStranku(0, m_zkouseni);
        app::frmMain& ram = app::frmmain();
        ram.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ram));
    }

    // Declared first and so destroyed last, after the members that may still use files in the
    // folder.
    QTemporaryDir m_folder;
    // The games page draws words for the games as it opens.
    platform::SetClock m_hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::FixedRandom m_nahoda{{0.5}};
    // Holds pointers to the clock and the random source, so it is declared after them and is gone
    // before they are.
    platform::ScopedServices m_sluzby{{.clock = &m_hodiny, .random = &m_nahoda}};
    C_zkouseni m_zkouseni;
    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
};

TEST_F(Frame, ThePageShownBecomesTheCurrentChildFillingTheFrameWithTheSkinBackground) {
    windows::HlavniStranka* stranka = windows::OtevriStranku(3, m_zkouseni);
    ASSERT_NE(stranka, nullptr);
    app::frmMain& ram = app::frmmain();
    EXPECT_EQ(Main_hlavni::AktualniFormular(), stranka);
    EXPECT_EQ(stranka->parentWidget(), &ram);
    EXPECT_TRUE(ram.isVisible());
    EXPECT_EQ(ram.windowTitle(), QStringLiteral("Revize - Tarvenix"));
    EXPECT_EQ(stranka->geometry(), ram.rect());
    EXPECT_EQ(stranka->Pozadi(), Skiny()->Pozadi());
    // Property 10 of the user holds the number of the page shown last.
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 3);
    EXPECT_EQ(stranka->menu().vybrana(), 3);
    EXPECT_EQ(stranka->zkouseni(), &m_zkouseni);

    ram.resize(700, 420);
    // The page follows the frame's new size without being opened again.
    EXPECT_EQ(stranka->geometry(), QRect(0, 0, 700, 420));
}

TEST_F(Frame, TheCurrentPageNeverDanglesAfterItUnloads) {
    windows::HlavniStranka* stranka = windows::OtevriStranku(0, m_zkouseni);
    // Deleted directly, not closed, so the current form has to be cleared by the page's own
    // destruction.
    delete stranka;
    EXPECT_EQ(Main_hlavni::AktualniFormular(), nullptr);
    app::frmmain().resize(500, 300); // the resize finds no page and does nothing
    // Pages run from 0 to 5. The menu's entry 6 is the settings, which are no page, so 6 is
    // refused here just as -1 is.
    EXPECT_EQ(windows::OtevriStranku(6, m_zkouseni), nullptr);
    EXPECT_EQ(windows::OtevriStranku(-1, m_zkouseni), nullptr);
}

// Stands in for the user windows and counts how often the settings are asked for. The other
// windows do nothing, so no dialog can stop the test.
struct RecordedSettings final : OknaUzivatele {
    void Prihlaseni(C_User&) override {}
    void ZadejHeslo(C_User&) override {}
    void VytvoreniUzivatele(cDB_User_vypis&) override {}
    void ZmenaHesla(C_User&) override {}
    void Nastaveni(C_User&) override { ++shown; }
    int shown = 0;
};

TEST_F(Frame, TheMenuSwitchesPagesUnloadingTheOldOneAndOpensTheSettingsOverThePage) {
    RecordedSettings settings;
    // The former windows are kept and put back at the end, because the installed object is a local
    // of the test.
    OknaUzivatele* predtim = nastavOknaUzivatele(&settings);
    windows::HlavniStranka* prvni = windows::OtevriStranku(0, m_zkouseni);
    // Turns null when the page is deleted, which a plain pointer could not show.
    QPointer<windows::HlavniStranka> stara(prvni);
    Q_EMIT prvni->menu().Click(0);
    EXPECT_EQ(Main_hlavni::AktualniFormular(), prvni) << "the page's own entry does nothing";
    // Entry 6 opens the settings over the page, so the current form stays the same object.
    Q_EMIT prvni->menu().Click(6);
    EXPECT_EQ(settings.shown, 1);
    EXPECT_EQ(Main_hlavni::AktualniFormular(), prvni);
    Q_EMIT prvni->menu().Click(7);
    EXPECT_EQ(Main_hlavni::AktualniFormular(), prvni) << "a press beside the entries";

    Q_EMIT prvni->menu().Click(5);
    auto* hry = qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
    ASSERT_NE(hry, nullptr);
    EXPECT_EQ(hry->objectName(), QStringLiteral("frmHry"));
    EXPECT_EQ(hry->zkouseni(), &m_zkouseni);
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Hry - Tarvenix"));
    EXPECT_EQ(Uzivatel().GetVlastnost(10).toInt(), 5);
    // Runs the pending deletions now; without it the old page would still exist at the check
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stara.isNull()) << "the page that was left is unloaded";
    nastavOknaUzivatele(predtim);
}

// Whichever road shows a page, the first key goes to the control it is for: its list, or the menu of the
// statistics summary, which has nothing else to use.
TEST_F(Frame, EveryMainPageShownHasTheFocusOnTheControlItIsFor) {
    for (int cislo = 0; cislo < windows::kPocetHlavnichStranek; ++cislo) {
        windows::HlavniStranka* stranka = windows::OtevriStranku(cislo, m_zkouseni);
        ASSERT_NE(stranka, nullptr);
        // Page 2 is the statistics summary, the one page here whose focus belongs to the menu.
        QWidget* ocekavany =
            cislo == 2 ? static_cast<QWidget*>(&stranka->menu()) : stranka->findChild<Prehled*>();
        EXPECT_EQ(app::frmmain().focusWidget(), ocekavany) << cislo;
        // Closed and deleted in each round, so that the next page cannot pass with focus left over
        // from this one.
        stranka->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Ctrl+PgDn and Ctrl+PgUp go round the pages, Alt+1 to Alt+6 open them and Alt+7 the settings, from
// wherever the focus is on the page.
TEST_F(Frame, CtrlPageKeysAndAltNumbersReachEveryPageAndTheSettings) {
    RecordedSettings settings;
    OknaUzivatele* predtim = nastavOknaUzivatele(&settings);
    ASSERT_NO_FATAL_FAILURE(ukazPrvniStranku());
    // Each step starts from the page the last one left: 0, 1, 0, then back past the first page to
    // 5 and forward past the last to 0, then 2, 5, 4, 0. Alt+7 opens the settings, so page 0
    // stays.
    const std::pair<QKeyCombination, int> kroky[] = {
        {Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_PageUp, 0}, {Qt::CTRL | Qt::Key_PageUp, 5},
        {Qt::CTRL | Qt::Key_PageDown, 0}, {Qt::ALT | Qt::Key_3, 2},       {Qt::ALT | Qt::Key_6, 5},
        {Qt::ALT | Qt::Key_5, 4},         {Qt::ALT | Qt::Key_1, 0},       {Qt::ALT | Qt::Key_7, 0}};
    for (const auto& [klavesy, cislo] : kroky) {
        // The focus widget is asked for at each step, because the one before went away with its
        // page.
        QTest::keyClick(QApplication::focusWidget(), klavesy.key(), klavesy.keyboardModifiers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Main_hlavni::AktualniFormular(), nullptr);
        EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), windows::jmenoStranky(cislo))
            << QKeySequence(klavesy).toString().toStdString();
    }
    EXPECT_EQ(settings.shown, 1) << "Alt+7";
    nastavOknaUzivatele(predtim);
}

// On the Czech layout the main row gives "+ěščřžýáíé" and the digits only with Shift: Alt with those keys
// opens the pages as Alt with the digits does on the US layout, Alt+Shift as before, and from the filter
// box too, which types nothing.
TEST_F(Frame, AltWithTheMainRowsKeysOfTheCzechLayoutReachesEveryPageAndTheSettings) {
    RecordedSettings settings;
    OknaUzivatele* predtim = nastavOknaUzivatele(&settings);
    ASSERT_NO_FATAL_FAILURE(ukazPrvniStranku());
    // One key press: the key code, the text it gives, the modifiers and the page expected
    // afterwards.
    struct Krok {
        int klavesa;
        const char16_t* text;
        Qt::KeyboardModifiers modifikatory;
        int cislo;
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // The codes of the accented keys are the Unicode values of the capitals, such as 0x17D for Ž.
    // The order is mixed so that each of the first seven presses has to change the page: from 0 to
    // 5, 1, 4, 3, 0, 2 and 5. The last two have to leave page 5 alone: ý is the seventh key and
    // opens the settings, á is the eighth and has no entry.
    const Krok kroky[] = {{0x17D, u"ž", alt, 5},
                          {0x11A, u"ě", alt, 1},
                          {0x158, u"ř", alt, 4},
                          {0x10C, u"č", alt, 3},
                          {Qt::Key_Plus, u"+", alt, 0},
                          {0x160, u"š", alt, 2},
                          {Qt::Key_6, u"6", alt | Qt::ShiftModifier, 5},
                          {Qt::Key_Yacute, u"ý", alt, 5},
                          {Qt::Key_Aacute, u"á", alt, 5}};
    for (const Krok& k : kroky) {
        const QString text = QString::fromUtf16(k.text);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(k.klavesa), text,
                            k.modifikatory);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Main_hlavni::AktualniFormular(), nullptr);
        EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), windows::jmenoStranky(k.cislo))
            << text.toStdString();
    }
    EXPECT_EQ(settings.shown, 1) << "Alt+ý; Alt+á is no entry's";

    windows::OtevriStranku(0, m_zkouseni);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    // Guarded, because the box belongs to the page that the next key leaves.
    QPointer<QLineEdit> filtr = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(filtr, nullptr) << "F3 goes to the filter box";
    const QString predKlavesou = filtr->text();
    QTest::sendKeyEvent(QTest::Click, filtr, static_cast<Qt::Key>(0x11A), QStringLiteral("ě"), alt);
    ASSERT_NE(Main_hlavni::AktualniFormular(), nullptr);
    EXPECT_EQ(Main_hlavni::AktualniFormular()->objectName(), windows::jmenoStranky(1));
    ASSERT_FALSE(filtr.isNull());
    EXPECT_EQ(filtr->text(), predKlavesou) << "nothing typed into the filter box";
    // Sent only now: the box had to outlive the page change for its text to be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    nastavOknaUzivatele(predtim);
}

TEST_F(Frame, EveryMainPageHasItsNameAndCaption) {
    // The position in the table is the page number, so the order matters.
    const char* const ocekavane[][2] = {
        {"frmVyberSkupiny", "Výběr lekce"},   {"frmGenerator", "Generování lekce"},
        {"frmStatistkaSouhrn", "Statistika"}, {"frmStatistka", "Revize"},
        {"frmSlovnicek", "Slovníček"},        {"frmHry", "Hry"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(windows::jmenoStranky(i), QString::fromUtf8(ocekavane[i][0]));
        EXPECT_EQ(windows::titulekStranky(i), QString::fromUtf8(ocekavane[i][1]));
    }
}

TEST_F(Frame, TheFrameRestoresItsSizeAndStateFromTheSettings) {
    // Properties 40 and 41 hold the width and height in twips, 15 to a pixel: 36000 / 15 = 2400
    // and 9000 / 15 = 600. Property 39 says whether the frame is maximised.
    Uzivatel().SetVlastnost(40, 1, 36000);
    Uzivatel().SetVlastnost(41, 1, 9000);
    Uzivatel().SetVlastnost(39, 0, false);
    app::frmMain& ram = app::frmmain();
    EXPECT_EQ(ram.size(), QSize(2400, 600));
    EXPECT_FALSE(ram.isMaximized());
    EXPECT_TRUE(ram.Timer1().isActive()) << "Jana is not the default user";
    // The frame is dropped so that the next frmmain call builds a new one from the other user's
    // settings.
    app::uvolniFrmmain();

    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, true);
    EXPECT_TRUE(app::frmmain().isMaximized());
    EXPECT_FALSE(app::frmmain().Timer1().isActive()) << "no poll for the default user until start-up";
}

TEST_F(Frame, AMinimisedFrameSavesItsNormalSize) {
    app::frmMain& ram = app::frmmain();
    ram.show();
    ram.resize(900, 500);
    // While minimised, the size to be saved has to come from the normal state, not from the
    // minimised window.
    ram.showMinimized();
    EXPECT_EQ(ram.velikostKUlozeni(), QSize(900, 500));
}

// 14000 twips are no whole number of pixels: a side left as it was restored keeps its stored twips, a side
// the user resized stores its new size.
TEST_F(Frame, ASideTheUserDidNotResizeSavesTheTwipsItWasRestoredFrom) {
    Uzivatel().SetVlastnost(40, 1, 14000);
    Uzivatel().SetVlastnost(41, 1, 9000);
    Uzivatel().SetVlastnost(39, 0, false);
    app::frmMain& ram = app::frmmain();
    ram.show();
    // 14000 / 15 = 933.3, so the frame is 933 pixels wide. Stored back as 933 * 15 it would be
    // 13995 and lose 5 twips.
    ASSERT_EQ(ram.size(), QSize(933, 600));
    EXPECT_EQ(ram.velikostVTwipech(), QSize(14000, 9000));
    ram.resize(934, 600);
    // A changed side is counted from its pixels: 934 * 15 = 14010. The height is untouched and
    // keeps 9000.
    EXPECT_EQ(ram.velikostVTwipech(), QSize(14010, 9000));
    // Back at 933 the width gives its 14000 again, so what counts is the present size against the
    // restored one, not whether the side was ever moved. The height is now 601 * 15 = 9015.
    ram.resize(933, 601);
    EXPECT_EQ(ram.velikostVTwipech(), QSize(14000, 9015));
}

TEST_F(Frame, TheBackgroundPainterCopiesThePieceOfTheSkinUnderTheControl) {
    platform::drawing::SurfaceWidget cil;
    cil.resize(40, 30);
    // Place and size are given in twips, hence the factor 15: the control lies at pixel (150, 100)
    // and is 40 x 30 pixels large.
    Main_hlavni::VykresliPozadi(cil, 150 * 15, 100 * 15, 40 * 15, 30 * 15);
    const QImage pozadi = Skiny()->Pozadi();
    // The farthest point compared is (39, 29), which is (189, 129) in the skin, so the picture
    // needs at least 190 x 130 pixels.
    ASSERT_GE(pozadi.width(), 190);
    ASSERT_GE(pozadi.height(), 130);
    const QImage nakresleno = cil.surface().image();
    for (const QPoint bod : {QPoint(0, 0), QPoint(39, 29), QPoint(17, 11)})
        EXPECT_EQ(nakresleno.pixel(bod), pozadi.pixel(bod + QPoint(150, 100))) << bod.x() << "," << bod.y();
}

TEST(Splash, ShowsTheVersionAndStartsWithInitialisation) {
    app::frmSplash splash;
    EXPECT_EQ(splash.size(), QSize(333, 197));
    EXPECT_EQ(splash.stav(), QStringLiteral("Inicializace"));
    EXPECT_EQ(splash.verze(), QStringLiteral("Version 0.9.42"));
    splash.NastavStav(QStringLiteral("Načítání skinu"));
    EXPECT_EQ(splash.stav(), QStringLiteral("Načítání skinu"));
}

// A new status repaints the splash at once; what the user did meanwhile waits for the start-up step to end.
TEST(Splash, ANewStatusRepaintsButTheInputThatWaitsActsAfterTheStep) {
    app::frmSplash splash;
    splash.show();
    testsupport::CekajiciVstup vstup;
    // Queued before the status changes, so it is already waiting when the splash repaints itself.
    // The first check comes straight after NastavStav, the second looks at the time after the
    // step.
    vstup.zarad();
    splash.NastavStav(QStringLiteral("Načítání skinu"));
    vstup.overBehemKroku("frmSplash::NastavStav");
    vstup.overPoKroku("frmSplash::NastavStav");
}

} // namespace
