// The entry point: takes the raw command line, installs the program-wide services, runs start-up and
// then the windows it opened until the program ends.
#include "app/program_services.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QString commandLine = app::rawCommandLine(argc, argv);
    QApplication application(argc, argv);
    // The frame asks before the program ends; closing the last window must not end it behind that.
    QApplication::setQuitOnLastWindowClosed(false);
    app::ProgramServices services;
    app::Main(commandLine);
    return QApplication::exec();
}
