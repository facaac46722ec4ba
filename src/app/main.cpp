// The entry point: takes the raw command line, installs the program-wide services and runs start-up.
#include "app/program_services.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before Qt takes its own options out of argv: the raw line is what the user typed.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication application(argc, argv);
    app::ProgramServices services;
    app::Main(app::rawCommandLine(arguments));
    return 0;
}
