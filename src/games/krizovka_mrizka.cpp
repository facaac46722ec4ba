/*
 * Keeps the state of one crossword grid and turns keys, typed characters and the evaluation into
 * what each cell shows. Priprav must run first, because it takes the row layout from the
 * controller and keeps a pointer to it for the right letters. Caret moves may overshoot, and
 * UpravKurzor then brings them back into a row. Vyhodnot fills the marks that TextBunky and
 * BarvaBunky read afterwards.
 */
#include "games/krizovka_mrizka.h"

#include "games/c_hry_krizovka.h"
#include "learning/c_zkouseni.h"
#include "vocabulary/c_slovicko.h"

namespace games {
namespace {

constexpr int kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kVlevo = 37, kNahoru = 38, kVpravo = 39,
              kDolu = 40;
constexpr int kTajny = c_hry_Krizovka::kTajnySloupec;

} // namespace

// The controller is kept by pointer, so it has to outlive its use here, and its crossword must not
// change until the next Priprav.
void KrizovkaMrizka::Priprav(const c_hry_Krizovka& krizovka) {
    m_krizovka = &krizovka;
    m_radek = m_sloupec = 0;
    m_vyhodnoceno = m_reseni = false;
    for (auto& radek : m_pismena)
        radek.fill(QChar());
    for (auto& radek : m_spravne)
        radek.fill(false);
    m_n = krizovka.Tajenka() ? static_cast<int>(krizovka.Tajenka()->Anglicky().size()) : 0;
    m_n = std::min(m_n, c_hry_Krizovka::kMaxTajenka);
    // Entries past the last row get 0, so nothing is left of an earlier, longer crossword.
    for (int r = 0; r < kSloupcu; ++r) {
        m_p[static_cast<size_t>(r)] = r < m_n ? krizovka.Pozice(r) : 0;
        m_a[static_cast<size_t>(r)] = r < m_n ? krizovka.Za(r) : 0;
    }
}

// A row with Pozice 0 and Za 0 would run from column 15 to 14, so it has no cell at all.
bool KrizovkaMrizka::JeBunka(int radek, int sloupec) const {
    return radek >= 0 && radek < m_n && radek < kKreslenychRadku && sloupec >= PrvniSloupec(radek) &&
           sloupec <= PosledniSloupec(radek) && sloupec < kKreslenychSloupcu;
}

// The row is corrected first because the column limits depend on it. The right limit comes last,
// so in a row without a word, with limits 15 and 14, the caret ends in column 14.
void KrizovkaMrizka::UpravKurzor() {
    if (m_radek < 0)
        m_radek = 0;
    else if (m_radek + 1 >= m_n)
        m_radek = std::max(m_n - 1, 0);
    if (m_sloupec < PrvniSloupec(m_radek))
        m_sloupec = PrvniSloupec(m_radek);
    if (m_sloupec > PosledniSloupec(m_radek))
        m_sloupec = PosledniSloupec(m_radek);
}

void KrizovkaMrizka::NastavKurzor(int radek, int sloupec) {
    m_radek = radek;
    m_sloupec = sloupec;
    UpravKurzor();
}

// Not limited to the grid, as the values are only compared with cells; a position outside simply
// matches none.
void KrizovkaMrizka::NastavNajeti(int radek, int sloupec) {
    m_najetiRadek = radek;
    m_najetiSloupec = sloupec;
}

void KrizovkaMrizka::Klavesa(int kod) {
    switch (kod) {
    case kBackspace:
        m_pismena[static_cast<size_t>(m_radek)][static_cast<size_t>(m_sloupec)] = QChar();
        --m_sloupec;
        break;
    case kVlevo:
        --m_sloupec;
        break;
    case kVpravo:
        ++m_sloupec;
        break;
    case kNahoru:
        --m_radek;
        break;
    case kDolu:
        ++m_radek;
        break;
    case kHome:
        // A column left of every row, which UpravKurzor turns into the first cell of the row; the
        // 29 for End works the same way on the right.
        m_sloupec = -1;
        break;
    case kEnd:
        m_sloupec = 29;
        break;
    case kEnter:
        // The column is reset along with the row change, so the caret lands on the first cell of
        // the next row, or of the same row when it is the last.
        m_sloupec = -1;
        ++m_radek;
        break;
    default:
        break;
    }
    UpravKurzor();
}

// Enter and Backspace are handled by Klavesa; without this test their control characters would be
// stored as letters.
void KrizovkaMrizka::Pis(QChar znak) {
    if (znak.unicode() == kEnter || znak.unicode() == kBackspace)
        return;
    m_pismena[static_cast<size_t>(m_radek)][static_cast<size_t>(m_sloupec)] = znak.toUpper();
    if (++m_sloupec > PosledniSloupec(m_radek)) {
        m_sloupec = -1;
        ++m_radek;
    }
    UpravKurzor();
}

QString KrizovkaMrizka::Pismeno(int radek, int sloupec) const {
    const QChar z = m_pismena[static_cast<size_t>(radek)][static_cast<size_t>(sloupec)];
    return z.isNull() ? QString() : QString(z);
}

// Needs a row with a word and a column inside it. With Pozice 3 the row starts in column 12, so
// column 14 gives the character at index 2, the secret letter.
QChar KrizovkaMrizka::spravnePismeno(int radek, int sloupec) const {
    const QString slovo = m_krizovka->SlovoVKrizovce(radek)->Anglicky().toUpper();
    return slovo.at(sloupec - PrvniSloupec(radek));
}

bool KrizovkaMrizka::Spravne(int radek, int sloupec) const {
    return m_spravne[static_cast<size_t>(radek)][static_cast<size_t>(sloupec)];
}

// Each call records the answers again, so it belongs once to a crossword. A word counts as right
// only when all its judged cells are; an empty cell is wrong, and cells beyond the drawn columns
// are not judged.
void KrizovkaMrizka::Vyhodnot() {
    for (int r = 0; r < m_n; ++r) {
        if (!MaSlovo(r))
            continue;
        bool vse = true;
        for (int c = PrvniSloupec(r); c <= PosledniSloupec(r) && c < kKreslenychSloupcu; ++c) {
            const QChar napsano = m_pismena[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const bool dobre = !napsano.isNull() && napsano == spravnePismeno(r, c);
            m_spravne[static_cast<size_t>(r)][static_cast<size_t>(c)] = dobre;
            vse = vse && dobre;
        }
        m_krizovka->SlovoVKrizovce(r)->HodnoceniSlovicka(vse, *m_krizovka->Zkouseni(), QString());
    }
    m_vyhodnoceno = true;
    // The typed letters are shown first, until ZobrazReseni asks for the solution.
    m_reseni = false;
}

QString KrizovkaMrizka::TextBunky(int radek, int sloupec) const {
    if (m_reseni && MaSlovo(radek) && !Spravne(radek, sloupec))
        return spravnePismeno(radek, sloupec);
    return Pismeno(radek, sloupec);
}

// The order of the tests sets the priority: after the evaluation the caret and mouse colours no
// longer appear, and before it the caret wins over the mouse. The secret column has the stronger
// shade of each result.
uint32_t KrizovkaMrizka::BarvaBunky(int radek, int sloupec) const {
    const bool tajny = sloupec == kTajny;
    if (m_vyhodnoceno) {
        if (Spravne(radek, sloupec))
            return tajny ? 0x00C000 : 0xC0FFC0;
        return tajny ? 0x0000C0 : 0xC0C0FF;
    }
    if (radek == m_radek && sloupec == m_sloupec)
        return 0xEDBC98;
    if (radek == m_najetiRadek && sloupec == m_najetiSloupec)
        return 0x0080FF;
    return tajny ? 0xC0FFFF : 0xFFFFFF;
}

// Rows count from 1 on screen, so row 0 shows "1.". For a row without a word the index must lie
// inside the secret word.
QString KrizovkaMrizka::Popisek(int radek) const {
    if (MaSlovo(radek))
        return QString::number(radek + 1) + u'.';
    return m_krizovka->Tajenka()->Anglicky().at(radek).toUpper();
}

} // namespace games
