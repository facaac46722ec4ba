// The program's user, skin and windows for tests of the user, settings and chooser windows: a fixture
// database in a program folder with the placeholder picture and two skin folders, Petr logged in, scripted
// message boxes, a set clock and a recording shell. Modal windows are driven by actions that run as soon
// as the window of the type is the modal one (support/modal_windows.h).
#pragma once

#include "core/c_user.h"
#include "core/windows/okna_jadra.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "support/built_skin.h"
#include "support/fixture_database.h"
#include "support/modal_windows.h"
#include "support/recording_shell.h"
#include "support/scripted_messages.h"
#include "ui/controls/button_w.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// A left click on the button.
inline void klik(controls::ButtonW& tlacitko) {
    QTest::mouseClick(&tlacitko, Qt::LeftButton);
}

class WindowsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir slozka(fixture.folder());
        slozka.mkpath(QStringLiteral("Skiny/zakladni"));
        slozka.mkpath(QStringLiteral("Skiny/modry"));
        slozka.mkpath(QStringLiteral("user_pic"));
        QFile::copy(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR "/Skiny/err.gif"),
                    slozka.filePath(QStringLiteral("Skiny/err.gif")));
        fixture.logInProgramUser(fixture::kPetr);
        okna::NainstalujOkna();
    }

    // The login of a start without a quick login; true when somebody is logged in.
    static bool prihlas() {
        Uzivatel().Prihlaseni(false);
        return Uzivatel().GetId() != C_User::kNikdo;
    }

    // The rows of user_set, in one text, for comparing before and after.
    QString radky() {
        QString text;
        for (auto r = fixture.db().query(QStringLiteral(
                 "SELECT user, promena, hodnota FROM user_set ORDER BY user, CAST(promena AS INTEGER)"));
             !r.eof(); r.moveNext())
            text +=
                r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString() + u'\n';
        return text;
    }
    QString radek(int user, int promena) { return storedSetting(fixture.db(), user, promena); }
    // Petr's setting stored as that text, and read again as a login reads it.
    void nastav(int slot, const QString& hodnota) {
        fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE user = ? AND promena = ?"),
                             {fixture::kPetr, QString::number(slot)});
        fixture.db().insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                               {fixture::kPetr, QString::number(slot), hodnota});
        Uzivatel().Login(fixture::kPetr);
    }

    BuiltSkin skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    FixtureDatabase fixture;
    ScriptedMessages zpravy;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    RecordingShell shell;
    platform::ScopedServices sluzby{{.clock = &hodiny, .messages = &zpravy, .shell = &shell}};

private:
    HlidacOken m_hlidac;
};

} // namespace testsupport
