// The floor of the start-up benchmark (bench/startup.sh): a bare Qt 6 main window of the frame's usual
// size, which writes the same "drawn" mark as the program once its first paint has reached the screen.
#include "platform/startup_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Bare window"));
    // 13000 x 10000 twips at 96 dpi, the frame's default size.
    okno.resize(867, 667);
    okno.show();
    platform::ohlasPrvniVykresleni(okno);
    return QApplication::exec();
}
