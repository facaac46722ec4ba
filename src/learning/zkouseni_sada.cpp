// The running test's selected words, the counts the windows show and the two figures of a result: the
// grade (the share of right last answers) and the overall knowledge.
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "learning/grade_table.h"
#include "platform/numerics.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/cdb_slovicko.h"

#include <algorithm>

namespace {

// Answers questions about the words in the collection that m_kolekce points to, which is either
// the test's own or one lent to it. Most counts walk that collection anew through Spocitej with a
// condition on each word; only CountMuzeOdstraneno keeps its result between calls. The grade looks
// at the words asked in the round, while the overall knowledge looks at the words that pass
// JePouzitelneProPrehled. TextZnamky and BarvaZnamky choose between these figures by setting 35.
const QString kObjekt = QStringLiteral("zkouseni");

void stopa(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(kObjekt, procedura, detail);
}

} // namespace

// The number is fetched from the database at the first call and kept, so later calls return the
// same one.
int32_t C_zkouseni::IDZkouseni() const {
    if (!m_idZkouseni)
        m_idZkouseni = DB_Init::Slovicko().IdNovehoZkouseni();
    return *m_idZkouseni;
}

void C_zkouseni::PridatSkupinu(const QString& Skupina) {
    m_kolekce->PridejSkupinu(Skupina);
}

int C_zkouseni::Count() const {
    return m_kolekce->Count();
}

// Returns null, with a log entry, for a negative index or one past the end, so callers must check
// the result.
C_slovicko* C_zkouseni::Item(int Index) const {
    if (Index < 0) {
        stopa(QStringLiteral("item"), QStringLiteral("CHYBA - špatný index"));
        return nullptr;
    }
    C_slovicko* slovicko = Index < Count() ? m_kolekce->Item(static_cast<int16_t>(Index)) : nullptr;
    if (!slovicko)
        stopa(QStringLiteral("item"), QStringLiteral("CHYBA - slovíčko nebylo inicializováno"));
    return slovicko;
}

C_slovicko_kolekce& C_zkouseni::Kolekce_slovicek() const {
    stopa(QStringLiteral("kolekce_slovicek"));
    return *m_kolekce;
}

// A lent collection is held by plain pointer and must outlive its use here; null switches back to
// the test's own.
void C_zkouseni::setKolekce_slovicek(C_slovicko_kolekce* kolekce) {
    m_kolekce = kolekce ? kolekce : m_vlastniKolekce.get();
}

void C_zkouseni::clear() {
    stopa(QStringLiteral("clear"));
    m_kolekce->clear();
    // The current word and the picture choice point at words of the collection, so they must not
    // outlast its emptying.
    m_aktualni = nullptr;
    m_vyber.fill(nullptr);
    m_aktualniKolo = 0;
}

void C_zkouseni::RestoreSet() {
    stopa(QStringLiteral("RestoreSet"));
    m_kolekce->VychoziNastaveni();
    m_aktualniKolo = 0;
}

int C_zkouseni::CountGames() const {
    stopa(QStringLiteral("CountGames"));
    // Counts only English texts without a comma, hyphen, space or apostrophe: "apple" counts, "ice
    // cream" does not.
    return m_kolekce->Spocitej([](C_slovicko& s) {
        const QString a = s.Anglicky();
        return !a.contains(u',') && !a.contains(u'-') && !a.contains(u' ') && !a.contains(u'\'');
    });
}

int C_zkouseni::CountMuzeOdstraneno() {
    stopa(QStringLiteral("CountMuzeOdstraneno"));
    // A negative value means not counted yet. Nastav sets it to -1 after the settings dialog,
    // because the filters decide the result.
    if (m_pocetMuzeOdstraneno < 0) {
        const bool bezZnamych = m_nastaveni.ZvyhodneniSlovicek == 3;
        const int hranice = Uzivatel().GetVlastnost(18).toInt();
        m_pocetMuzeOdstraneno = m_kolekce->Spocitej([&](C_slovicko& s) {
            const bool pouzitelne = m_pocitatPoResetu ? JePouzitelneProPrehled(s) : MuzePouzitSlovicko(s);
            // With ZvyhodneniSlovicek 3, words whose average reaches setting 18 drop out: at a
            // limit of 80, an average of 79 stays and 80 goes.
            return pouzitelne && (!bezZnamych || s.PrumerPoslednichX() < hranice);
        });
    }
    return m_pocetMuzeOdstraneno;
}

int C_zkouseni::CountMuze() {
    stopa(QStringLiteral("CountMuze"));
    return m_kolekce->Spocitej([&](C_slovicko& s) { return JePouzitelneProPrehled(s); });
}

int C_zkouseni::CountVeZkouseni() {
    stopa(QStringLiteral("CountVeZkouseni"));
    // A usable word already asked but still below 100. One that has reached 100 is neither here
    // nor in CountNevyzkouseno.
    return m_kolekce->Spocitej([&](C_slovicko& s) {
        return MuzePouzitSlovicko(s) && s.CoutUsageZk() > 0 && s.AktualniZnalost() < 100;
    });
}

int C_zkouseni::CountNevyzkouseno() {
    stopa(QStringLiteral("CountNevyzkouseno"));
    return m_kolekce->Spocitej([&](C_slovicko& s) { return MuzePouzitSlovicko(s) && s.CoutUsageZk() == 0; });
}

int C_zkouseni::CountSpravne() {
    stopa(QStringLiteral("CountSpravne"));
    return m_kolekce->Spocitej(
        [&](C_slovicko& s) { return JePouzitelneProPrehled(s) && s.AktualniZnalost() >= 100; });
}

int C_zkouseni::CountSpravneBezChyb() {
    stopa(QStringLiteral("CountSpravneBezChyb"));
    return m_kolekce->Spocitej([&](C_slovicko& s) {
        // Every use must have been right: 3 right of 3 uses counts, 3 of 4 does not.
        return JePouzitelneProPrehled(s) && s.AktualniZnalost() >= 100 && s.PocetSpravne() == s.CoutUsageZk();
    });
}

int C_zkouseni::CountVyrazeno() const {
    stopa(QStringLiteral("CountVyrazeno"));
    return m_kolekce->Spocitej([](C_slovicko& s) { return s.VyrazenoZeZkouseni(); });
}

QString C_zkouseni::SeznamPolozka(int Index) {
    switch (Index) {
    case 0:
        return m_nazev;
    case 1:
        return m_popis;
    case 2:
        return QString::number(CountMuzeOdstraneno());
    default:
        return {};
    }
}

int C_zkouseni::Znamka() const {
    stopa(QStringLiteral("znamka"));
    // Only words used in the round enter the grade. With none the result is 100, which also avoids
    // dividing by zero.
    const int zkouseno = m_kolekce->Spocitej([](C_slovicko& s) { return s.PouzitoVKole() > 0; });
    if (zkouseno == 0)
        return 100;
    const int spravne =
        m_kolekce->Spocitej([](C_slovicko& s) { return s.PouzitoVKole() > 0 && s.MinSpravne(); });
    // Two right of three give 66.67, so 67; one of eight gives 12.5, which rounds to the even 12.
    return static_cast<int>(platform::roundHalfEven(static_cast<double>(spravne) / zkouseno * 100.0));
}

int C_zkouseni::CelkovaZnalost() {
    stopa(QStringLiteral("CelkovaZnalost"));
    int64_t soucet = 0;
    int pocet = 0;
    for (int16_t i = 0; i < m_kolekce->Count(); ++i) {
        C_slovicko& s = *m_kolekce->Item(i);
        if (!JePouzitelneProPrehled(s))
            continue;
        // Words not asked yet still enlarge the divisor, so they pull the average down. Knowledge
        // of 120, 50 and an unasked 40 adds 100 + 50 + 0, and 150 / 3 gives 50.
        ++pocet;
        if (s.AktualniZnalost() > 100)
            soucet += 100;
        else if (s.CoutUsageZk() != 0)
            soucet += s.AktualniZnalost();
    }
    if (pocet == 0)
        return 0;
    return static_cast<int>(platform::roundHalfEven(static_cast<double>(soucet) / pocet));
}

bool C_zkouseni::NicNezodpovezeno() const {
    return m_kolekce->Spocitej([](C_slovicko& s) { return s.PouzitoVKole() > 0; }) == 0;
}

namespace {

bool jeZnamkaNeboPismeno(int hodnoceni) {
    return hodnoceni == static_cast<int>(znamky::Hodnoceni::Znamky) ||
           hodnoceni == static_cast<int>(znamky::Hodnoceni::Pismena);
}

} // namespace

QString C_zkouseni::TextZnamky() {
    const int hodnoceni = Uzivatel().GetVlastnost(35).toInt();
    if (hodnoceni == static_cast<int>(znamky::Hodnoceni::Procenta))
        return QString::number(CelkovaZnalost()) + QStringLiteral("%");
    // Znamka returns 100 when nothing was asked, which would show as a real grade, so a dash
    // stands in.
    if (jeZnamkaNeboPismeno(hodnoceni) && NicNezodpovezeno())
        return QStringLiteral("-");
    return znamky::text(hodnoceni, Znamka());
}

// Has a value only for grades or letters once a word was asked; callers must handle the empty
// result.
std::optional<uint32_t> C_zkouseni::BarvaZnamky() const {
    if (!jeZnamkaNeboPismeno(Uzivatel().GetVlastnost(35).toInt()) || NicNezodpovezeno())
        return std::nullopt;
    return znamky::barva(znamky::pozice(Znamka()));
}
