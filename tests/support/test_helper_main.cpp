// A second process for tests of what several processes share: the settings store, the instance lock and
// the end of the program. It uses the same store as the test that starts it.
//   save APP SECTION KEY VALUE   stores the value, then ends through the end service at once
//   get APP SECTION KEY          prints the stored value
//   handover VALUE               appends the value to the hand-off queue
//   lock                         prints "another" or "alone", then holds the instance lock until killed
//   check                        prints "another" or "alone" and ends
//   end FOLDER CODE              with the trace on in FOLDER and one closer, ends with CODE from inside
//                                a nested event loop, as a modal window runs one
#include "app/program_services.h"
#include "core/hand_off_poll.h"
#include "core/main_hlavni.h"
#include "core/registry.h"
#include "platform/instance_lock.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

registry named(const QStringList& args) {
    registry value;
    value.Appname(args.value(2));
    value.Section(args.value(3));
    value.Key(args.value(4));
    return value;
}

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    app::ProgramServices services;
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    if (command == QStringLiteral("save")) {
        registry value = named(args);
        value.Setting(args.value(5));
        value.RegSave();
        platform::endProgram();
    }
    if (command == QStringLiteral("handover"))
        return handOver(args.value(2)) ? 0 : 1;
    if (command == QStringLiteral("get")) {
        registry value = named(args);
        value.RegGet();
        print(value.Setting());
        return 0;
    }
    if (command == QStringLiteral("lock") || command == QStringLiteral("check")) {
        print(platform::anotherInstanceRunning() ? QStringLiteral("another") : QStringLiteral("alone"));
        if (command == QStringLiteral("check"))
            return 0;
        for (;;)
            ::pause();
    }
    if (command == QStringLiteral("end")) {
        platform::setProgramFolder(args.value(2));
        Main_hlavni::ZapisovatLog = true;
        platform::addCloser([] { print(QStringLiteral("closed")); });
        const int code = args.value(3).toInt();
        QTimer::singleShot(0, [code] {
            QEventLoop modal;
            QTimer::singleShot(0, [code] { platform::endProgram(code); });
            modal.exec();
        });
        return application.exec();
    }
    return 2;
}
