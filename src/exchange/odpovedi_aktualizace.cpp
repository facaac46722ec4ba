/*
 * Turns service replies into checked values. PrectiStranku first rules out an end page and a cut
 * page, then has RozdelBloky hand over each item block; the item reader splits that block again
 * for forms and sentences. Numbers go through CisloOdpovedi, which refuses rather than guesses.
 * One counter of missing tags is passed down by reference through all the readers and ends up in
 * the page's result.
 */
#include "exchange/odpovedi_aktualizace.h"

#include "learning/hodnota_tagu.h"

#include <limits>

namespace Aktualizace {
namespace {

// Narrower than isSpace(): a number surrounded by other Unicode blanks, such as a no-break space,
// is refused.
bool jeMezera(QChar znak) {
    return znak == u' ' || znak == u'\t' || znak == u'\r' || znak == u'\n';
}

// Whether a value shows anything: NUL characters and blanks alone show nothing.
bool maText(const QString& hodnota) {
    for (const QChar znak : hodnota)
        if (znak != QChar(u'\0') && !znak.isSpace())
            return true;
    return false;
}

// Reads the tags of one item or block and counts those that are missing.
class CteniTagu {
public:
    // Both arguments are kept as references, so the text and the counter must outlive the reader.
    CteniTagu(const QString& text, int32_t& chybejicich) : m_text(text), m_chybejicich(chybejicich) {}

    QString hodnota(const QString& tag) const {
        // A tag counts as missing when either of its markers is absent; one that is present but
        // empty does not.
        if (!m_text.contains(QLatin1Char('<') + tag + QLatin1Char('>')) ||
            !m_text.contains(QStringLiteral("</") + tag + QLatin1Char('>')))
            ++m_chybejicich;
        return HodnotaTagu(m_text, tag);
    }

    std::optional<int32_t> cislo(const QString& tag) const { return CisloOdpovedi(hodnota(tag)); }

private:
    const QString& m_text;
    int32_t& m_chybejicich;
};

// The four required values are read before any is judged, so each missing one is counted. The
// description is optional and read last, so its absence counts only for a form that is kept.
std::optional<TvarAktualizace> prectiTvar(const QString& blok, int32_t& chybejicich) {
    const CteniTagu tagy(blok, chybejicich);
    TvarAktualizace tvar;
    tvar.zvuk = tagy.hodnota(QStringLiteral("zvuk"));
    tvar.vyslovnost = tagy.hodnota(QStringLiteral("vyslovnost"));
    const QString typ = tagy.hodnota(QStringLiteral("typ"));
    tvar.tvar = tagy.hodnota(QStringLiteral("tvar"));
    const std::optional<int32_t> typCislo = CisloOdpovedi(typ);
    if (tvar.zvuk.isEmpty() || tvar.vyslovnost.isEmpty() || tvar.tvar.isEmpty() || !typCislo)
        return std::nullopt;
    tvar.typ = *typCislo;
    tvar.popis = tagy.hodnota(QStringLiteral("popis"));
    return tvar;
}

std::optional<VetaAktualizace> prectiVetu(const QString& blok, int32_t& chybejicich) {
    const CteniTagu tagy(blok, chybejicich);
    VetaAktualizace veta;
    veta.preklad = tagy.hodnota(QStringLiteral("preklad"));
    veta.veta = tagy.hodnota(QStringLiteral("veta"));
    if (veta.preklad.isEmpty() || veta.veta.isEmpty())
        return std::nullopt;
    return veta;
}

// The item, or the reason why it is left out.
std::optional<PolozkaAktualizace> prectiPolozku(const QString& blok, int32_t& chybejicich, QString& proc) {
    const CteniTagu tagy(blok, chybejicich);
    PolozkaAktualizace p;
    const QString id = tagy.hodnota(QStringLiteral("id"));
    const std::optional<int32_t> idCislo = CisloOdpovedi(id);
    // Ids above the limit belong to users' own words, so a reply carrying one is not taken as a
    // shipped word.
    if (!idCislo || *idCislo < 1 || *idCislo > kNejvyssiId) {
        proc = QStringLiteral("id: ") + id;
        return std::nullopt;
    }
    p.id = *idCislo;
    p.slovo = tagy.hodnota(QStringLiteral("slovo"));
    if (!maText(p.slovo)) {
        proc = QStringLiteral("id %1: slovo").arg(p.id);
        return std::nullopt;
    }
    p.popis = tagy.hodnota(QStringLiteral("popis"));
    p.vysvetleni = tagy.hodnota(QStringLiteral("vysvetleni"));
    p.vyslovnost = tagy.hodnota(QStringLiteral("vyslovnost"));
    p.obrazek = tagy.hodnota(QStringLiteral("obrazek"));
    p.zvuk = tagy.hodnota(QStringLiteral("zvuk"));
    // Pairs each tag with the field it fills; a new numeric field needs only another row here to
    // get the same check.
    const struct {
        const char* tag;
        int32_t* cil;
    } cisla[] = {{"zmena", &p.zmena},
                 {"slovnidruh", &p.slovnidruh},
                 {"uroven", &p.uroven},
                 {"anglictina", &p.anglictina},
                 {"forma", &p.forma}};
    // The first bad number rejects the item, with a reason such as "id 12: uroven". Tags after it
    // are neither read nor counted as missing.
    for (const auto& c : cisla) {
        const std::optional<int32_t> hodnota = tagy.cislo(QLatin1String(c.tag));
        if (!hodnota) {
            proc = QStringLiteral("id %1: %2").arg(p.id).arg(QLatin1String(c.tag));
            return std::nullopt;
        }
        *c.cil = *hodnota;
    }
    // Reached only by an item whose own values passed. An unusable form or sentence is dropped by
    // itself: the item stays, and nothing is added to the list of reasons.
    RozdelBloky(blok, QStringLiteral("<ntvar>"), QStringLiteral("</ntvar>"), [&](const QString& b) {
        if (auto tvar = prectiTvar(b, chybejicich))
            p.tvary.push_back(std::move(*tvar));
    });
    RozdelBloky(blok, QStringLiteral("<prikladovaveta>"), QStringLiteral("</prikladovaveta>"),
                [&](const QString& b) {
                    if (auto veta = prectiVetu(b, chybejicich))
                        p.vety.push_back(std::move(*veta));
                });
    return p;
}

} // namespace

std::optional<int32_t> CisloOdpovedi(const QString& text) {
    qsizetype od = 0;
    qsizetype doKonce = text.size();
    while (od < doKonce && jeMezera(text[od]))
        ++od;
    while (doKonce > od && jeMezera(text[doKonce - 1]))
        --doKonce;
    // Only a minus directly before the digits is taken: "-5" is read, while "+5", "- 5" and a lone
    // "-" give nothing.
    const bool zaporne = od < doKonce && text[od] == u'-';
    if (zaporne)
        ++od;
    if (od == doKonce)
        return std::nullopt;
    int64_t hodnota = 0;
    // 2147483648, one above the largest 32-bit value, because that is the magnitude of the
    // smallest one.
    constexpr int64_t kMez = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (qsizetype i = od; i < doKonce; ++i) {
        const char16_t znak = text[i].unicode();
        if (znak < u'0' || znak > u'9')
            return std::nullopt;
        hodnota = hodnota * 10 + (znak - u'0');
        // Checked after each digit, so the 64-bit sum cannot overflow however many digits come.
        if (hodnota > kMez)
            return std::nullopt;
    }
    if (zaporne)
        hodnota = -hodnota;
    // The sign is applied first: "-2147483648" passes here, while "2147483648" is refused.
    if (hodnota > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(hodnota);
}

void RozdelBloky(const QString& text, const QString& otevreni, const QString& zavreni,
                 const std::function<void(const QString&)>& blok) {
    // The block keeps its opening marker but not its closing one: "<item>a</item>" is handed over
    // as "<item>a".
    qsizetype p = text.indexOf(otevreni);
    while (p >= 0) {
        const qsizetype konec = text.indexOf(zavreni, p);
        if (konec < 0)
            return;
        blok(text.mid(p, konec - p));
        // On after the closing marker: an opening marker inside the block belongs to it alone, so a page of
        // nested openings cannot hand over its rest once per opening.
        p = text.indexOf(otevreni, konec + zavreni.size());
    }
}

StrankaAktualizace PrectiStranku(const QString& text) {
    StrankaAktualizace stranka;
    // Tested before anything else and anywhere in the text, so a page holding the end marker
    // yields no items even if it has some.
    if (text.contains(kKonecStranek)) {
        stranka.konec = true;
        return stranka;
    }
    const QString otevreni = QStringLiteral("<item>");
    const QString zavreni = QStringLiteral("</item>");
    // Looks only behind the last closing tag, and runs before the splitting so that a cut page
    // gives no items instead of a partial list.
    if (ZaPoslednimTagem(text, QStringLiteral("item")).contains(otevreni)) {
        stranka.useknuta = true;
        return stranka;
    }
    RozdelBloky(text, otevreni, zavreni, [&stranka](const QString& blok) {
        // Each block ends up either among the items or among the reasons, so this count equals the
        // two sizes added together.
        ++stranka.bloku;
        QString proc;
        if (auto polozka = prectiPolozku(blok, stranka.chybejicichTagu, proc))
            stranka.polozky.push_back(std::move(*polozka));
        else
            stranka.vynechane.append(proc);
    });
    return stranka;
}

} // namespace Aktualizace
