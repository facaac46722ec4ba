// Writes the default skin "zakladni" and the placeholder into a Skiny folder: run by the build.
#include "skin_art.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvenix_skin_generator <Skiny folder>\n");
        return 2;
    }
    QString chyba;
    if (!skinart::zapisSkin(args[1], args[1] + QStringLiteral("/zakladni"), &chyba)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chyba));
        return 1;
    }
    return 0;
}
