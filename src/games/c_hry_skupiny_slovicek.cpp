#include "games/c_hry_skupiny_slovicek.h"

#include "core/c_filesystem.h"

#include <QRegularExpression>
#include <stdexcept>

namespace games {

namespace {

// Only ids and the commas between them: the list goes into the word query.
bool KontrolaSeznamu(const QString& seznam) {
    static const QRegularExpression ids(QStringLiteral("^[0-9]+(,[0-9]+)*$"));
    return ids.match(seznam).hasMatch();
}

} // namespace

c_Hry_skupiny_slovicek::c_Hry_skupiny_slovicek(const QString& cesta) {
    QString text;
    try {
        text = FileSystem().LoadStrFile(cesta);
    } catch (const std::runtime_error&) {
        return;
    }
    // The reader has already turned every CR LF into "\n"; the piece after the last one is a line too.
    for (const QString& radek : text.split(u'\n'))
        SkupinaAdd(radek);
}

void c_Hry_skupiny_slovicek::SkupinaAdd(const QString& radek) {
    if (static_cast<int>(m_skupiny.size()) >= kMaxSkupin)
        return;
    const qsizetype zavinac = radek.indexOf(u'@');
    if (zavinac < 0)
        return;
    const QString seznam = radek.mid(zavinac + 1);
    if (!KontrolaSeznamu(seznam))
        return;
    m_skupiny.push_back({radek.left(zavinac), seznam});
}

QString c_Hry_skupiny_slovicek::GetNazev() const {
    return m_aktualni >= 0 && m_aktualni < Pocet() ? m_skupiny[static_cast<size_t>(m_aktualni)].nazev : QString();
}

QString c_Hry_skupiny_slovicek::GetSlovicka() const {
    return m_aktualni >= 0 && m_aktualni < Pocet() ? m_skupiny[static_cast<size_t>(m_aktualni)].slovicka
                                                   : QString();
}

} // namespace games
