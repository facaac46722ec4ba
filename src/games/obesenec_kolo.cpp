/*
 * Runs one round of guessing a word letter by letter. Zacni resets the round, and ZkusPismeno
 * notes each guess in m_zkouseno, from which the displayed word, the used letters and the
 * completeness are worked out anew. Both end in posud, which declares a win or a loss or else
 * draws a new offer of letters.
 */
#include "games/obesenec_kolo.h"

#include "platform/random_source.h"
#include "platform/services.h"

#include <vector>

namespace games {

namespace {

constexpr int kPrvniKod = 65, kPosledniKod = 122;
constexpr int kPokusuOZnak = 15;

} // namespace

// Capitals are moved to small letters first, so both cases share a position: "A" and "a" give 97 -
// 65 = 32. The characters between "Z" and "a" have positions 26 to 31, and accented letters give
// -1.
int ObesenecKolo::pozice(QChar znak) {
    const char16_t kod = znak.unicode() >= u'A' && znak.unicode() <= u'Z' ? znak.unicode() + 32 : znak.unicode();
    return kod >= kPrvniKod && kod <= kPosledniKod ? kod - kPrvniKod : -1;
}

// A word without such a character would count as solved as soon as Zacni judged it.
bool ObesenecKolo::LzeHadat(const QString& slovo) {
    for (QChar z : slovo)
        if (pozice(z) >= 0)
            return true;
    return false;
}

bool ObesenecKolo::zkouseno(QChar znak) const {
    const int p = pozice(znak);
    return p >= 0 && m_zkouseno[static_cast<size_t>(p)];
}

// posud also prepares the first offer. With 0 allowed mistakes the round is lost at once, unless
// nothing has to be guessed.
void ObesenecKolo::Zacni(const QString& tajenka, int16_t povoleneChyby) {
    m_tajenka = tajenka;
    m_povolene = povoleneChyby;
    m_zkouseno.fill(false);
    m_chyby = 0;
    m_vyreseno = m_prohra = false;
    posud();
}

bool ObesenecKolo::ZkusPismeno(QChar znak) {
    const int p = pozice(znak);
    if (p < 0 || Konec())
        return false;
    // A repeated letter costs no second mistake, but still leads to a new offer.
    if (!m_zkouseno[static_cast<size_t>(p)]) {
        m_zkouseno[static_cast<size_t>(p)] = true;
        const QChar maly(static_cast<char16_t>(p + kPrvniKod));
        if (!m_tajenka.contains(maly, Qt::CaseInsensitive))
            ++m_chyby;
    }
    posud();
    return true;
}

// Characters without a position, such as spaces, cannot be guessed and so do not hold up the win.
bool ObesenecKolo::kompletni() const {
    for (QChar z : m_tajenka)
        if (pozice(z) >= 0 && !zkouseno(z))
            return false;
    return true;
}

// With "auto" and the letters A and O tried this gives "A__O"; a lost round shows the whole word.
QString ObesenecKolo::Zobrazeni() const {
    QString text;
    for (QChar z : m_tajenka)
        text += m_prohra || pozice(z) < 0 || zkouseno(z) ? z.toUpper() : QChar(u'_');
    return text;
}

QString ObesenecKolo::Pouzita() const {
    QString text;
    for (size_t p = 0; p < m_zkouseno.size(); ++p)
        if (m_zkouseno[p])
            text += QChar(static_cast<char16_t>(p + kPrvniKod)).toUpper();
    return text;
}

// The offer is drawn only while the word is incomplete, which guarantees VygenerujNabidku at least
// one untried letter to pick from.
void ObesenecKolo::posud() {
    if (kompletni()) {
        m_vyreseno = true;
        return;
    }
    if (m_chyby >= m_povolene) {
        m_prohra = true;
        m_chyby = kPosledniObrazek;
        return;
    }
    VygenerujNabidku();
}

// Gives a null character when no draw succeeds, so the offer can be shorter than kDelkaNabidky.
// The letter is not compared with the word and may happen to be in it.
QChar ObesenecKolo::NahodnePismeno(const QString& kandidat) const {
    platform::RandomSource& nahoda = platform::random();
    for (int pokus = 0; pokus < kPokusuOZnak; ++pokus) {
        // A to Y; Z never comes as a decoy.
        const QChar z(static_cast<char16_t>(u'A' + nahoda.below(25)));
        if (!kandidat.contains(z, Qt::CaseInsensitive) && !zkouseno(z))
            return z;
    }
    return {};
}

void ObesenecKolo::VygenerujNabidku() {
    QString kandidat;
    for (int i = 0; i < kDelkaNabidky; ++i)
        if (const QChar z = NahodnePismeno(kandidat); !z.isNull())
            kandidat += z;
    // The letter of the word comes from its untried letters, so the offer always helps.
    std::vector<QChar> zbyva;
    // A letter that occurs twice in the word is entered twice and is therefore twice as likely to
    // be picked.
    for (QChar z : m_tajenka)
        if (pozice(z) >= 0 && !zkouseno(z))
            zbyva.push_back(z.toUpper());
    platform::RandomSource& nahoda = platform::random();
    const QChar pismeno = zbyva[static_cast<size_t>(nahoda.below(static_cast<int>(zbyva.size())))];
    if (!kandidat.contains(pismeno, Qt::CaseInsensitive)) {
        // An empty offer has no place to replace, so the letter becomes the whole offer.
        if (kandidat.isEmpty())
            kandidat = pismeno;
        else
            kandidat[nahoda.below(static_cast<int>(kandidat.size()))] = pismeno;
    }
    m_nabidka = kandidat;
}

} // namespace games
