// The second floor of the start-up benchmark (bench/startup.sh): the bare main window with what every start
// of the program needs before its first picture whatever it shows, one line of Czech text and the
// encrypted database opened as the program opens it. It writes the same "drawn" mark once its first paint
// has reached the screen.
//
// usage: stack_floor <data.dat>
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: stack_floor <data.dat>\n");
        return 2;
    }
    platform::db::Connection db;
    db.open(QString::fromLocal8Bit(argv[1]), core::kConnectString);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Stack floor"));
    okno.setCentralWidget(new QLabel(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")));
    // 13000 x 10000 twips at 96 dpi, the frame's default size.
    okno.resize(867, 667);
    okno.show();
    platform::ohlasPrvniVykresleni(okno);
    return QApplication::exec();
}
