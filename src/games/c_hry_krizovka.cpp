/*
 * Builds and opens crosswords in which each found row word contributes one letter of a secret
 * word. Zobraz uses the secret word set beforehand, while SpustnekonecneZkouseni and NovaKrizovka
 * draw one from the running test. Generuj then fills the rows letter by letter, first from the
 * test through NajdiSlovo, then from a vocabulary draw through NajdiLibovolneSlovo, both filtered
 * by Vyhovuje. Rows hold plain pointers, so the collections behind them must outlive the
 * crossword. The test must be set before rows are generated.
 */
#include "games/c_hry_krizovka.h"

#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "games/okna_her.h"
#include "learning/c_zkouseni.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"

namespace games {
namespace {

constexpr int kNastaveniCesky = 42, kNastaveniVysvetleni = 43, kNastaveniObrazek = 44;
// A row fits the grid when its letter is at most its 15th and at most 10 letters follow.
constexpr int kMaxPred = 15, kMaxZa = 10;
constexpr int16_t kLimitSlovniku = 200;
constexpr int32_t kNahodnePoradi = 5;

bool ulozenoAno(int nastaveni) {
    const HodnotaVlastnosti h = Uzivatel().GetVlastnost(nastaveni);
    return h.toBool();
}

// Returns the 1-based first occurrence, ignoring case: "Apple" with "p" gives index 1, so 2. A
// missing letter gives indexOf -1, so 0, which Vyhovuje reads as "not in the word".
int pozicePismena(const QString& slovo, QChar pismeno) {
    return static_cast<int>(slovo.toUpper().indexOf(pismeno.toUpper())) + 1;
}

// The length limit matches the size of m_radky, which has one entry per secret letter.
bool lzeSestavit(const QString& anglicky) {
    return !anglicky.isEmpty() && anglicky.size() <= c_hry_Krizovka::kMaxTajenka &&
           Main_hlavni::NeobsahujeNepovolene(anglicky);
}

} // namespace

const QString c_hry_Krizovka::kNelze = QStringLiteral("S touto tajenkou nelze sestavit křížovku");

c_hry_Krizovka::c_hry_Krizovka()
    : m_cesky(ulozenoAno(kNastaveniCesky)), m_vysvetleni(ulozenoAno(kNastaveniVysvetleni)),
      m_obrazek(ulozenoAno(kNastaveniObrazek)) {}

c_hry_Krizovka::~c_hry_Krizovka() = default;

C_slovicko* c_hry_Krizovka::SlovoVKrizovce(int Index) const {
    return Index >= 0 && Index < kMaxTajenka ? m_radky[static_cast<size_t>(Index)].slovo : nullptr;
}

// Reads the present m_tajenka, so the result fits the rows only while the secret word they were
// built for is still set. The length test comes before at(Index), which needs an index inside the
// word.
int c_hry_Krizovka::Pozice(int Index) const {
    const C_slovicko* slovo = SlovoVKrizovce(Index);
    return slovo && m_tajenka && Index < m_tajenka->Anglicky().size() ? pozicePismena(slovo->Anglicky(), m_tajenka->Anglicky().at(Index)) : 0;
}

// For "Garden" and the secret letter "r", Pozice is 3 and 6 - 3 leaves 3 letters after it.
int c_hry_Krizovka::Za(int Index) const {
    const C_slovicko* slovo = SlovoVKrizovce(Index);
    return slovo ? static_cast<int>(slovo->Anglicky().size()) - Pozice(Index) : 0;
}

void c_hry_Krizovka::Zobraz() {
    // Must precede Generuj: with all options off, this flag decides whether the legend shows
    // everything, and Vyhovuje filters words by that legend.
    m_nekonecne = false;
    if (!m_tajenka || !lzeSestavit(m_tajenka->Anglicky())) {
        platform::inform(kNelze);
        return;
    }
    Generuj();
    oknaHer().Krizovka(*this);
}

bool c_hry_Krizovka::ZobrazNastaveni() {
    // Cleared first, so that a confirmation from an earlier opening does not count.
    m_vPoradku = false;
    oknaHer().KrizovkaNastaveni(*this);
    return m_vPoradku && (m_cesky || m_vysvetleni || m_obrazek);
}

void c_hry_Krizovka::SpustnekonecneZkouseni() {
    // In this mode the options are taken literally, so with Czech and explanation both off only
    // words with a picture become rows.
    m_nekonecne = true;
    if (!NovaKrizovka()) {
        platform::inform(kNelze);
        return;
    }
    oknaHer().Krizovka(*this);
}

bool c_hry_Krizovka::NovaKrizovka() {
    if (!NovaTajenka())
        return false;
    Generuj();
    return true;
}

bool c_hry_Krizovka::NovaTajenka() {
    if (!m_zkouseni)
        return false;
    std::vector<C_slovicko*> pouzitelna;
    C_slovicko_kolekce& kolekce = m_zkouseni->Kolekce_slovicek();
    for (int16_t i = 0; i < kolekce.Count(); ++i)
        if (C_slovicko* s = kolekce.Item(i); s && lzeSestavit(s->Anglicky()))
            pouzitelna.push_back(s);
    if (pouzitelna.empty())
        return false;
    // Another secret word than the last crossword's, while the test has another.
    std::vector<C_slovicko*> jina;
    // Every entry with the last text is left out, whatever its case. If nothing else is usable,
    // jina stays empty and the same word is played again.
    for (C_slovicko* s : pouzitelna)
        if (s->Anglicky().compare(m_posledniTajenka, Qt::CaseInsensitive) != 0)
            jina.push_back(s);
    if (!jina.empty())
        pouzitelna.swap(jina);
    m_tajenka = pouzitelna[static_cast<size_t>(platform::random().below(static_cast<int>(pouzitelna.size())))];
    return true;
}

void c_hry_Krizovka::Generuj() {
    // The words of the last crossword go; their texts stay, so that the new rows differ from them.
    for (Radek& r : m_radky)
        r.slovo = nullptr;
    std::vector<std::unique_ptr<C_slovicko_kolekce>> predchozi;
    // Leaves m_docasne empty for the new draws. The old collections are freed when the method
    // returns; the row pointers into them are already cleared.
    predchozi.swap(m_docasne);
    const QString tajenka = m_tajenka->Anglicky();
    m_posledniTajenka = tajenka;
    // While row i is sought, the rows before it hold new texts and the later ones still those of
    // earlier crosswords. A letter without a fitting word leaves a null word and an empty text.
    for (int i = 0; i < tajenka.size() && i < kMaxTajenka; ++i) {
        C_slovicko* slovo = NajdiSlovo(tajenka.at(i));
        if (!slovo)
            slovo = NajdiLibovolneSlovo(tajenka.at(i));
        Radek& radek = m_radky[static_cast<size_t>(i)];
        radek.slovo = slovo;
        radek.anglicky = slovo ? slovo->Anglicky() : QString();
    }
}

bool c_hry_Krizovka::Vyhovuje(C_slovicko& slovo, QChar pismeno) const {
    const QString anglicky = slovo.Anglicky();
    const int p = pozicePismena(anglicky, pismeno);
    // A 12-letter word with the secret letter in first place has 11 letters after it and is
    // refused, although it would fit with that letter second.
    if (p == 0 || p > kMaxPred || anglicky.size() - p > kMaxZa)
        return false;
    // With neither text hint in the legend, the picture is the only clue left, so the word must
    // have one.
    if (!LegendaCesky() && !LegendaVysvetleni() && !slovo.ObsahujeObrazek())
        return false;
    return Main_hlavni::NeobsahujeNepovolene(anglicky) && !JizObsahuje(slovo);
}

// Takes the first fitting word in collection order whose knowledge is below 100, so better known
// words are passed over here.
C_slovicko* c_hry_Krizovka::NajdiSlovo(QChar pismeno) const {
    C_slovicko_kolekce& kolekce = m_zkouseni->Kolekce_slovicek();
    for (int16_t i = 0; i < kolekce.Count(); ++i) {
        C_slovicko* s = kolekce.Item(i);
        if (s && s->AktualniZnalost() < 100 && Vyhovuje(*s, pismeno))
            return s;
    }
    return nullptr;
}

C_slovicko* c_hry_Krizovka::NajdiLibovolneSlovo(QChar pismeno) {
    auto kolekce = std::make_unique<C_slovicko_kolekce>();
    kolekce->SetLimit(kLimitSlovniku);
    kolekce->SetRaditPodle(kNahodnePoradi);
    kolekce->SetPouzePouzita(true);
    kolekce->NactiVse();
    for (int16_t i = 0; i < kolekce->Count(); ++i) {
        if (C_slovicko* s = kolekce->Item(i); s && Vyhovuje(*s, pismeno)) {
            // The collection must stay alive as long as the row points to s. Moving the unique_ptr
            // does not move the collection itself, so s remains valid; a draw without a fitting
            // word is freed on return.
            m_docasne.push_back(std::move(kolekce));
            return s;
        }
    }
    return nullptr;
}

// Compares texts rather than pointers, because the same word can come from the test and from a
// separate draw as different objects.
bool c_hry_Krizovka::JizObsahuje(const C_slovicko& slovo) const {
    const QString anglicky = slovo.Anglicky().toLower();
    if (m_tajenka && anglicky == m_tajenka->Anglicky().toLower())
        return true;
    for (int i = 0; i < kMaxTajenka - 1; ++i)
        if (!m_radky[static_cast<size_t>(i)].anglicky.isEmpty() &&
            anglicky == m_radky[static_cast<size_t>(i)].anglicky.toLower())
            return true;
    return false;
}

} // namespace games
