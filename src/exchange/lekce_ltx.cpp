/*
 * Turns the tagged text of a lesson file into plain items. RozeberLTX cuts the text into item
 * blocks with Bloky, and each block is read on its own; its forms and sentences are cut out by the
 * same Bloky. UseknutyLTX is a separate check on the raw text, since RozeberLTX drops an unclosed
 * item without a sign.
 */
#include "exchange/lekce_ltx.h"

#include "learning/hodnota_tagu.h"

namespace exchange {
namespace {

// A whole number of 16 bits, else 0.
int16_t cislo(const QString& text) {
    // toShort refuses what does not fit, so "32767" is kept while "32768" gives 0 instead of
    // wrapping round.
    bool ok = false;
    const int16_t hodnota = text.trimmed().toShort(&ok);
    return ok ? hodnota : 0;
}

QString tag(const QString& blok, const char* nazev) {
    return HodnotaTagu(blok, QString::fromLatin1(nazev));
}

// The forms of an item whose four required values are all present; the first 11 of them.
QList<TvarLTX> tvary(const QString& polozka) {
    QList<TvarLTX> vysledek;
    for (const QString& blok : Bloky(polozka, QStringLiteral("ntvar"))) {
        TvarLTX t{tag(blok, "tvar"), 0, tag(blok, "vyslovnost"), tag(blok, "zvuk"), tag(blok, "popis")};
        // The type is required as text only: an empty one drops the form, but "x" keeps it with
        // type 0.
        const QString typ = tag(blok, "typ");
        if (t.tvar.isEmpty() || typ.isEmpty() || t.vyslovnost.isEmpty() || t.zvuk.isEmpty())
            continue;
        t.typ = cislo(typ);
        vysledek << t;
        // Counted after the checks, so incomplete forms do not use up the limit.
        if (vysledek.size() == kNejvicTvaruLTX)
            break;
    }
    return vysledek;
}

QList<VetaLTX> vety(const QString& polozka) {
    QList<VetaLTX> vysledek;
    for (const QString& blok : Bloky(polozka, QStringLiteral("prikladovaveta"))) {
        const VetaLTX v{tag(blok, "veta"), tag(blok, "preklad")};
        if (v.veta.isEmpty() || v.preklad.isEmpty())
            continue;
        vysledek << v;
        if (vysledek.size() == kNejvicTvaruLTX)
            break;
    }
    return vysledek;
}

// An item that can be imported: a valid id, or a word with its English.
std::optional<PolozkaLTX> polozka(const QString& blok) {
    PolozkaLTX p;
    const QString id = tag(blok, "id").trimmed();
    // A present id decides alone: "1000000" or "abc" rejects the item even if it also carries a
    // word, and a valid id returns before any other field is read.
    if (!id.isEmpty()) {
        bool ok = false;
        const int32_t cisloId = id.toInt(&ok);
        if (!ok || cisloId < 1 || cisloId > kNejvyssiIdLTX)
            return std::nullopt;
        p.IdSlova = cisloId;
        return p;
    }
    p.slovo = tag(blok, "slovo");
    if (p.slovo.isEmpty())
        return std::nullopt;
    p.popis = tag(blok, "popis");
    p.vysvetleni = tag(blok, "vysvetleni");
    p.vyslovnost = tag(blok, "vyslovnost");
    p.obrazek = tag(blok, "obrazek");
    p.zvuk = tag(blok, "zvuk");
    p.slovniDruh = cislo(tag(blok, "slovnidruh"));
    p.uroven = cislo(tag(blok, "uroven"));
    p.anglictina = cislo(tag(blok, "anglictina"));
    p.forma = cislo(tag(blok, "forma"));
    p.tvary = tvary(blok);
    p.vety = vety(blok);
    return p;
}

} // namespace

// Both markers stay in each block: "<a>1</a>x<a>2" gives just "<a>1</a>".
QList<QString> Bloky(const QString& text, const QString& tag) {
    const QString otevreni = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString zavreni = QStringLiteral("</") + tag + QLatin1Char('>');
    QList<QString> bloky;
    qsizetype od = 0;
    for (;;) {
        const qsizetype zacatek = text.indexOf(otevreni, od);
        if (zacatek < 0)
            break;
        const qsizetype konec = text.indexOf(zavreni, zacatek + otevreni.size());
        if (konec < 0)
            break;
        bloky << text.mid(zacatek, konec + zavreni.size() - zacatek);
        // The search goes on behind the closing tag, so blocks never overlap and an opening tag
        // nested in a block starts no block of its own.
        od = konec + zavreni.size();
    }
    return bloky;
}

QList<PolozkaLTX> RozeberLTX(const QString& text) {
    QList<PolozkaLTX> polozky;
    for (const QString& blok : Bloky(text, QStringLiteral("item")))
        if (std::optional<PolozkaLTX> p = polozka(blok))
            polozky << *p;
    return polozky;
}

bool UseknutyLTX(const QString& text) {
    const QString otevreni = QStringLiteral("<item>");
    const QStringView zbytek = ZaPoslednimTagem(text, QStringLiteral("item"));
    if (zbytek.contains(otevreni))
        return true;
    // Cut inside the opening tag itself.
    for (qsizetype delka = 1; delka < otevreni.size(); ++delka)
        if (zbytek.endsWith(QStringView(otevreni).left(delka)))
            return true;
    return false;
}

} // namespace exchange
