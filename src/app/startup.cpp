#include "app/startup.h"

#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/random_source.h"
#include "platform/services.h"

#include <QFile>

namespace app {

QString rawCommandLine(const QStringList& argumentsAfterProgram) {
    return argumentsAfterProgram.join(u' ');
}

void Main(const QString& rawCommandLine) {
    Main_hlavni::ZapisovatLog = rawCommandLine == QStringLiteral("debug");

    // Asked whatever the command line, so that this instance holds its lock from now on.
    const bool anotherRunning = platform::anotherInstanceRunning();
    if (rawCommandLine.isEmpty() && anotherRunning) {
        platform::messages().show({QStringLiteral("Program je již spuštěn"),
                                   platform::MsgIcon::Information,
                                   platform::MsgButtons::Ok,
                                   {}});
        platform::endProgram();
    }

    platform::random().seed(static_cast<uint64_t>(platform::clock().now().toMSecsSinceEpoch()));

    QFile::remove(Main_hlavni::CestaLogu());
    Main_hlavni::ZapisDoLogu(QStringLiteral("main"), QStringLiteral("load"), QStringLiteral("4"));

    DB_Init::OtevriDatabazi();
    Main_hlavni::ZapisDoLogu(QStringLiteral("main"), QStringLiteral("load"), QStringLiteral("3"));
}

} // namespace app
