// Judging what the user answered for the current word, and recording answers. A typed English answer is
// judged with tolerance: one typing error, or another stored word sharing a Czech meaning, get codes of
// their own, and the test window decides how to count them. Irregular forms are compared exactly.
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/preklepy.h"

#include <QStringList>

namespace {

const QString kObjekt = QStringLiteral("zkouseni");

void stopa(const QString& procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, detail);
}

// The meaning without its notes in brackets: notes before it, as in "(se) bát", are dropped, and a note
// after it is cut off with all that follows. A meaning that is only a note keeps its text, so that it
// still asks for something.
QString bezPoznamek(const QString& vyznam) {
    QString zbytek = vyznam;
    while (zbytek.startsWith(u'(')) {
        const qsizetype konec = zbytek.indexOf(u')');
        if (konec < 0)
            break;
        zbytek = zbytek.mid(konec + 1).trimmed();
    }
    const qsizetype zavorka = zbytek.indexOf(u'(');
    if (zavorka >= 0)
        zbytek = zbytek.left(zavorka).trimmed();
    return zbytek.isEmpty() ? vyznam : zbytek;
}

// One meaning against a text: equal ignoring letter case, or contained with its letter case as a whole
// word (after or before a blank or a comma), once its notes are dropped. An empty meaning (after a
// trailing comma) accepts nothing: otherwise every answer with a blank in it would pass.
bool OdpovidaPrekladSlovicku(const QString& celyVyznam, const QString& text) {
    stopa(QStringLiteral("OdpovidaPrekladSlovicku"), celyVyznam + QStringLiteral(" x ") + text);
    const QString vyznam = bezPoznamek(celyVyznam);
    if (vyznam.isEmpty())
        return false;
    if (vyznam.compare(text, Qt::CaseInsensitive) == 0)
        return true;
    const QString mezera = QStringLiteral(" "), carka = QStringLiteral(",");
    return text.contains(vyznam + mezera) || text.contains(mezera + vyznam) ||
           text.contains(vyznam + carka) || text.contains(carka + vyznam);
}

// True when one of the comma-separated meanings matches the text.
bool SlovickaJsouSynonymaCZ(const QString& vyznamy, const QString& text) {
    stopa(QStringLiteral("SlovickaJsouSynonymaCZ"), vyznamy + QStringLiteral(" x ") + text);
    for (const QString& cast : vyznamy.split(u','))
        if (OdpovidaPrekladSlovicku(cast.trimmed(), text))
            return true;
    return false;
}

int32_t ZkontrolujPreklepy(const QString& odpoved, const QString& tvar) {
    stopa(QStringLiteral("ZkontrolujPreklepy"), odpoved + QStringLiteral(" - ") + tvar);
    return odpoved == tvar ? 0 : 1;
}

} // namespace

int32_t C_zkouseni::PosudSpravnost(QString& Odpoved) {
    stopa(QStringLiteral("PosudSpravnost"), Odpoved);
    m_slovickoSpatne = nullptr;
    if (!m_aktualni)
        return kSpatne;
    if (!m_nastaveni.OcekavanaAnglicky)
        return SlovickaJsouSynonymaCZ(m_aktualni->Cesky(), Odpoved) ? kSpravne : kSpatne;

    const int n = Preklepy::SpocitejPreklepy(m_aktualni->Anglicky(), Odpoved);
    if (n == 0)
        return kSpravne;
    if (Odpoved.trimmed().isEmpty())
        return kSpatne;
    if (n <= 1)
        return kPreklep;

    // The answer may be another stored word, or an irregular form of one. The found word stays with this
    // object until the next judgement, so the window can show it.
    m_nalezena = std::make_unique<C_slovicko_kolekce>();
    m_nalezena->SetFiltr(Odpoved);
    m_nalezena->SetFiltrPresne(true);
    m_nalezena->SetLimit(1);
    m_nalezena->NactiVse();
    if (m_nalezena->Count() == 0)
        return kSpatne;
    m_slovickoSpatne = m_nalezena->Item(0);
    for (int16_t i = 0; i < m_nalezena->Count(); ++i) {
        C_slovicko* slovo = m_nalezena->Item(i);
        if (SlovickaJsouSynonymaCZ(m_aktualni->Cesky(), slovo->Cesky())) {
            m_slovickoSpatne = slovo;
            return kSynonymum;
        }
    }
    return kSpatne;
}

int32_t C_zkouseni::PosudSpravnostNepravidelne(const QString& Odpoved, int16_t Typ) {
    stopa(QStringLiteral("PosudSpravnostNepravidelne"), Odpoved);
    if (!m_aktualni)
        return kSpatne;
    for (int16_t i = 0; i < m_aktualni->NepravidelnyTvarPocet(); ++i) {
        const C_slovicko_tvary* tvar = m_aktualni->NepravidelnyTvar(i);
        if (tvar->Typ() == Typ && ZkontrolujPreklepy(Odpoved, tvar->Tvar()) == 0)
            return kSpravne;
    }
    return kSpatne;
}

bool C_zkouseni::OdpovedSpatna(const QString& Odpoved) {
    stopa(QStringLiteral("OdpovedSpatna"), Odpoved);
    return zaznamenej(false, Odpoved);
}

bool C_zkouseni::OdpovedSpravna(const QString& Odpoved) {
    stopa(QStringLiteral("odpovedspravna"), Odpoved);
    return zaznamenej(true, Odpoved);
}

bool C_zkouseni::zaznamenej(bool Spravne, const QString& Odpoved) {
    if (!m_aktualni)
        return true;
    // The word stores the new count as the round of its answer; a failed write takes the count back.
    ++m_aktualniKolo;
    bool ulozeno = false;
    try {
        ulozeno = m_aktualni->HodnoceniSlovicka(Spravne, *this, Odpoved);
    } catch (...) {
        --m_aktualniKolo;
        throw;
    }
    if (!ulozeno)
        --m_aktualniKolo;
    return ulozeno;
}

bool C_zkouseni::PosudSpravnostVyber(int VybraneCislo) {
    stopa(QStringLiteral("PosudSpravnostVyber"), QString::number(VybraneCislo));
    const bool spravne = VybraneCislo == m_spravneMisto;
    zaznamenej(spravne, QString());
    return spravne;
}
