// A local stand-in for the word-update service, so the update can be tried by hand:
//
//     update_server <folder> [port]
//
// Every file below the folder answers, with status 200 and its bytes as they are, the request whose path
// and query is the file's path in the folder: "download/TXversion.txt", "Orvanta4.php?akce=pocet&minzmena=0",
// "Orvanta4.php?akce=akt&minzmena=0&strana=0", ... Any other request gets 404. It listens on 127.0.0.1 (the
// port of the system's choice without one), answers proxy requests too, prints its base address for
// TARVENIX_UPDATE_URL and then one line per request, and serves until it is stopped.
#include "support/update_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace {

// The replies of the folder; false when it cannot be read. A relative folder is taken from the current
// one: the requests are matched against paths inside the folder, which only an absolute folder gives.
bool nactiOdpovedi(const QString& cesta, testsupport::UpdateServer& server, QTextStream& chyby) {
    const QFileInfo zadana(cesta);
    if (!zadana.isDir()) {
        chyby << "Složka " << cesta << " neexistuje\n";
        return false;
    }
    const QDir slozka(zadana.absoluteFilePath());
    QDirIterator soubory(slozka.path(), QDir::Files, QDirIterator::Subdirectories);
    while (soubory.hasNext()) {
        QFile soubor(soubory.next());
        if (!soubor.open(QIODevice::ReadOnly)) {
            chyby << "Soubor " << soubor.fileName() << " nelze číst\n";
            return false;
        }
        server.reply(u'/' + slozka.relativeFilePath(soubor.fileName()), {200, soubor.readAll()});
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    const QStringList argumenty = app.arguments();
    bool portCislo = true;
    const quint16 port = argumenty.size() > 2 ? argumenty[2].toUShort(&portCislo) : 0;
    if (argumenty.size() < 2 || argumenty.size() > 3 || !portCislo) {
        chyby << "Použití: update_server <složka s odpověďmi> [port]\n";
        return 2;
    }
    testsupport::UpdateServer server(port, std::chrono::milliseconds::zero());
    if (server.port() == 0) {
        chyby << "Port " << port << " nelze otevřít\n";
        return 1;
    }
    if (!nactiOdpovedi(argumenty[1], server, chyby))
        return 1;
    server.replyOther({404, {}});
    vystup << "TARVENIX_UPDATE_URL=" << server.baseUrl() << Qt::endl;

    size_t vypsano = 0;
    QTimer zaznam;
    QObject::connect(&zaznam, &QTimer::timeout, [&] {
        const std::vector<testsupport::UpdateRequest> pozadavky = server.requests();
        for (; vypsano < pozadavky.size(); ++vypsano) {
            const testsupport::UpdateRequest& r = pozadavky[vypsano];
            vystup << (r.proxy ? "proxy " : "") << r.target << " | " << r.userAgent << Qt::endl;
        }
    });
    zaznam.start(200);
    return QCoreApplication::exec();
}
