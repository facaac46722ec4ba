/*
 * Parses arbitrary bytes as lesson files and holds the result against the decoded text, returning
 * the first finding or an empty text. ChybaLTX sends each parsed item through chybaPolozky, which
 * looks its values up in the file with textMimo and cisloMimo and lets prvni pick the first
 * complaint. ChybaQZL looks no values up: it works out from the header and the count of lines
 * whether the text must be read and how many rows it must give.
 */
#include "fuzz/lesson_file_check.h"

#include "exchange/lekce_ltx.h"
#include "exchange/lekce_qz3.h"
#include "platform/text_file_1250.h"

#include <algorithm>

namespace fuzzcheck {

using namespace exchange;

namespace {

// A text is taken verbatim from between its tags, so "<tag>value</tag>" stands in the file; an empty value
// may come from a missing tag.
QString textMimo(const QString& soubor, const QString& hodnota, const char* tag) {
    if (hodnota.isEmpty())
        return QString();
    // Both places are filled by one arg call, so a %1 inside the value itself is left as it
    // stands.
    const QString ocekavane = QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(tag), hodnota);
    return soubor.contains(ocekavane) ? QString() : QStringLiteral("%1 not in its tag: %2").arg(QString::fromLatin1(tag), hodnota);
}

// A number other than 0 was read from the text of one of the tag's occurrences.
QString cisloMimo(const QString& soubor, int hodnota, const char* tag) {
    if (hodnota == 0)
        return QString();
    const QString otevreni = QStringLiteral("<%1>").arg(QString::fromLatin1(tag));
    const QString zavreni = QStringLiteral("</%1>").arg(QString::fromLatin1(tag));
    // The search resumes one character after the last opening tag, so a nested one gets its turn:
    // with id opened twice before 5, the first try holds the second tag and is no number, the next
    // reads 5.
    for (qsizetype od = soubor.indexOf(otevreni); od >= 0; od = soubor.indexOf(otevreni, od + 1)) {
        const qsizetype zacatek = od + otevreni.size();
        const qsizetype konec = soubor.indexOf(zavreni, zacatek);
        // With no closing tag after this opening there is none after a later one either.
        if (konec < 0)
            break;
        bool ok = false;
        if (soubor.mid(zacatek, konec - zacatek).trimmed().toInt(&ok) == hodnota && ok)
            return QString();
    }
    return QStringLiteral("%1 not in its tag: %2").arg(QString::fromLatin1(tag)).arg(hodnota);
}

QString prvni(std::initializer_list<QString> chyby) {
    // The checks in the list have all run by now; their order decides which finding is told.
    for (const QString& chyba : chyby)
        if (!chyba.isEmpty())
            return chyba;
    return QString();
}

QString chybaPolozky(const QString& soubor, const PolozkaLTX& p) {
    if (p.IdSlova > 0) {
        if (p.IdSlova > kNejvyssiIdLTX || !p.slovo.isEmpty() || !p.tvary.isEmpty() || !p.vety.isEmpty())
            return QStringLiteral("a shipped word's id with more: %1").arg(p.IdSlova);
        return cisloMimo(soubor, p.IdSlova, "id");
    }
    // Ids of 0 and below get here, so a negative id is refused as well as an item without a word.
    if (p.IdSlova != 0 || p.slovo.isEmpty())
        return QStringLiteral("an item with neither an id nor a word");
    if (p.tvary.size() > kNejvicTvaruLTX || p.vety.size() > kNejvicTvaruLTX)
        return QStringLiteral("too many forms or sentences");
    QString chyba = prvni({textMimo(soubor, p.slovo, "slovo"), textMimo(soubor, p.popis, "popis"),
                           textMimo(soubor, p.vysvetleni, "vysvetleni"),
                           textMimo(soubor, p.vyslovnost, "vyslovnost"), textMimo(soubor, p.obrazek, "obrazek"),
                           textMimo(soubor, p.zvuk, "zvuk"), cisloMimo(soubor, p.slovniDruh, "slovnidruh"),
                           cisloMimo(soubor, p.uroven, "uroven"), cisloMimo(soubor, p.anglictina, "anglictina"),
                           cisloMimo(soubor, p.forma, "forma")});
    // Once a finding stands, both loops leave it as it is, so the word's own values are told
    // before its forms, and forms before sentences.
    for (const TvarLTX& t : p.tvary) {
        if (chyba.isEmpty() && (t.tvar.isEmpty() || t.vyslovnost.isEmpty() || t.zvuk.isEmpty()))
            chyba = QStringLiteral("a form without its form, pronunciation or sound");
        if (chyba.isEmpty())
            chyba = prvni({textMimo(soubor, t.tvar, "tvar"), cisloMimo(soubor, t.typ, "typ"),
                           textMimo(soubor, t.vyslovnost, "vyslovnost"), textMimo(soubor, t.zvuk, "zvuk"),
                           textMimo(soubor, t.popis, "popis")});
    }
    for (const VetaLTX& v : p.vety) {
        if (chyba.isEmpty() && (v.veta.isEmpty() || v.preklad.isEmpty()))
            chyba = QStringLiteral("a sentence without its text or translation");
        if (chyba.isEmpty())
            chyba = prvni({textMimo(soubor, v.veta, "veta"), textMimo(soubor, v.preklad, "preklad")});
    }
    return chyba;
}

} // namespace

QString ChybaLTX(const QByteArray& bajty) {
    const QString soubor = platform::decode1250(bajty);
    for (const PolozkaLTX& p : RozeberLTX(soubor))
        if (QString chyba = chybaPolozky(soubor, p); !chyba.isEmpty())
            return chyba;
    return QString();
}

QString ChybaQZL(const QByteArray& bajty) {
    QString text = platform::decode1250(bajty);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const std::optional<SouborQZ3> soubor = RozeberQZ3(text);
    const QString hlavicka = text.section(u'\n', 0, 0);
    // The header and the parser must agree both ways: a refusal despite /inf: in the first line is
    // a finding, and so is a reading without it.
    if (soubor.has_value() != hlavicka.contains(QStringLiteral("/inf:")))
        return QStringLiteral("read or refused against its header");
    if (!soubor)
        return QString();
    // Records start on the third line; a record counts once its sixth line is there.
    const qsizetype radku = text.count(u'\n') + 1;
    // Two lines stand before the first record and each record takes seven, the last of which may
    // be missing at the end: 7 lines give 6 / 7 = 0 records, 8 give 1, 15 give 2. Above
    // kNejvicRadkuQZ3 the count stays at that limit.
    const qsizetype uplnych = std::min<qsizetype>((radku - 1) / 7, kNejvicRadkuQZ3);
    if (soubor->radky.size() != uplnych)
        return QStringLiteral("%1 rows of %2 complete records").arg(soubor->radky.size()).arg(uplnych);
    for (const RadekQZ3& r : soubor->radky)
        if (r.zvuk != r.zvuk.trimmed())
            return QStringLiteral("a recording with blanks around it: %1").arg(r.zvuk);
    return QString();
}

} // namespace fuzzcheck
