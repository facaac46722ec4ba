// What the start maps: the program draws its first window without the network, printing and multimedia
// libraries (the print system's too), which only their modules (loaded at the first use) bring in.
#include "support/child_process.h"
#include "support/mapped_files.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(StartLibraries, TheFirstWindowIsDrawnWithoutTheLibrariesOfTheModules) {
    // No modules beside the program: whatever is mapped, the executable itself brought in.
    const testsupport::StagedProgram staged;
    staged.addDatabase();
    staged.addSkins();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVENIX_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("TARVENIX_MSGBOX_ANSWERS"), QString());
    program.setProcessEnvironment(env);
    program.start(staged.program(), {});
    ASSERT_TRUE(program.waitForStarted(testsupport::kChildLimitMs));
    const QDeadlineTimer limit(testsupport::kChildLimitMs);
    QByteArray out;
    while (!out.contains("drawn\n") && !limit.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        out += program.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("drawn\n")) << program.readAllStandardError().toStdString();
    const QString pid = QString::number(program.processId());
    EXPECT_TRUE(testsupport::mapovano("libQt6Widgets.so", pid)) << "the program's maps are read";
    for (const char* library :
         {"libQt6Network.so", "libQt6PrintSupport.so", "libcups.so", "libQt6Multimedia.so"})
        EXPECT_FALSE(testsupport::mapovano(library, pid)) << library;
    program.kill();
    program.waitForFinished();
}

} // namespace
