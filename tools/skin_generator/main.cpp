// Writes the default skin "zakladni" and the placeholder into a Skiny folder, or the program's icon into an
// icon theme folder (hicolor) at the sizes desktops look for: run by the build.
#include "art_icons.h"
#include "platform/whole_file.h"
#include "skin_art.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The sizes of the hicolor theme's application icons that menus, docks and launchers ask for.
constexpr int kVelikostiIkony[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool zapisIkony(const QString& motiv) {
    for (const int strana : kVelikostiIkony) {
        const QDir slozka(QStringLiteral("%1/%2x%2/apps").arg(motiv).arg(strana));
        const QString soubor = slozka.filePath(QStringLiteral("tarvenix.png"));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!QDir().mkpath(slozka.path()) || !skinart::ikonaProgramu(strana).save(&png, "PNG") ||
            platform::writeWhole(soubor, png.data(), platform::AtALink::TheName)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--icons"))
        return zapisIkony(args[2]) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarvenix_skin_generator <Skiny folder>\n"
                             "       tarvenix_skin_generator --icons <icon theme folder>\n");
        return 2;
    }
    QString chyba;
    if (!skinart::zapisSkin(args[1], args[1] + QStringLiteral("/zakladni"), &chyba)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chyba));
        return 1;
    }
    return 0;
}
