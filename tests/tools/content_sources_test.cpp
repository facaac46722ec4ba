// Reading the content sources: faults name their file and line, ids must exist, and the optional files
// may be missing.
#include "content_builder/content_sources.h"
#include "content_builder/tsv_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small data folder: two words, one form, one lesson, one sentence.
class ContentSources : public ::testing::Test {
protected:
    // Writes only the files that must exist; the optional ones stay out, so each test adds those
    // it needs. A test may call this again to put these six back to their sound contents.
    void SetUp() override {
        write("words_core.tsv", "id\tword\tpos\tlevel\tforma\tvariety\tcesky\n"
                                "1\tgo\t5\t1\t0\t0\tjít\n"
                                "3\tdog\t1\t1\t0\t0\tpes\n");
        write("irregular_verbs.tsv", "word_id\tword\ttyp\tform\n1\tgo\t1\twent\n");
        // A header with no rows is a valid table: it adds no forms, so "went" remains the only
        // one.
        write("irregular_plurals.tsv", "word_id\tword\ttyp\tform\n");
        write("lessons.tsv", "id\ttitle\tdescription\n7\tZvířata\tPopis\n");
        // Word 3 stands before word 1 on purpose, so that a reader sorting by id would be noticed.
        write("lesson_words.tsv", "lesson_id\tword_id\tword\n7\t3\tdog\n7\t1\tgo\n");
        // The closing tab keeps the empty translation as a cell; without it the row would be one
        // cell short of its header.
        write("sentences.tsv", "word_id\tword\tsentence\ttranslation\n3\tdog\tThe dog barks.\t\n");
    }

    // Opening with WriteOnly empties an existing file, so a second write replaces the whole table.
    // The file closes as the function returns, before anything reads it.
    void write(const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The message of the fault that reading the folder throws; empty when it reads.
    QString fault() {
        // Only ContentError becomes a message; another exception leaves here and fails the test.
        try {
            content::loadSources(dir.path());
        } catch (const content::ContentError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QTemporaryDir dir;
};

TEST_F(ContentSources, ReadsEveryFile) {
    const content::Sources sources = content::loadSources(dir.path());
    ASSERT_EQ(sources.words.size(), 2u);
    EXPECT_EQ(sources.findWord(3)->czech, QStringLiteral("pes"));
    // Id 2 lies in the gap between the words 1 and 3: an unknown id gives a null pointer.
    EXPECT_EQ(sources.findWord(2), nullptr);
    ASSERT_EQ(sources.forms.size(), 1u);
    EXPECT_EQ(sources.forms[0].text, QStringLiteral("went"));
    ASSERT_EQ(sources.lessons.size(), 1u);
    EXPECT_EQ(sources.lessons[0].wordIds, (std::vector<int>{3, 1}));
    EXPECT_EQ(sources.sentences.at(0).czech, QString());
    EXPECT_TRUE(sources.blocklist.isEmpty());
    EXPECT_TRUE(sources.pronunciationOverrides.isEmpty());
}

TEST_F(ContentSources, ReadsTheOptionalFilesWhenPresent) {
    write("blocklist.tsv", "word\treason\nDamn\tvulgar\n");
    write("pronunciation_overrides.tsv",
          "word\ttyp\ttranscription\tspoken\ndog\t0\tdog\t\nwent\t1\t\twent away\n");
    write("extra_words.tsv", "id\tword\n10001\tcanine\n");
    // A registered word's explanation may be reviewed by hand as well as a hand-reviewed word's.
    write("explanation_senses.tsv", "word_id\tword\tsense\n3\tdog\t\n10001\tcanine\tof a dog\n");
    const content::Sources sources = content::loadSources(dir.path());
    // The file says "Damn", yet the word is found in lower case.
    EXPECT_TRUE(sources.blocklist.contains(QStringLiteral("damn")));
    EXPECT_EQ(sources.pronunciationOverrides.value({QStringLiteral("dog"), 0}).transcription,
              QStringLiteral("dog"));
    EXPECT_EQ(sources.spokenText(QStringLiteral("dog"), 0), QStringLiteral("dog"));
    EXPECT_EQ(sources.spokenText(QStringLiteral("went"), 1), QStringLiteral("went away"));
    // An override belongs to a word and its typ together: "went" has a row for typ 1 but none for
    // typ 2, so the text comes back unchanged.
    EXPECT_EQ(sources.spokenText(QStringLiteral("went"), 2), QStringLiteral("went"));
    ASSERT_EQ(sources.extraWords.size(), 1u);
    EXPECT_EQ(sources.extraWords[0].english, QStringLiteral("canine"));
    EXPECT_EQ(sources.reviewedSenses.value(10001), QStringLiteral("of a dog"));
    // The sense of word 3 is empty, and value() would give the same for a missing key; only
    // contains() shows that the row was kept.
    EXPECT_TRUE(sources.reviewedSenses.contains(3));
}

TEST_F(ContentSources, FaultsNameTheirFileAndLine) {
    // Lines count from the header as 1, so a fault in the first row is ":2" and a repeated row
    // after it ":3". A words_core.tsv case also takes away the words that the other tables refer
    // to, so its own fault must be reported before theirs.
    const struct {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"lesson_words.tsv", "lesson_id\tword_id\tword\n7\t3\tdog\n7\t2\tcat\n", "lesson_words.tsv:3"},
        {"lesson_words.tsv", "lesson_id\tword_id\tword\n7\t3\tdog\n7\t3\tdog\n", "lesson_words.tsv:3"},
        {"lesson_words.tsv", "lesson_id\tword_id\tword\n8\t3\tdog\n", "lesson_words.tsv:2"},
        {"words_core.tsv", "id\tword\tpos\tlevel\tforma\tvariety\tcesky\n40000\tx\t1\t1\t0\t0\tx\n",
         "words_core.tsv:2"},
        {"words_core.tsv", "id\tword\tpos\tlevel\tforma\tvariety\tcesky\n1\tgo\t5\t1\t0\t0\n",
         "words_core.tsv:2"},
        {"words_core.tsv", "id\tword\tpos\tlevel\tforma\tvariety\tcesky\n1\tgo\tverb\t1\t0\t0\tjít\n",
         "words_core.tsv:2"},
        {"irregular_verbs.tsv", "word_id\tword\ttyp\tform\n9\tbe\t1\twas\n", "irregular_verbs.tsv:2"},
        {"sentences.tsv", "word_id\tword\tsentence\ttranslation\n3\tdog\t\tpes\n", "sentences.tsv:2"},
        {"extra_words.tsv", "id\tword\n3\tcanine\n", "extra_words.tsv:2"},
        {"pronunciation_overrides.tsv", "word\ttyp\ttranscription\tspoken\ngo\t7\tg.u\t\n",
         "pronunciation_overrides.tsv:2"},
        {"explanation_senses.tsv", "word_id\tword\tsense\n3\tcat\t\n", "explanation_senses.tsv:2"},
        {"explanation_senses.tsv", "word_id\tword\tsense\n10002\tcanine\t\n", "explanation_senses.tsv:2"},
        {"explanation_senses.tsv", "word_id\tword\tsense\n3\tdog\t\n3\tdog\t\n", "explanation_senses.tsv:3"},
    };
    for (const auto& c : cases) {
        // Undoes the table that the previous case replaced, so each case has one changed file.
        SetUp();
        write(c.file, c.text);
        // An empty message, from a folder that read without a fault, fails here too.
        EXPECT_TRUE(fault().contains(QString::fromLatin1(c.expected))) << fault().toStdString();
        // SetUp never rewrites the optional files: a faulty extra_words.tsv left behind could fail
        // the cases after it.
        QFile::remove(dir.filePath(QString::fromLatin1(c.file)));
    }
}

} // namespace
