// The main of every test executable: each test process gets its own temporary home, so no test touches
// the real user's settings or folders, and tests run in parallel. A message box that a test meets without
// having scripted it fails that test with the box's text.
#include "app/frm_main.h"
#include "platform/moduly.h"
#include "platform/services.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    home.setAutoRemove(true);
    const QString root = home.path();
    for (const char* sub : {"config", "runtime", "data", "cache"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    platform::pridejSlozkuModulu(QStringLiteral(TARVENIX_MODULE_DIR));
    testsupport::ScriptedMessages unscripted;
    const platform::ScopedServices defaults({.messages = &unscripted});
    app::NainstalujRamStranek();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
