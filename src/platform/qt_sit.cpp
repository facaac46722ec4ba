#include "platform/qt_sit.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

HttpOdpoved QtSit::stahni(const HttpDotaz& dotaz) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager relace;
    QNetworkRequest pozadavek(dotaz.adresa);
    pozadavek.setHeader(QNetworkRequest::UserAgentHeader, dotaz.agent);
    pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pozadavek.setTransferTimeout(dotaz.casovyLimitMs);
    QNetworkReply* odpoved = relace.get(pozadavek);
    QByteArray telo;
    bool prilisDlouhe = false;
    QObject::connect(odpoved, &QNetworkReply::readyRead, odpoved, [&] {
        telo += odpoved->readAll();
        if (telo.size() > dotaz.nejvicBajtu) {
            prilisDlouhe = true;
            odpoved->abort();
        }
    });
    // The transfer time-out only notices a connection that stalls; a server that trickles a byte now and
    // then would keep the request alive for good without the overall deadline.
    QTimer konec;
    konec.setSingleShot(true);
    QObject::connect(&konec, &QTimer::timeout, odpoved, &QNetworkReply::abort);
    konec.start(dotaz.celkovyLimitMs);
    QEventLoop smycka;
    QObject::connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    if (!odpoved->isFinished())
        smycka.exec();
    konec.stop();
    if (!prilisDlouhe)
        telo += odpoved->readAll();
    HttpOdpoved vysledek;
    vysledek.stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!prilisDlouhe && telo.size() <= dotaz.nejvicBajtu && odpoved->error() == QNetworkReply::NoError &&
        vysledek.stav == 200)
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
