// The games on the real frame and windows over a copy of the delivered database: the default user, the
// developer switch on, a set clock, a fixed random sequence (the centre gets "A"), scripted message boxes
// and the program's game windows. Mouse events go to widgets by their position on the screen.
#pragma once

#include "app/frm_main.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "core/windows_fixture.h"
#include "games/c_hry_scrable.h"
#include "games/windows/frm_hry_scrable.h"
#include "games/windows/frm_hry_scrable_nastaveni.h"
#include "games/windows/frm_hry_scrable_stridani.h"
#include "games/windows/hry_zkouseni_oken.h"
#include "games/windows/okna_her_oken.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "platform/numerics.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "support/built_delivery.h"
#include "support/program_pictures.h"
#include "support/ribbon_press.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/pismenka.h"
#include "ui/list/prehled.h"
#include "windows/aktivace_formulare.h"
#include "windows/frm_hry.h"
#include "windows/testing/okna_testovani.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>

namespace testsupport {

// A mouse event sent to the widget at a point given on the screen.
inline void mys(QWidget& widget, QEvent::Type typ, QPoint globalne, Qt::MouseButtons drzeno) {
    const QPointF bod = widget.mapFromGlobal(QPointF(globalne));
    QMouseEvent udalost(typ, bod, QPointF(globalne), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        drzeno, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &udalost);
}

class GamesRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir program(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
        ASSERT_TRUE(QFile::copy(testsupport::deliveredDatabase(program.path()),
                                QDir(m_folder.path()).filePath(QStringLiteral("data.dat"))));
        ASSERT_TRUE(QFile::copy(program.filePath(QStringLiteral("game.dat")),
                                QDir(m_folder.path()).filePath(QStringLiteral("game.dat"))));
        platform::setProgramFolder(m_folder.path());
        testsupport::pridejObrazkyProgramu(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR), m_folder.path());
        DB_Init::OtevriDatabazi();
        Uzivatel().Login(C_User::kVychoziUzivatel);
        m_hry.PoPrihlaseni();
        Main_hlavni::RezimVyvojare = true;
    }
    void TearDown() override {
        Main_hlavni::RezimVyvojare = false;
        app::uvolniOknaStartu();
        platform::setProgramFolder(QString());
    }

    // The centre of the rack's tile and of the board's square, on the screen.
    static QPoint naStojanu(games::frmHryScrable& deska, int dlazdice) {
        controls::Pismenka& stojan = deska.Pismenka();
        const double t = platform::twipsToPixels(stojan.velikostPolicka());
        return stojan.mapToGlobal(QPoint(static_cast<int>((dlazdice + 0.5) * t), static_cast<int>(t / 2)));
    }
    static QPoint naDesce(games::frmHryScrable& deska, int x, int y) {
        const double c = deska.velikostPolicka();
        return deska.PicDeska().mapToGlobal(QPoint(platform::twipsToPixels(200 + (x + 0.5) * c),
                                                   platform::twipsToPixels(200 + (y + 0.5) * c)));
    }
    // Drags the rack's tile onto the board's square, as a user does: the rack keeps the pointer.
    static void pretahni(games::frmHryScrable& deska, int dlazdice, int x, int y) {
        controls::Pismenka& stojan = deska.Pismenka();
        mys(stojan, QEvent::MouseButtonPress, naStojanu(deska, dlazdice), Qt::LeftButton);
        mys(stojan, QEvent::MouseMove, naDesce(deska, x, y), Qt::LeftButton);
        mys(stojan, QEvent::MouseButtonRelease, naDesce(deska, x, y), Qt::NoButton);
    }

    QTemporaryDir m_folder;
    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    platform::SetClock m_hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    // Every draw takes the first choice: the centre square gets "A".
    platform::FixedRandom m_nahoda{{0.0}};
    testsupport::ScriptedMessages m_zpravy;
    platform::ScopedServices m_sluzby{{.clock = &m_hodiny, .random = &m_nahoda, .messages = &m_zpravy}};
    platform::ManualTimers m_casovace;
    windows::OknaTestovani m_oknaTestovani;
    ScopedOknaZkouseni m_oknaTestovaniInstalled{m_oknaTestovani};
    games::OknaHerOken m_oknaHer;
    games::ScopedOknaHer m_oknaHerInstalled{m_oknaHer};
    games::HryZkouseniOken m_hry;
    ScopedHryZkouseni m_hryInstalled{m_hry};
    C_zkouseni m_zkouseni;
    testsupport::HlidacOken m_hlidac;
};

} // namespace testsupport
