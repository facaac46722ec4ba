#include "app/aplikace.h"

#include "app/startup.h"
#include "core/ceske_formaty.h"
#include "core/main_hlavni.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/services.h"

#include <csignal>
#include <cstdio>
#include <exception>

namespace app {
namespace {

[[noreturn]] void chybaProgramu(const QString& popis) {
    std::fprintf(stderr, "Tarvenix: unexpected exception: %s\n", popis.toUtf8().constData());
    std::fflush(stderr);
    Main_hlavni::ZapisDoLogu(QStringLiteral("main"), QStringLiteral("exception"), popis);
    platform::messages().show(
        {kNeocekavanaChyba, platform::MsgIcon::Error, platform::MsgButtons::Ok, QString()});
    platform::endProgram(kExitChyba);
}

// The last resort for an exception thrown where none may be (a destructor, a noexcept function): the
// same message and a clean end instead of an abort.
[[noreturn]] void priUkonceni() {
    if (!std::current_exception())
        chybaProgramu(QStringLiteral("std::terminate"));
    zpracujVyjimku();
    platform::endProgram(kExitChyba);
}

} // namespace

Aplikace::Aplikace(int& argc, char** argv) : QApplication(argc, argv) {
    // A write past a file size limit is then a failure that the writer reports with its cause (EFBIG), not
    // an end of the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::set_terminate(priUkonceni);
    // The program speaks Czech whatever the system's locale: Qt's own controls format as it does.
    QLocale::setDefault(Main_hlavni::CeskeProstredi());
}

bool Aplikace::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        zpracujVyjimku();
        return false;
    }
}

void zpracujVyjimku() {
    try {
        throw;
    } catch (const platform::db::DbError& chyba) {
        if (platform::db::faultOf(chyba.code()) == platform::db::DbFault::Other)
            chybaProgramu(QString::fromUtf8(chyba.what()));
        Main_hlavni::ZapisDoLogu(QStringLiteral("main"), QStringLiteral("db error"),
                                 QString::fromUtf8(chyba.what()));
        platform::db::reportFailure(chyba);
    } catch (const std::exception& chyba) {
        chybaProgramu(QString::fromUtf8(chyba.what()));
    } catch (...) {
        chybaProgramu(QStringLiteral("unknown exception"));
    }
}

void SpustStart(const QString& rawCommandLine) {
    try {
        Main(rawCommandLine);
    } catch (...) {
        zpracujVyjimku();
        platform::endProgram(kExitChyba);
    }
}

} // namespace app
