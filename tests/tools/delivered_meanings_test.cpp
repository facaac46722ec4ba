// The first Czech meanings of the delivered words beyond the hand-reviewed core: the hand-written table of
// accepted first meanings, the meanings reviewed by hand, and no English word passed off as its own meaning.
#include "content_builder/tsv_table.h"
#include "delivered_content_fixture.h"

#include <QHash>
#include <QStringList>
#include <cstdio>

namespace {

// The space belongs to the separator, so "a,b" counts as one meaning while "a, b" counts as two.
// It splits both the delivered texts and the accepted column, which must therefore be written the
// same way.
const QString kSeparator = QStringLiteral(", ");

// The delivered meanings of the words of levels 4 to 6, by id, with their English text.
QHash<int, std::pair<QString, QString>> upperLevelWords(platform::db::Connection& db) {
    // Pairs hold the English word first and the full Czech text second; the tests below rely on
    // that order.
    QHash<int, std::pair<QString, QString>> words;
    // BETWEEN includes both ends, so levels 4, 5 and 6 are read, and user = 0 leaves out the rows
    // that belong to another user number.
    for (auto rows = db.query(QStringLiteral("SELECT idw, slovo, popis FROM slovnik WHERE user = 0 AND "
                                             "uroven BETWEEN 4 AND 6"));
         !rows.eof(); rows.moveNext())
        words.insert(rows.field(0).toInt(), {rows.field(1).toString(), rows.field(2).toString()});
    return words;
}

TEST_F(DeliveredContent, AtLeastNineteenInTwentyCheckedWordsHaveAnAcceptedFirstMeaning) {
    const content::TsvTable table =
        content::TsvTable::read(QStringLiteral(TARVENIX_DATA_DIR "/meaning_check.tsv"));
    // An assertion, not an expectation: it stops the test before the share is divided by a row
    // count of zero, and a small table would say little about the delivery.
    ASSERT_GE(table.rowCount(), 200);
    const auto words = upperLevelWords(db);
    QStringList wrong;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = table.number(r, QStringLiteral("word_id"));
        const QString english = table.text(r, QStringLiteral("word"));
        // Checked before the lookups below, because value() returns a pair of empty strings for an
        // id that the hash lacks.
        ASSERT_TRUE(words.contains(id)) << english.toStdString() << " is not delivered at levels 4 to 6";
        ASSERT_EQ(words.value(id).first, english);
        // Takes the text before the first separator, or the whole text if there is none: "pes,
        // psisko" gives "pes".
        const QString first = words.value(id).second.section(kSeparator, 0, 0);
        // The accepted column is split first so that whole entries are compared, with case; a
        // plain substring search would also accept a fragment of a longer meaning.
        if (!table.text(r, QStringLiteral("accepted")).split(kSeparator).contains(first))
            wrong << QStringLiteral("%1: %2").arg(english, first);
    }
    // With 200 rows, 10 wrong ones give 0.95 and still pass, while 11 give 0.945 and fail.
    const double right = 1.0 - double(wrong.size()) / table.rowCount();
    std::printf("%d of %d checked words have an accepted first meaning (%.1f %%)\n",
                table.rowCount() - int(wrong.size()), table.rowCount(), right * 100);
    if (!wrong.isEmpty())
        std::printf("still wrong: %s\n", qPrintable(wrong.join(QStringLiteral("; "))));
    EXPECT_GE(right, 0.95) << wrong.join(u'\n').toStdString();
}

TEST_F(DeliveredContent, NoUpperLevelWordGivesItsEnglishSpellingFirstWhenCzechHasAnotherWord) {
    QStringList faults;
    const auto words = upperLevelWords(db);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const QStringList meanings = it->second.split(kSeparator);
        // A single meaning equal to the English word is let through, since a loanword may be all
        // that Czech has. Only with a second meaning beside it is the English spelling in first
        // place a fault.
        if (meanings.size() > 1 && meanings.first().compare(it->first, Qt::CaseInsensitive) == 0)
            faults << it->first + QStringLiteral(": ") + it->second;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(DeliveredContent, MeaningsReviewedByHandAreDeliveredAsWritten) {
    const content::TsvTable table =
        content::TsvTable::read(QStringLiteral(TARVENIX_DATA_DIR "/reviewed_meanings.tsv"));
    const auto words = upperLevelWords(db);
    QStringList faults;
    for (int r = 0; r < table.rowCount(); ++r) {
        // An id missing from levels 4 to 6 yields two empty strings, which differ from the table's
        // texts, so the row is reported as a fault instead of ending the loop.
        const auto word = words.value(table.number(r, QStringLiteral("word_id")));
        if (word.first != table.text(r, QStringLiteral("word")) ||
            word.second != table.text(r, QStringLiteral("cesky")))
            faults << table.where(r) + QStringLiteral(": ") + word.first + QStringLiteral(" ") + word.second;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
