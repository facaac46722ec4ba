/*
 * Cuts values out of tagged text by plain searching, without parsing or nesting; both functions
 * build the closing tag through the same helper.
 */
#include "learning/hodnota_tagu.h"

namespace {

QString zavreniTagu(const QString& tag) {
    return QStringLiteral("</") + tag + QLatin1Char('>');
}

} // namespace

QString HodnotaTagu(const QString& text, const QString& tag) {
    const QString otevreni = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString zavreni = zavreniTagu(tag);
    const qsizetype zacatek = text.indexOf(otevreni);
    const qsizetype konec = text.indexOf(zavreni);
    const qsizetype od = zacatek + otevreni.size();
    // A missing closing tag gives -1, which is below any od, so this one comparison also covers
    // it.
    if (zacatek < 0 || konec < od)
        return QString();
    return text.mid(od, konec - od);
}

QStringView ZaPoslednimTagem(const QString& text, const QString& tag) {
    const QString zavreni = zavreniTagu(tag);
    const qsizetype posledni = text.lastIndexOf(zavreni);
    // The view points into the caller's text, which must outlive it.
    return posledni < 0 ? QStringView(text) : QStringView(text).mid(posledni + zavreni.size());
}
