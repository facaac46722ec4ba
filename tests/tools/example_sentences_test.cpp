// Whether a sentence holds its word: the word itself, a regular or irregular form, or a phrase whose first
// word is inflected.
#include "content_builder/example_sentences.h"

#include <gtest/gtest.h>

namespace {

TEST(ExampleSentences, FindTheWordInAnyOfItsForms) {
    // Only "went" comes with a list of irregular forms, so "am" for "be" and "lying" for "lie"
    // have to be recognised without one. The sentences that must fail show the limits: "good"
    // starts with "go" but is another word, and "looked at the sky for" holds both words of "look
    // for" but not next to each other.
    const struct {
        const char* sentence;
        const char* word;
        QStringList irregular;
        bool holds;
    } cases[] = {
        {"The dog barked all night.", "dog", {}, true},
        {"Two dogs barked.", "dog", {}, true},
        {"She hoped for rain.", "hope", {}, true},
        {"He is hoping.", "hope", {}, true},
        {"The cat is lying there.", "lie", {}, true},
        {"I am a student.", "be", {}, true},
        {"Babies cried.", "baby", {}, true},
        {"They stopped.", "stop", {}, true},
        {"We went home.", "go", {QStringLiteral("went"), QStringLiteral("gone")}, true},
        {"I'm looking for my glasses.", "look for", {}, true},
        {"A good idea.", "go", {}, false},
        {"I looked at the sky for hours.", "look for", {}, false},
        {"Cats sleep.", "dog", {}, false},
    };
    // The sentence is printed on failure, since all cases share this one expectation.
    for (const auto& c : cases)
        EXPECT_EQ(content::sentenceHoldsWord(QString::fromLatin1(c.sentence), QString::fromLatin1(c.word),
                                             c.irregular),
                  c.holds)
            << c.sentence;
}

} // namespace
