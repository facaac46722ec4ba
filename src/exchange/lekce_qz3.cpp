/*
 * Reads a lesson by line position alone. The header gives the title and description, then a
 * running line number taken modulo seven says which field a line fills. A record is built up in
 * one variable and stored once its sixth line arrives.
 */
#include "exchange/lekce_qz3.h"

namespace exchange {
namespace {

const QString kOddelovacHlavicky = QStringLiteral("/inf:");
constexpr int kRadkuZaznamu = 7;

// Position 5: the recording before the first "|" (without surrounding blanks) and the pronunciation after
// it, as written.
void zvukAVyslovnost(const QString& radek, RadekQZ3& zaznam) {
    // "dog.wav | dog" gives the recording "dog.wav" and the pronunciation " dog", its leading
    // blank kept.
    const qsizetype svislice = radek.indexOf(u'|');
    if (svislice < 0) {
        zaznam.zvuk = radek.trimmed();
        return;
    }
    zaznam.zvuk = radek.left(svislice).trimmed();
    zaznam.vyslovnost = radek.mid(svislice + 1);
}

} // namespace

std::optional<SouborQZ3> RozeberQZ3(const QString& text) {
    // split() returns at least one piece even for an empty text, so front() has a line to read.
    const QList<QStringView> radky = QStringView(text).split(u'\n');
    const QStringView hlavicka = radky.front();
    const qsizetype inf = hlavicka.indexOf(kOddelovacHlavicky);
    if (inf < 0)
        return std::nullopt;
    SouborQZ3 soubor;
    soubor.nazev = hlavicka.left(inf).toString();
    soubor.popis = hlavicka.mid(inf + kOddelovacHlavicky.size()).toString();
    RadekQZ3 zaznam;
    for (qsizetype n = 2; n < radky.size() && soubor.radky.size() < kNejvicRadkuQZ3; ++n) {
        const QString radek = radky[n].toString();
        switch ((n - 2) % kRadkuZaznamu) {
        case 0:
            // Cleared so that a pronunciation from the previous record cannot remain when this one
            // has no "|".
            zaznam = RadekQZ3{};
            zaznam.anglicky = radek;
            break;
        case 2:
            zaznam.vysvetleni = radek;
            break;
        case 3:
            zaznam.cesky = radek;
            break;
        case 4:
            zaznam.obrazek = radek;
            break;
        case 5:
            zvukAVyslovnost(radek, zaznam);
            soubor.radky << zaznam;
            break;
        default:
            break;
        }
    }
    return soubor;
}

} // namespace exchange
