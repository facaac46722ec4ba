// The word editor's conversion of a typed pronunciation into the code letters the renderer draws, rule by
// rule: the first rule that applies to the character (or to the pair it starts) writes its output and moves
// on by one or two characters.
#include "vocabulary/preved_vyslovnost.h"

namespace {

// One conversion step: applies sees the current character and the pair it starts, output is a
// zero-terminated literal, and advance is how many typed characters the output replaces. The
// advance must be at least 1, or the loop in PrevedVyslovnost would not end.
struct Rule {
    bool (*applies)(QChar c, const QString& pair);
    const char16_t* output;
    int advance;
};

bool pairIs(const QString& pair, const char16_t* a) {
    return pair == QStringView(a);
}
bool pairIsEither(const QString& pair, const char16_t* a, const char16_t* b) {
    return pairIs(pair, a) || pairIs(pair, b);
}

// The order matters where conditions overlap: "a:" must come before the plain "a" rule, which does
// not exclude it, and "ú:" before the plain "ú" rule, which would leave the colon to be copied a
// second time.
const Rule kRules[] = {
    {[](QChar c, const QString& p) { return c == u'á' && !pairIs(p, u"á:"); }, u"á:", 1},
    {[](QChar, const QString& p) { return pairIsEither(p, u"a:", u"á:"); }, u"á:", 2},
    {[](QChar c, const QString& p) {
         // The "a" of "ai", "au" and "a." falls through the whole table and is copied as it is;
         // "ae" has its own rule next.
         return c == u'a' && !pairIsEither(p, u"ai", u"au") && !pairIsEither(p, u"ae", u"a.");
     },
     u"^", 1},
    {[](QChar, const QString& p) { return pairIs(p, u"ae"); }, u"@", 2},
    {[](QChar c, const QString& p) { return c == u'3' && !pairIs(p, u"3:"); }, u"3:", 1},
    {[](QChar, const QString& p) { return pairIs(p, u".:"); }, u"3:", 2},
    {[](QChar, const QString& p) { return pairIs(p, u"dh"); }, u"ď", 2},
    {[](QChar c, const QString& p) { return c == u'í' && !pairIs(p, u"í:"); }, u"í:", 1},
    {[](QChar, const QString& p) { return pairIsEither(p, u"i:", u"í:"); }, u"í:", 2},
    {[](QChar, const QString& p) { return pairIs(p, u"ng"); }, u"ň", 2},
    {[](QChar c, const QString& p) { return c == u'ó' && !pairIs(p, u"ó:"); }, u"q:", 1},
    {[](QChar, const QString& p) { return pairIs(p, u"oi"); }, u"qi", 2},
    {[](QChar, const QString& p) { return pairIsEither(p, u"o:", u"ó:"); }, u"q:", 2},
    {[](QChar, const QString& p) { return pairIs(p, u"ou"); }, u".u", 2},
    {[](QChar, const QString& p) { return pairIs(p, u"sh"); }, u"š", 2},
    {[](QChar, const QString& p) { return pairIs(p, u"th"); }, u"ť", 2},
    {[](QChar, const QString& p) { return pairIsEither(p, u"u:", u"ú:"); }, u"ú:", 2},
    {[](QChar c, const QString&) { return c == u'ů' || c == u'ú'; }, u"ú:", 1},
    {[](QChar, const QString& p) { return pairIs(p, u"zh"); }, u"ž", 2},
    {[](QChar c, const QString&) { return c == u'č'; }, u"tš", 1},
    {[](QChar c, const QString&) { return c == u'x'; }, u"ks", 1},
    {[](QChar c, const QString&) { return c == u'´' || c == u'§'; }, u"'", 1},
    {[](QChar, const QString& p) { return pairIs(p, u"nk"); }, u"ňk", 2},
};

} // namespace

// Scans from left to right and never converts its own output again. For "thaenk", "th" gives "ť",
// "ae" gives "@" and "nk" gives "ňk". Empty input gives an empty result.
QString PrevedVyslovnost(const QString& typed) {
    QString result;
    int i = 0;
    while (i < typed.size()) {
        const QChar c = typed.at(i);
        // At the last character mid returns a single character, so no rule for a pair can match
        // there.
        const QString pair = typed.mid(i, 2);
        bool matched = false;
        for (const Rule& rule : kRules) {
            if (rule.applies(c, pair)) {
                result += QStringView(rule.output);
                i += rule.advance;
                matched = true;
                break;
            }
        }
        // Characters without a rule pass unchanged, for example both characters of "3:".
        if (!matched) {
            result += c;
            ++i;
        }
    }
    return result;
}
