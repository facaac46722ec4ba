#include "platform/qt_sit.h"

#include "platform/step_events.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {
namespace {

QString sekundy(int ms) {
    return QString::number(ms / 1000.0);
}

} // namespace

HttpOdpoved QtSit::stahni(const HttpDotaz& dotaz) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager relace;
    QNetworkRequest pozadavek(dotaz.adresa);
    pozadavek.setHeader(QNetworkRequest::UserAgentHeader, dotaz.agent);
    pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pozadavek.setTransferTimeout(dotaz.casovyLimitMs);
    QNetworkReply* odpoved = relace.get(pozadavek);
    bool odeslano = false;
    QObject::connect(odpoved, &QNetworkReply::requestSent, odpoved, [&odeslano] { odeslano = true; });
    QByteArray telo;
    // Set when a limit of ours ended the reply, to say which.
    QString prerusenoProtoze;
    // Takes what has come; true once the body is over the limit.
    const auto prijmi = [&] {
        telo += odpoved->readAll();
        if (telo.size() <= dotaz.nejvicBajtu)
            return false;
        prerusenoProtoze = QStringLiteral("odpověď delší než %1 bajtů").arg(dotaz.nejvicBajtu);
        return true;
    };
    QObject::connect(odpoved, &QNetworkReply::readyRead, odpoved, [&] {
        if (prijmi())
            odpoved->abort();
    });
    // The transfer time-out only notices a connection that stalls; a server that trickles a byte now and
    // then would keep the request alive for good without the overall deadline.
    QTimer konec;
    konec.setSingleShot(true);
    QObject::connect(&konec, &QTimer::timeout, odpoved, [&] {
        prerusenoProtoze = QStringLiteral("odpověď nepřišla celá do %1 s").arg(sekundy(dotaz.celkovyLimitMs));
        odpoved->abort();
    });
    konec.start(dotaz.celkovyLimitMs);
    QEventLoop smycka;
    QObject::connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    if (!odpoved->isFinished())
        waitInStep(smycka);
    konec.stop();
    if (prerusenoProtoze.isEmpty())
        prijmi();
    HttpOdpoved vysledek;
    vysledek.stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    vysledek.odeslano = odeslano;
    if (!prerusenoProtoze.isEmpty())
        vysledek.chyba = prerusenoProtoze;
    else if (odpoved->error() == QNetworkReply::OperationCanceledError)
        // Only the transfer time-out cancels a request besides our own limits.
        vysledek.chyba = QStringLiteral("%1 s bez postupu").arg(sekundy(dotaz.casovyLimitMs));
    else if (odpoved->error() != QNetworkReply::NoError) {
        // An error status says enough by itself.
        if (vysledek.stav == 0 || vysledek.stav == 200)
            vysledek.chyba = odpoved->errorString();
    } else if (vysledek.stav == 200)
        vysledek.telo = telo;
    return vysledek;
}

void QtSit::otestuj() {
    QNetworkAccessManager relace;
    const QList<QNetworkProxy> proxy = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(QStringLiteral("http://localhost"))));
    if (!proxy.isEmpty())
        relace.setProxy(proxy.first());
}

} // namespace platform
