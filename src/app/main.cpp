// The entry point: takes the raw command line, installs the program-wide services, runs start-up and
// then the windows it opened until the program ends.
#include "app/aplikace.h"
#include "app/program_services.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    const QString commandLine = app::rawCommandLine(argc, argv);
    app::Aplikace application(argc, argv);
    // The frame asks before the program ends; closing the last window must not end it behind that.
    QApplication::setQuitOnLastWindowClosed(false);
    app::ProgramServices services;
    app::SpustStart(commandLine);
    return QApplication::exec();
}
