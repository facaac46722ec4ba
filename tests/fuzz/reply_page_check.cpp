/*
 * Reads arbitrary bytes as a reply in two ways, as a single number and as a page of items, and
 * returns the first thing that does not hold. ChybaOdpovedi checks the number, then the page's
 * markers and counts, and then passes each item to chybaPolozky, which looks for its values in the
 * decoded text through cizi.
 */
#include "fuzz/reply_page_check.h"

#include "exchange/odpovedi_aktualizace.h"
#include "platform/text_file_1250.h"

#include <cstdlib>

namespace fuzzcheck {

using namespace Aktualizace;

namespace {

// Every value is taken verbatim from the page, so it must stand in it.
QString cizi(const QString& stranka, const QString& hodnota, const char* co) {
    // An empty value counts as found, since a text contains the empty one; values that must be
    // present are therefore tested for emptiness apart.
    return stranka.contains(hodnota) ? QString() : QStringLiteral("%1 not in the page: %2").arg(co, hodnota);
}

QString chybaPolozky(const QString& stranka, const PolozkaAktualizace& p) {
    if (p.id < 1 || p.id > kNejvyssiId)
        return QStringLiteral("id out of range: %1").arg(p.id);
    // NULs go before the trim, so a word of only NULs and blanks counts as missing. The copy is
    // needed because remove changes the text in place.
    if (QString(p.slovo).remove(QChar(u'\0')).trimmed().isEmpty())
        return QStringLiteral("an item without an English word");
    const struct {
        const QString& hodnota;
        const char* co;
    } texty[] = {{p.slovo, "slovo"},           {p.popis, "popis"},     {p.vysvetleni, "vysvetleni"},
                 {p.vyslovnost, "vyslovnost"}, {p.obrazek, "obrazek"}, {p.zvuk, "zvuk"}};
    for (const auto& t : texty)
        if (QString chyba = cizi(stranka, t.hodnota, t.co); !chyba.isEmpty())
            return chyba;
    for (const TvarAktualizace& t : p.tvary) {
        if (t.tvar.isEmpty() || t.vyslovnost.isEmpty() || t.zvuk.isEmpty())
            return QStringLiteral("a form with an empty value");
        // The type is looked for without its sign, so -5 needs a 5 in the page; the 64-bit
        // widening keeps abs defined for the lowest 32-bit value.
        for (const QString& hodnota :
             {t.tvar, t.vyslovnost, t.zvuk, t.popis, QString::number(std::abs(int64_t{t.typ}))})
            if (QString chyba = cizi(stranka, hodnota, "form"); !chyba.isEmpty())
                return chyba;
    }
    for (const VetaAktualizace& v : p.vety) {
        if (v.veta.isEmpty() || v.preklad.isEmpty())
            return QStringLiteral("a sentence with an empty value");
        for (const QString& hodnota : {v.veta, v.preklad})
            if (QString chyba = cizi(stranka, hodnota, "sentence"); !chyba.isEmpty())
                return chyba;
    }
    return {};
}

} // namespace

QString ChybaOdpovedi(const QByteArray& bajty) {
    const QString text = platform::decode1250(bajty);
    if (const std::optional<int32_t> cislo = CisloOdpovedi(text))
        if (QString chyba = cizi(text, QString::number(std::abs(int64_t{*cislo})), "number");
            !chyba.isEmpty())
            return chyba;
    const StrankaAktualizace stranka = PrectiStranku(text);
    if (stranka.konec && (stranka.bloku != 0 || !stranka.polozky.empty()))
        return QStringLiteral("items beside the end marker");
    if (stranka.useknuta && (stranka.bloku != 0 || !stranka.polozky.empty()))
        return QStringLiteral("items of a page cut short");
    // For example, 3 blocks match 2 items and 1 left out. An end or cut page gets here with 0
    // blocks, so it must have nothing left out either.
    if (static_cast<int64_t>(stranka.polozky.size()) + stranka.vynechane.size() != stranka.bloku)
        return QStringLiteral("%1 blocks but %2 items and %3 left out")
            .arg(stranka.bloku)
            .arg(stranka.polozky.size())
            .arg(stranka.vynechane.size());
    for (const PolozkaAktualizace& p : stranka.polozky)
        if (QString chyba = chybaPolozky(text, p); !chyba.isEmpty())
            return chyba;
    return {};
}

} // namespace fuzzcheck
