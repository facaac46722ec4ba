#include "ui/list/text_cut.h"

#include "core/main_hlavni.h"

namespace {

// A text that keeps being too wide after this many cuts is given up on; it is drawn as cut so far.
constexpr int kNejvicRezu = 1000;

} // namespace

QString oriznoutText(const QString& text, double mistoSirka,
                     const std::function<double(const QString&)>& sirka) {
    QString vysledek = text;
    int rezu = 0;
    while (sirka(vysledek) > mistoSirka) {
        const qsizetype konec = vysledek.lastIndexOf(u' ');
        if (konec < 1)
            break;
        if (++rezu == kNejvicRezu) {
            Main_hlavni::ZapisDoLogu(QStringLiteral("prehled"), QStringLiteral("VypisText"),
                                     QStringLiteral("text nelze zkrátit: ") + text);
            break;
        }
        vysledek.truncate(konec);
    }
    if (vysledek.size() + 2 < text.size())
        vysledek += QStringLiteral("...");
    return vysledek;
}
