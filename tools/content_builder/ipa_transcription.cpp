// The IPA-to-code table, syllable onsets for the stress marks, and the separation of letter pairs that the
// word editor's conversion would join.
#include "content_builder/ipa_transcription.h"

#include "vocabulary/preved_vyslovnost.h"

#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace content {
namespace {

enum class Kind { Vowel, Consonant, Primary, Secondary, Silent };

struct Symbol {
    const char16_t* ipa;
    const char16_t* code;
    Kind kind;
};

// Longer IPA sequences come first, so a diphthong wins over its first vowel.
const Symbol kSymbols[] = {
    {u"aɪə", u"ai.", Kind::Vowel},  {u"aʊə", u"au.", Kind::Vowel},   {u"aɪɐ", u"ai.", Kind::Vowel},
    {u"aʊɐ", u"au.", Kind::Vowel},  {u"tʃ", u"tš", Kind::Consonant}, {u"dʒ", u"dž", Kind::Consonant},
    {u"eɪ", u"ei", Kind::Vowel},    {u"aɪ", u"ai", Kind::Vowel},     {u"ɔɪ", u"qi", Kind::Vowel},
    {u"aʊ", u"au", Kind::Vowel},    {u"əʊ", u".u", Kind::Vowel},     {u"oʊ", u".u", Kind::Vowel},
    {u"ɪə", u"i.", Kind::Vowel},    {u"iə", u"i.", Kind::Vowel},     {u"eə", u"e.", Kind::Vowel},
    {u"ɛə", u"e.", Kind::Vowel},    {u"ʊə", u"u.", Kind::Vowel},     {u"iː", u"í:", Kind::Vowel},
    {u"ɑː", u"á:", Kind::Vowel},    {u"ɔː", u"q:", Kind::Vowel},     {u"oː", u"q:", Kind::Vowel},
    {u"uː", u"ú:", Kind::Vowel},    {u"ɜː", u"3:", Kind::Vowel},     {u"əː", u"3:", Kind::Vowel},
    {u"ɪ", u"i", Kind::Vowel},      {u"i", u"i", Kind::Vowel},       {u"ᵻ", u"i", Kind::Vowel},
    {u"e", u"e", Kind::Vowel},      {u"ɛ", u"e", Kind::Vowel},       {u"æ", u"@", Kind::Vowel},
    {u"a", u"@", Kind::Vowel},      {u"ʌ", u"^", Kind::Vowel},       {u"ɑ", u"á:", Kind::Vowel},
    {u"ɒ", u"o", Kind::Vowel},      {u"ɔ", u"q", Kind::Vowel},       {u"o", u"0", Kind::Vowel},
    {u"ʊ", u"u", Kind::Vowel},      {u"u", u"u", Kind::Vowel},       {u"ɜ", u"3:", Kind::Vowel},
    {u"ə", u".", Kind::Vowel},      {u"ɐ", u".", Kind::Vowel},       {u"ɚ", u".", Kind::Vowel},
    {u"θ", u"ť", Kind::Consonant},  {u"ð", u"ď", Kind::Consonant},   {u"ʃ", u"š", Kind::Consonant},
    {u"ʒ", u"ž", Kind::Consonant},  {u"ŋ", u"ň", Kind::Consonant},   {u"ɡ", u"g", Kind::Consonant},
    {u"g", u"g", Kind::Consonant},  {u"ɹ", u"r", Kind::Consonant},   {u"r", u"r", Kind::Consonant},
    {u"ɾ", u"t", Kind::Consonant},  {u"x", u"k", Kind::Consonant},   {u"ɬ", u"l", Kind::Consonant},
    {u"ʍ", u"w", Kind::Consonant},  {u"b", u"b", Kind::Consonant},   {u"d", u"d", Kind::Consonant},
    {u"f", u"f", Kind::Consonant},  {u"h", u"h", Kind::Consonant},   {u"j", u"j", Kind::Consonant},
    {u"k", u"k", Kind::Consonant},  {u"l", u"l", Kind::Consonant},   {u"m", u"m", Kind::Consonant},
    {u"n", u"n", Kind::Consonant},  {u"p", u"p", Kind::Consonant},   {u"s", u"s", Kind::Consonant},
    {u"t", u"t", Kind::Consonant},  {u"v", u"v", Kind::Consonant},   {u"w", u"w", Kind::Consonant},
    {u"z", u"z", Kind::Consonant},  {u"ˈ", u"'", Kind::Primary},     {u"ˌ", u"!", Kind::Secondary},
    {u"ː", u"", Kind::Silent},      {u"ʔ", u"", Kind::Silent},       {u"ʲ", u"", Kind::Silent},
    {u"\u0329", u"", Kind::Silent},
};

struct Unit {
    QString code;
    Kind kind;
};

// The consonant clusters that can begin an English syllable, in code letters joined by "+".
const QSet<QString>& legalOnsets() {
    static const QSet<QString> onsets = [] {
        QSet<QString> set;
        for (const char16_t* single :
             {u"b", u"d", u"f", u"g", u"h", u"j", u"k", u"l", u"m", u"n",  u"p", u"r",
              u"s", u"t", u"v", u"w", u"z", u"ť", u"ď", u"š", u"ž", u"tš", u"dž"})
            set.insert(QString::fromUtf16(single));
        for (const char16_t* cluster :
             {u"p+l",   u"p+r",   u"p+j",   u"b+l",   u"b+r",   u"b+j",   u"t+r",   u"t+w",   u"t+j",  u"d+r",
              u"d+w",   u"d+j",   u"k+l",   u"k+r",   u"k+w",   u"k+j",   u"g+l",   u"g+r",   u"g+w",  u"g+j",
              u"f+l",   u"f+r",   u"f+j",   u"ť+r",   u"ť+w",   u"š+r",   u"s+p",   u"s+t",   u"s+k",  u"s+m",
              u"s+n",   u"s+l",   u"s+w",   u"s+f",   u"s+j",   u"m+j",   u"n+j",   u"h+j",   u"v+j",  u"l+j",
              u"s+p+l", u"s+p+r", u"s+t+r", u"s+k+r", u"s+k+w", u"s+p+j", u"s+t+j", u"s+k+j", u"s+k+l"})
            set.insert(QString::fromUtf16(cluster));
        return set;
    }();
    return onsets;
}

bool isLegalOnset(const std::vector<Unit>& units, size_t from, size_t to) {
    if (from == to)
        return true;
    QStringList parts;
    for (size_t i = from; i < to; ++i)
        parts << units[i].code;
    return legalOnsets().contains(parts.join(QLatin1Char('+')));
}

std::vector<Unit> parse(QStringView ipa, QStringList* unknown) {
    std::vector<Unit> units;
    qsizetype i = 0;
    while (i < ipa.size()) {
        bool matched = false;
        for (const Symbol& s : kSymbols) {
            const QStringView key(s.ipa);
            if (ipa.mid(i).startsWith(key)) {
                if (s.kind != Kind::Silent)
                    units.push_back({QString::fromUtf16(s.code), s.kind});
                i += key.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            if (unknown)
                unknown->append(ipa.mid(i, 1).toString());
            ++i;
        }
    }
    return units;
}

// One word: stress marks moved to the start of their syllables, none in a word of one syllable.
QString wordTranscription(QStringView ipa, QStringList* unknown) {
    std::vector<Unit> parsed = parse(ipa, unknown);
    std::vector<Unit> sounds;
    std::vector<std::pair<size_t, QString>> marks; // index of the vowel the mark stands before, mark
    int vowels = 0;
    for (Unit& u : parsed) {
        if (u.kind == Kind::Primary || u.kind == Kind::Secondary) {
            marks.emplace_back(SIZE_MAX, u.code);
            continue;
        }
        if (u.kind == Kind::Vowel) {
            ++vowels;
            for (auto& mark : marks) {
                if (mark.first == SIZE_MAX)
                    mark.first = sounds.size();
            }
        }
        sounds.push_back(std::move(u));
    }
    std::vector<QString> before(sounds.size() + 1);
    if (vowels > 1) {
        for (const auto& [vowel, mark] : marks) {
            if (vowel == SIZE_MAX)
                continue;
            size_t start = vowel;
            while (start > 0 && sounds[start - 1].kind == Kind::Consonant)
                --start;
            size_t onset = start;
            if (start > 0) {
                while (onset < vowel && !isLegalOnset(sounds, onset, vowel))
                    ++onset;
            }
            before[onset] = mark;
        }
    }
    QString text;
    for (size_t i = 0; i < sounds.size(); ++i) {
        QString mark = before[i];
        // Two letters that the word editor reads as one sound keep a mark between them.
        const QString joined = text.right(1) + sounds[i].code;
        if (mark.isEmpty() && !text.isEmpty() && PrevedVyslovnost(joined) != joined)
            mark = QStringLiteral("!");
        text += mark + sounds[i].code;
    }
    return text;
}

bool endsWithWrittenR(const QString& word) {
    static const QString vowels = QStringLiteral("aeiouy");
    return word.size() >= 2 && word.endsWith(QLatin1Char('r'), Qt::CaseInsensitive) &&
           vowels.contains(word.at(word.size() - 2).toLower());
}

} // namespace

QString transcriptionFromIpa(const QString& ipa, const QString& english, QStringList* unknown) {
    const QStringList ipaWords = ipa.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList englishWords =
        english.split(QRegularExpression(QStringLiteral("[ -]+")), Qt::SkipEmptyParts);
    QStringList codes;
    for (qsizetype i = 0; i < ipaWords.size(); ++i) {
        QString code = wordTranscription(ipaWords.at(i), unknown);
        const bool sameWords = ipaWords.size() == englishWords.size();
        const QString written =
            sameWords ? englishWords.at(i) : (i + 1 == ipaWords.size() ? english : QString());
        if (endsWithWrittenR(written) && !code.endsWith(QLatin1Char('r')))
            code += QStringLiteral("ř");
        codes << code;
    }
    return codes.join(QLatin1Char(' '));
}

} // namespace content
