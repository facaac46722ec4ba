// The word editor's conversion of typed pronunciations, and the builder's conversion of espeak-ng's IPA
// into the letters that conversion leaves as they are.
#include "content_builder/ipa_transcription.h"
#include "content_builder/typed_pronunciation.h"
#include "vocabulary/preved_vyslovnost.h"

#include <gtest/gtest.h>

namespace {

using content::isRenderableTranscription;
using content::transcriptionFromIpa;

TEST(TypedPronunciation, ConvertsTheWordEditorsExamples) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"thaenk", u"ť@ňk"}, {u"sh3:t", u"š3:t"}, {u"i:zi", u"í:zi"}, {u"bout", u"b.ut"}, {u"sing", u"siň"},
        {u"ko:t", u"kq:t"},   {u"waiz", u"waiz"},  {u"bak", u"b^k"},   {u"", u""},         {u"á", u"á:"},
        {u"3", u"3:"},        {u"č", u"tš"},       {u"x", u"ks"},      {u"´", u"'"},       {u"ó", u"q:"},
        {u"oi", u"qi"},       {u"ů", u"ú:"},       {u"zh", u"ž"},      {u"dh", u"ď"},      {u".:", u"3:"},
    };
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(PrevedVyslovnost(QString::fromUtf16(typed)), QString::fromUtf16(code))
            << QString::fromUtf16(typed).toStdString();
}

TEST(TypedPronunciation, KnowsTheLettersTheRendererDraws) {
    EXPECT_TRUE(isRenderableTranscription(QStringLiteral("'tí:tš.ř ť@ňk !^nd.'st@nd")));
    for (const char16_t* text : {u"A", u"cat", u"x", u"y", u"1", u"-", u"ə"})
        EXPECT_FALSE(isRenderableTranscription(QString::fromUtf16(text)))
            << QString::fromUtf16(text).toStdString();
}

TEST(IpaTranscription, ConvertsEspeakOutputToTheProgramsLetters) {
    const struct {
        const char16_t* ipa;
        const char16_t* english;
        const char16_t* code;
    } cases[] = {
        {u"θˈæŋk", u"thank", u"ť@ňk"},                // one syllable: no stress mark
        {u"kˈɑː", u"car", u"ká:ř"},                   // a final written r after a vowel
        {u"kəmpjˈuːtɐ", u"computer", u"k.m'pjú:t.ř"}, // the mark goes to the start of the syllable
        {u"ˈaɪs kɹˈiːm", u"ice cream", u"ais krí:m"}, // each word of a phrase on its own
        {u"lˈaɪthaʊs", u"lighthouse", u"'lait!haus"}, // "th" across syllables is kept apart
        {u"mˈɪshæp", u"mishap", u"'mis!h@p"},
        {u"ɪnkˈʌm", u"income", u"in'k^m"},
        {u"ˈaʊɐ", u"hour", u"au.ř"}, // a triphthong is one syllable
        {u"ɪkspɹˈɛs", u"express", u"ik'spres"},
        {u"dʒˈʌmpɪŋ", u"jumping", u"'dž^mpiň"},
        {u"ðə", u"the", u"ď."},
        {u"wˈɔːtɐ", u"water", u"'wq:t.ř"},
        {u"ɡˈəʊ", u"go", u"g.u"},
    };
    for (const auto& c : cases) {
        QStringList unknown;
        const QString code =
            transcriptionFromIpa(QString::fromUtf16(c.ipa), QString::fromUtf16(c.english), &unknown);
        EXPECT_EQ(code, QString::fromUtf16(c.code)) << QString::fromUtf16(c.english).toStdString();
        EXPECT_TRUE(unknown.isEmpty());
        EXPECT_EQ(PrevedVyslovnost(code), code);
    }
}

TEST(IpaTranscription, ListsSymbolsItHasNoLetterFor) {
    QStringList unknown;
    EXPECT_EQ(transcriptionFromIpa(QStringLiteral("bˈɵt"), QStringLiteral("but"), &unknown),
              QStringLiteral("bt"));
    EXPECT_EQ(unknown, QStringList{QStringLiteral("ɵ")});
}

} // namespace
