// What the builder takes from the Debian packages: ranked Czech meanings, parts of speech and explanations in
// the sense of the first meaning.
#include "content_builder/content_cache.h"
#include "content_builder/explanations.h"
#include "content_builder/extra_words.h"
#include "content_builder/freedict.h"
#include "content_builder/wordnet.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The three sources are loaded once for the whole suite and shared by its tests, which only read
// them. A test that changed one would affect those that run after it.
class PackageSources : public ::testing::Test {
protected:
    // The order matters: the dictionary is built from WordNet's frequencies and the Czech words,
    // so both must exist before it.
    static void SetUpTestSuite() {
        wordNet = new content::WordNet;
        czech = new content::CzechWords(content::contentCacheFolder());
        dictionary = new content::FreeDict(wordNet->frequency(), *czech);
    }
    // Deletes in the reverse order of creation, so that the dictionary does not outlive the two
    // objects it was built from.
    static void TearDownTestSuite() {
        delete dictionary;
        delete czech;
        delete wordNet;
    }
    // Declared static because the suite's set-up runs without a fixture object, and inline so that
    // the definition can stand inside the class.
    static inline content::WordNet* wordNet = nullptr;
    static inline content::CzechWords* czech = nullptr;
    static inline content::FreeDict* dictionary = nullptr;
};

TEST_F(PackageSources, TheLikeliestMeaningComesFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"dog", "pes"},     {"panther", "panter"}, {"parachute", "padák"},
        {"pantry", "spíž"}, {"twig", "větvička"},
    };
    // The name czech hides the fixture's pointer of the same name inside this loop; here it is the
    // expected meaning.
    for (const auto& [english, czech] : cases) {
        const QString word = QString::fromLatin1(english);
        // The part of speech is looked up, not written in the table, so this case also depends on
        // WordNet choosing the part that the expected meaning belongs to.
        const int part = wordNet->mostFrequentPart(word);
        const QStringList meanings = dictionary->meanings(word, part, wordNet->synonyms(word, part, 2), 3);
        // Ends the test before first() is called on an empty list, which Qt does not allow.
        ASSERT_FALSE(meanings.isEmpty()) << english;
        EXPECT_EQ(meanings.first(), QString::fromUtf8(czech)) << english;
        // Meanings are later joined with commas into one text, so a comma inside one would split
        // it in two. A bracket would mean that a remark was left in the meaning.
        for (const QString& meaning : meanings)
            EXPECT_FALSE(meaning.contains(u',') || meaning.contains(u'(') || meaning.isEmpty()) << english;
    }
}

TEST_F(PackageSources, CopiesDescriptionsAndTheEnglishWordGoBehindACzechWord) {
    // word, part of speech, a meaning that must not come first
    const std::tuple<const char*, int, const char*> cases[] = {
        {"disturbance", 1, "disturbance"}, // the English word itself
        {"virtually", 6, "virtuálně"},     // a copy of the English spelling with a native word beside it
        {"adamant", 2, "velmi tvrdý přírodní krystalický uhlík"}, // a description
        {"being", 1, "jsoucno"},                                  // a bookish word beside a common one
        {"cruelty", 1, "ukrutnost"},
    };
    // Only the first place is checked: the unwanted meaning may still follow further back in the
    // list. That is why the message prints the whole list.
    for (const auto& [english, part, wrong] : cases) {
        const QString word = QString::fromUtf8(english);
        const QStringList meanings = dictionary->meanings(word, part, wordNet->synonyms(word, part, 2), 3);
        ASSERT_FALSE(meanings.isEmpty()) << english;
        EXPECT_NE(meanings.first(), QString::fromUtf8(wrong))
            << english << ": " << meanings.join(u',').toStdString();
    }
}

TEST_F(PackageSources, SynonymsOfTheCommonestSensesComeFromWordNet) {
    // The word asked about must not appear among its own synonyms, although it stands in the same
    // sense as "will".
    const QStringList synonyms = wordNet->synonyms(QStringLiteral("testament"), 1, 2);
    EXPECT_TRUE(synonyms.contains(QStringLiteral("will"))) << synonyms.join(u',').toStdString();
    EXPECT_FALSE(synonyms.contains(QStringLiteral("testament")));
    // A name of two words is looked up like a single word.
    EXPECT_TRUE(wordNet->synonyms(QStringLiteral("plane tree"), 1, 1).contains(QStringLiteral("sycamore")));
    // An invented word gives an empty list, so callers can pass the result on without a check of
    // their own.
    EXPECT_TRUE(wordNet->synonyms(QStringLiteral("xqzt"), 1, 2).isEmpty());
}

TEST_F(PackageSources, CzechWordsKnowTheSpellingAndHowCommonEachLemmaIs) {
    EXPECT_TRUE(czech->known(QStringLiteral("bytost")));
    // A phrase with the reflexive pronoun is known too, without being a single word.
    EXPECT_TRUE(czech->known(QStringLiteral("dívat se")));
    // The correct spelling is "zmírňovat": a word that lacks its accents does not count as known.
    EXPECT_FALSE(czech->known(QStringLiteral("zmirnovat")));
    // One misspelt word makes the whole phrase unknown, even though "pes" is a proper word.
    EXPECT_FALSE(czech->known(QStringLiteral("pes bytosst")));
    // Forms count for their lemma, so the common word is more common than the bookish one.
    EXPECT_GT(czech->frequency(QStringLiteral("bytost")), czech->frequency(QStringLiteral("jsoucno")));
    // The native word has to outrank the borrowed one.
    EXPECT_GT(czech->frequency(QStringLiteral("nadšení")), czech->frequency(QStringLiteral("entusiasmus")));
    // A word derived from another counts as that one.
    EXPECT_EQ(czech->frequency(QStringLiteral("krutost")), czech->frequency(QStringLiteral("krutý")));
    EXPECT_GT(czech->frequency(QStringLiteral("krutost")), czech->frequency(QStringLiteral("ukrutnost")));
    // A phrase is as common as its rarest word; the reflexive pronoun does not count.
    EXPECT_EQ(czech->frequency(QStringLiteral("dívat se")), czech->frequency(QStringLiteral("dívat")));
    // The invented word has a count of zero, and as the rarest word it sets the count of the
    // phrase, however common "pes" is.
    EXPECT_EQ(czech->frequency(QStringLiteral("pes xqzt")), 0);
}

// Stands outside the fixture because it needs an empty cache folder of its own; the shared one may
// already hold the counts.
TEST(CzechWordsCache, CountsAreKeptInTheCacheAndReadBackTheSame) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    // The folder is empty at this point, so this object has to do the counting itself and leave
    // the result behind as a file.
    const content::CzechWords counted(cache.path());
    const QStringList kept = QDir(cache.path()).entryList({QStringLiteral("czech-counts-*.tsv")});
    // Exactly one file proves that the counts were written; without it the second object would
    // simply count again and the comparison would show nothing.
    ASSERT_EQ(kept.size(), 1);
    // Built on the same folder after the first object, so it finds the kept file.
    const content::CzechWords read(cache.path());
    // The list mixes a plain word, a phrase, a derived word and an invented one, so that each way
    // of reaching a count is compared.
    for (const char* word : {"bytost", "pes", "dívat se", "krutost", "xqzt"})
        EXPECT_EQ(read.frequency(QString::fromUtf8(word)), counted.frequency(QString::fromUtf8(word)))
            << word;
    // Two objects that both answered zero for every word would pass the comparison above; this
    // rules that out.
    EXPECT_GT(read.frequency(QStringLiteral("pes")), 0);
}

// The numbers are the program's own codes: 1 for the noun "dog", 5 for the verb "accompany" and 0
// for a word without any sense.
TEST_F(PackageSources, PartsOfSpeechComeFromTheMostFrequentSense) {
    EXPECT_EQ(wordNet->mostFrequentPart(QStringLiteral("dog")), 1);
    EXPECT_EQ(wordNet->mostFrequentPart(QStringLiteral("accompany")), 5);
    EXPECT_EQ(wordNet->mostFrequentPart(QStringLiteral("xqzt")), 0);
}

TEST_F(PackageSources, TheExplanationDescribesTheSenseThatTheFirstMeaningTranslates) {
    // word, part of speech, Czech meanings, the explanation
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"ice", 1, "led", "water frozen in the solid state"}, // the commonest sense
        {"ice cream", 1, "zmrzlina", "frozen dessert containing cream and sugar and flavoring"},
        {"bill", 1, "účet", "an itemized statement of money owed for goods shipped or services rendered"},
        {"eclipse", 5, "zatmění, zastínit", "one celestial body obscures another"}, // a noun's meaning
        {"eclipse", 5, "zastínit, zatmění", "be greater in significance than"},
        {"inviolate", 2, "neporušený, nedotknutelný", "must be kept sacred"}, // no sexual sense
        {"delight", 5, "potěšení, radost, potěšit",
         "a feeling of extreme pleasure or satisfaction"}, // a noun's
        {"bank", 1, "banka, břeh",                         // "merchant bank": "obchodní banka"
         "a financial institution that accepts deposits and channels the money into lending activities"},
        {"north", 1, "sever", "the cardinal compass point that is at 0 or 360 degrees"}, // not "North"
        {"bible", 1, "Bible", "the sacred writings of the Christian religions"},         // but "Bible"
        {"initial", 1, "počáteční, iniciála", "occurring at the beginning"},             // an adjective's
        {"binary", 1, "dvojkový, binární", // FreeDict gives "dvojkový" as an adjective only
         "of or pertaining to a number system have 2 as its base"},
        {"giggle", 1, "chichotat se, chichot", "laugh nervously"}, // a reflexive verb's
        {"weekly", 2, "týdenní", "of or occurring every seven days"}, // not the adverb FreeDict calls it
        {"gumbo", 1, "polévka gumbo", "a soup or stew thickened with okra pods"},        // "polévka": "soup"
        {"shock", 1, "šok", // "electric shock": "elektrický šok", but that sense is rare
         "the feeling of distress and disbelief that you have when something bad happens accidentally"},
        {"the", 4, "ten", ""}, // no sense in WordNet
        {"xqzt", 1, "nic", ""},
    };
    // Here too czech is the table's text and not the fixture's pointer.
    for (const auto& [english, part, czech, explanation] : cases) {
        // Only the word, its part of speech and its meanings differ between cases. The two rows
        // for "eclipse" share word and part and merely swap the meanings: "zatmění" first gives
        // the celestial body, "zastínit" first gives "be greater in significance than".
        const content::Word word{1, QString::fromUtf8(english), part, 1, 0, 0, QString::fromUtf8(czech)};
        // A word without a sense in WordNet must give an empty text, not an error; the last two
        // rows expect that.
        EXPECT_EQ(content::explanationOf(word, *wordNet, *dictionary), QString::fromUtf8(explanation))
            << english << " " << czech;
    }
}

TEST_F(PackageSources, NoVulgarSexualOrOffensiveSenseIsFit) {
    // Returns the definitions of the unfit senses in WordNet's order. The lambda needs no capture
    // because wordNet is a static member.
    const auto unfit = [](const QString& word, int part) {
        QStringList definitions;
        for (const content::WordNet::Sense& sense : wordNet->senses(word, part)) {
            if (sense.unfit)
                definitions << sense.definition;
        }
        return definitions;
    };
    // Comparing the whole list checks both directions: this sense is marked unfit, and no other
    // sense of the word is.
    EXPECT_EQ(unfit(QStringLiteral("inviolate"), 2), QStringList{"(of a woman) having the hymen unbroken"});
    EXPECT_EQ(unfit(QStringLiteral("dirt"), 1), QStringList{"obscene terms for feces"});
    // An ordinary word must keep all its senses.
    EXPECT_TRUE(unfit(QStringLiteral("bank"), 1).isEmpty());
}

TEST_F(PackageSources, RegisteredWordsAreCompletedFromThePackages) {
    // Each registered word takes a different path: "panther" is completed from the packages,
    // "xqzt" is found nowhere, "Cat" differs from an existing word only in case, "dog" is on the
    // blocklist and "steep" brings its own meanings.
    content::Sources sources;
    sources.words.push_back({1, QStringLiteral("cat"), 1, 1, 0, 0, QStringLiteral("kočka")});
    sources.extraWords = {{10001, QStringLiteral("panther"), {}},
                          {10002, QStringLiteral("xqzt"), {}},
                          {10003, QStringLiteral("Cat"), {}},
                          {10004, QStringLiteral("dog"), {}},
                          {10005, QStringLiteral("steep"), QStringLiteral("strmý, příkrý")}};
    // Has to be filled before the words are added, since that call decides the form of each new
    // word.
    sources.blocklist.insert(QStringLiteral("dog"));
    QStringList skipped;
    content::addExtraWords(sources, *wordNet, *dictionary, &skipped);
    // The list keeps the order of registration. The blocked word is not in it, because it is added
    // all the same.
    EXPECT_EQ(skipped, (QStringList{QStringLiteral("xqzt"), QStringLiteral("Cat")}));
    // The one word present from the start plus "panther", "dog" and "steep" make four.
    ASSERT_EQ(sources.words.size(), 4u);
    const content::Word* panther = sources.findWord(10001);
    ASSERT_TRUE(panther);
    EXPECT_EQ(panther->partOfSpeech, 1);
    // Only the beginning is compared, as further meanings may follow the first.
    EXPECT_TRUE(panther->czech.startsWith(QStringLiteral("panter")));
    // Level 4 is the lower bound for registered words, also for those with meanings written by
    // hand.
    EXPECT_GE(panther->level, 4);
    EXPECT_EQ(panther->forma, 0);
    // The blocked word is present but carries forma 5, where an ordinary word such as "panther"
    // has 0.
    EXPECT_EQ(sources.findWord(10004)->forma, 5);
    // Meanings reviewed by hand are taken as written; the rest still comes from the packages.
    const content::Word* steep = sources.findWord(10005);
    ASSERT_TRUE(steep);
    EXPECT_EQ(steep->czech, QStringLiteral("strmý, příkrý"));
    EXPECT_EQ(steep->partOfSpeech, 2);
    EXPECT_GE(steep->level, 4);
}

} // namespace
