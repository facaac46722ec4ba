#include "platform/database/czech_collation.h"

#include <array>
#include <atomic>
#include <vector>

namespace platform::db {
namespace {

constexpr char32_t kCombiningFirst = 0x300;
constexpr char32_t kCombiningLast = 0x36F;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The letter "ch": after "h" with any accents (whose weights stay far below 0xFFFF), before "i".
constexpr uint64_t kWeightCh = (uint64_t{'h'} << 16) | 0xFFFF;

// Weight of a character of the Basic Multilingual Plane: the case-folded base letter in the high bits and
// its (at most two) accents in the low 16 bits, so every accented form lies between its base and the next
// base letter.
uint32_t computeWeight(char32_t cp) {
    const QString lower = QString(QChar(static_cast<char16_t>(cp))).toCaseFolded();
    const QString nfd = lower.normalized(QString::NormalizationForm_D);
    if (nfd.size() < 2 || nfd.size() > 3)
        return static_cast<uint32_t>(lower.at(0).unicode()) << 16;
    uint32_t accents = 0;
    for (qsizetype i = 1; i < nfd.size(); ++i) {
        const char32_t mark = nfd.at(i).unicode();
        if (mark < kCombiningFirst || mark > kCombiningLast)
            return static_cast<uint32_t>(lower.at(0).unicode()) << 16;
        accents = accents * 113 + (mark - kCombiningFirst + 1);
    }
    return (static_cast<uint32_t>(nfd.at(0).unicode()) << 16) | accents;
}

// Each character's weight is computed when first met and kept, one plus the weight, so that 0 marks one
// not met yet. A text meets few characters; working out all 65,536 at once would cost every start
// milliseconds of case folding and normalising.
std::array<std::atomic<uint32_t>, 0x10000> g_vahy{};

uint32_t bmpWeight(char32_t cp) {
    std::atomic<uint32_t>& vaha = g_vahy[cp];
    if (const uint32_t ulozena = vaha.load(std::memory_order_relaxed); ulozena != 0)
        return ulozena - 1;
    const uint32_t spoctena = (cp >= 0xD800 && cp <= 0xDFFF) ? cp << 16 : computeWeight(cp);
    vaha.store(spoctena + 1, std::memory_order_relaxed);
    return spoctena;
}

// Decodes one code point of UTF-8 and advances; a malformed byte stands for itself.
char32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size())
            return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    int len = 1;
    char32_t cp = b0;
    if (b0 >= 0xC0 && b0 < 0xE0 && cont(1) >= 0) {
        cp = ((b0 & 0x1F) << 6) | cont(1);
        len = 2;
    } else if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) >= 0 && cont(2) >= 0) {
        cp = ((b0 & 0x0F) << 12) | (cont(1) << 6) | cont(2);
        len = 3;
    } else if (b0 >= 0xF0 && b0 < 0xF8 && cont(1) >= 0 && cont(2) >= 0 && cont(3) >= 0) {
        cp = ((b0 & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
        len = 4;
    }
    i += len;
    return cp;
}

// The weight of the character at i, and i advanced past it.
uint64_t weightAt(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) { // the common case: plain ASCII
        ++i;
        return static_cast<uint64_t>(b >= 'A' && b <= 'Z' ? b + 32 : b) << 16;
    }
    return czechWeight(nextCodePoint(s, i));
}

bool isLetter(std::string_view s, size_t i, char lower) {
    return i < s.size() && (s[i] == lower || s[i] == lower - ('a' - 'A'));
}

// The weight of the letter at i, which "ch" makes of two characters, and i advanced past it.
uint64_t letterWeightAt(std::string_view s, size_t& i) {
    if (isLetter(s, i, 'c') && isLetter(s, i + 1, 'h')) {
        i += 2;
        return kWeightCh;
    }
    return weightAt(s, i);
}

void decodeWeights(std::string_view s, std::vector<uint64_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();)
        out.push_back(weightAt(s, i));
}

} // namespace

uint64_t czechWeight(char32_t cp) {
    if (cp < 0x10000)
        return bmpWeight(cp);
    return static_cast<uint64_t>(cp > kLastCodePoint ? kLastCodePoint : cp) << 16;
}

int czechCompare(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const uint64_t wa = letterWeightAt(a, i);
        const uint64_t wb = letterWeightAt(b, j);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

int czechCompare(QStringView a, QStringView b) {
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return czechCompare(std::string_view(ua.constData(), ua.size()),
                        std::string_view(ub.constData(), ub.size()));
}

QString czechPrefixEnd(const QString& prefix) {
    return prefix + QString::fromUcs4(&kLastCodePoint, 1);
}

std::vector<CzechRange> czechPrefixRanges(const QString& prefix) {
    std::vector<CzechRange> ranges{{prefix, czechPrefixEnd(prefix)}};
    if (prefix.endsWith(u'c', Qt::CaseInsensitive)) {
        const QString withH = prefix + u'h';
        ranges.push_back({withH, czechPrefixEnd(withH)});
    }
    return ranges;
}

bool hasWildcards(QStringView text) {
    return text.contains(u'*') || text.contains(u'?');
}

bool czechLike(std::string_view text, std::string_view pattern) {
    thread_local std::vector<uint64_t> t;
    thread_local std::vector<uint64_t> p;
    decodeWeights(text, t);
    decodeWeights(pattern, p);
    const uint64_t star = czechWeight(U'*');
    const uint64_t any = czechWeight(U'?');
    // Greedy match that backtracks to the last star only: linear in practice, never exponential.
    size_t ti = 0, pi = 0, starP = SIZE_MAX, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == star) {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && (p[pi] == any || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (starP != SIZE_MAX) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == star)
        ++pi;
    return pi == p.size();
}

} // namespace platform::db
