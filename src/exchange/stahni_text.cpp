#include "exchange/stahni_text.h"

#include "platform/text_file_1250.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Aktualizace {
namespace {

// No service runs yet: the reserved domain keeps the requests from anyone else's server.
const QString kVychoziAdresa = QStringLiteral("http://aktualizace.tarvenix.invalid");

} // namespace

Pripojeni VychoziPripojeni() {
    Pripojeni pripojeni;
    const QString zEnv = qEnvironmentVariable("TARVENIX_UPDATE_URL");
    pripojeni.zaklad = QUrl(zEnv.isEmpty() ? kVychoziAdresa : zEnv);
    return pripojeni;
}

Odpoved StahniText(const QUrl& adresa, const Pripojeni& pripojeni) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager relace;
    QNetworkRequest pozadavek(adresa);
    pozadavek.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Internet"));
    pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pozadavek.setTransferTimeout(pripojeni.casovyLimitMs);
    QNetworkReply* odpoved = relace.get(pozadavek);
    QByteArray telo;
    bool prilisDlouhe = false;
    QObject::connect(odpoved, &QNetworkReply::readyRead, odpoved, [&] {
        telo += odpoved->readAll();
        if (telo.size() > pripojeni.nejvicBajtu) {
            prilisDlouhe = true;
            odpoved->abort();
        }
    });
    // The transfer time-out only notices a connection that stalls; a server that trickles a byte now and
    // then would keep the request alive for good without the overall deadline.
    QTimer konec;
    konec.setSingleShot(true);
    QObject::connect(&konec, &QTimer::timeout, odpoved, &QNetworkReply::abort);
    konec.start(pripojeni.celkovyLimitMs);
    QEventLoop smycka;
    QObject::connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    if (!odpoved->isFinished())
        smycka.exec();
    konec.stop();
    if (!prilisDlouhe)
        telo += odpoved->readAll();
    Odpoved vysledek;
    vysledek.stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool vPoradku = !prilisDlouhe && telo.size() <= pripojeni.nejvicBajtu &&
                          odpoved->error() == QNetworkReply::NoError && vysledek.stav == 200;
    if (vPoradku)
        vysledek.telo = platform::decode1250(telo);
    return vysledek;
}

} // namespace Aktualizace
