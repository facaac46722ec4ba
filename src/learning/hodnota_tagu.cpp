#include "learning/hodnota_tagu.h"

QString HodnotaTagu(const QString& text, const QString& tag) {
    const QString otevreni = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString zavreni = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype zacatek = text.indexOf(otevreni);
    const qsizetype konec = text.indexOf(zavreni);
    const qsizetype od = zacatek + otevreni.size();
    if (zacatek < 0 || konec < od)
        return QString();
    return text.mid(od, konec - od);
}
