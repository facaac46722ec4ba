// The main of every test executable: each test process gets its own temporary home, so no test touches
// the real user's settings or folders, and tests run in parallel. A message box that a test meets without
// having scripted it fails that test with the box's text; a test that leaves Qt's default locale changed
// fails too, since every later test of the same process would format under it.
#include "app/frm_main.h"
#include "platform/held_keys.h"
#include "platform/moduly.h"
#include "platform/services.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HlidacProstredi final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_predtim = QLocale(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (QLocale() == m_predtim)
            return;
        ADD_FAILURE() << "the test left Qt's default locale " << QLocale().name().toStdString()
                      << " behind; testsupport::ProstrediSystemu puts the earlier one back";
        QLocale::setDefault(m_predtim);
    }

private:
    QLocale m_predtim;
};

} // namespace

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
    platform::installHeldKeyFilter();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HlidacProstredi);
    return RUN_ALL_TESTS();
}
