/*
 * Finds an exported function by trying a module's name in each folder in turn, and reports a
 * module that could not be used. Added folders sit in one list shared by the whole process.
 */
#include "platform/moduly.h"

#include "platform/message_box.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {
namespace {

QStringList& pridaneSlozky() {
    static QStringList slozky;
    return slozky;
}

} // namespace

QStringList slozkyModulu() {
    const QString program = QCoreApplication::applicationDirPath();
    return QStringList{program, QDir::cleanPath(
                                    QDir(program).filePath(QStringLiteral(TARVENIX_MODULES_FROM_BINARY)))} +
           pridaneSlozky();
}

// Add the folder before a module's first use: OdlozenyModul searches once and keeps a miss for
// good.
void pridejSlozkuModulu(const QString& slozka) {
    pridaneSlozky().append(slozka);
}

void* funkceModulu(const QStringList& slozky, const char* modul, const char* funkce) {
    for (const QString& slozka : slozky) {
        // Never unloaded: what the module made lives on in the program.
        QLibrary knihovna(QDir(slozka).filePath(QString::fromLatin1(modul)));
        // resolve loads the library on demand and gives null both when the file cannot be loaded
        // and when it lacks the function, so either case moves on to the next folder.
        if (const QFunctionPointer nalezena = knihovna.resolve(funkce))
            return reinterpret_cast<void*>(nalezena);
    }
    return nullptr;
}

void ohlasChybejiciModul(const char* modul, const QString& coNejde) {
    const QString text = QStringLiteral("%1: chybí nebo je poškozená část programu, soubor lib%2.so. "
                                        "Nainstalujte program znovu.")
                             .arg(coNejde, QString::fromLatin1(modul));
    messages().show({text, MsgIcon::Error, MsgButtons::Ok, {}});
}

} // namespace platform
