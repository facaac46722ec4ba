// A second process for tests of what several processes share: the settings store, the instance lock and
// the end of the program. It uses the same store as the test that starts it.
//   save APP SECTION KEY VALUE   stores the value, then ends through the end service at once
//   get APP SECTION KEY          prints the stored value
//   handover VALUE               appends the value to the hand-off queue
//   lock                         prints "another" or "alone", then holds the instance lock until killed
//   check                        prints "another" or "alone" and ends
//   end FOLDER CODE              with the trace on in FOLDER and one closer, ends with CODE from inside
//                                a nested event loop, as a modal window runs one
//   copy SOURCE TARGET           copies the file as the first start copies the delivered database, keeping
//                                a target that exists; prints "copied" or the failure
//   update URL                   asks URL whether the update service is there, as the update client's
//                                first request does; prints whether the network module was mapped before
//                                it, the answer, and whether the module was mapped after it
//   printers                     asks the system's printers; prints whether the printing module was mapped
//                                before and after the question
//   sound FILE                   plays the file without waiting; prints whether the sound module was mapped
//                                before it, whether it played, and whether the module was mapped after it
// A module stays loaded once a process has used it, so its first use is seen only in a fresh process.
#include "app/program_services.h"
#include "core/hand_off_poll.h"
#include "core/main_hlavni.h"
#include "core/registry.h"
#include "exchange/aktualizace.h"
#include "platform/file_copy.h"
#include "platform/instance_lock.h"
#include "platform/moduly.h"
#include "platform/odlozeny_prehravac.h"
#include "platform/printers.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "support/mapped_files.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>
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

QString mapping(const char* module) {
    return testsupport::mapovano(module) ? QStringLiteral("mapped") : QStringLiteral("unmapped");
}

} // namespace

int main(int argc, char** argv) {
    // The printers are asked through Qt's print support, which wants a GUI application.
    const bool gui = argc > 1 && QByteArray(argv[1]) == "printers";
    const std::unique_ptr<QCoreApplication> application =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    platform::pridejSlozkuModulu(QStringLiteral(TARVENIX_MODULE_DIR));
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
        return application->exec();
    }
    if (command == QStringLiteral("update")) {
        const QString before = mapping("libtarvenix_network.so");
        Aktualizace::Pripojeni pripojeni;
        pripojeni.zaklad = QUrl(args.value(2));
        const bool available = Aktualizace::Sluzba(pripojeni, 9042).JeSluzbaDostupna();
        print(before + (available ? QStringLiteral(" available ") : QStringLiteral(" unavailable ")) +
              mapping("libtarvenix_network.so"));
        return 0;
    }
    if (command == QStringLiteral("printers")) {
        const QString before = mapping("libtarvenix_print.so");
        platform::OdlozeneTiskarny system;
        system.deviceNames();
        print(before + u' ' + mapping("libtarvenix_print.so"));
        return 0;
    }
    if (command == QStringLiteral("sound")) {
        const QString before = mapping("libtarvenix_sound");
        const bool played = platform::OdlozenyPrehravac().play(args.value(2), false);
        print(before + (played ? QStringLiteral(" played ") : QStringLiteral(" refused ")) +
              mapping("libtarvenix_sound"));
        return 0;
    }
    if (command == QStringLiteral("copy")) {
        const std::optional<QString> failure =
            platform::copyWhole(args.value(2), args.value(3),
                                QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                platform::ExistingTarget::Keep)
                .failure;
        print(failure.value_or(QStringLiteral("copied")));
        return failure ? 1 : 0;
    }
    return 2;
}
