#include "exchange/otestuj_internet.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace Aktualizace {

void OtestujInternet() {
    QNetworkAccessManager relace;
    const QList<QNetworkProxy> proxy = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(QUrl(QStringLiteral("http://localhost"))));
    if (!proxy.isEmpty())
        relace.setProxy(proxy.first());
}

} // namespace Aktualizace
