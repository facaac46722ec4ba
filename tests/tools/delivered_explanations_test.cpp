// The English explanations of the delivered words: the hand-written table of the senses they must describe,
// and no vulgar, sexual or offensive definition among them.
#include "content_builder/tsv_table.h"
#include "content_builder/wordnet.h"
#include "delivered_content_fixture.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <cstdio>

namespace {

// The delivered words by id: English text and explanation.
QHash<int, std::pair<QString, QString>> explainedWords(platform::db::Connection& db) {
    QHash<int, std::pair<QString, QString>> words;
    for (auto rows = db.query(QStringLiteral("SELECT idw, slovo, vysvetleni FROM slovnik WHERE user = 0"));
         !rows.eof(); rows.moveNext())
        words.insert(rows.field(0).toInt(), {rows.field(1).toString(), rows.field(2).toString()});
    return words;
}

// The builder's choice, with the words reviewed by hand where it changed or where the links do not decide
// it, reaches 97.4 % (223 of 229); the goal is 97 %.
constexpr double kRightShare = 0.97;

TEST_F(DeliveredContent, CheckedExplanationsDescribeTheSenseOfTheFirstMeaningAtLeastAsOftenAsReached) {
    const content::TsvTable table =
        content::TsvTable::read(QStringLiteral(TARVENIX_DATA_DIR "/explanation_check.tsv"));
    ASSERT_GE(table.rowCount(), 200);
    const auto words = explainedWords(db);
    QStringList wrong;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int id = table.number(r, QStringLiteral("word_id"));
        const QString english = table.text(r, QStringLiteral("word"));
        ASSERT_TRUE(words.contains(id)) << english.toStdString() << " is not delivered";
        ASSERT_EQ(words.value(id).first, english);
        const QString explanation = words.value(id).second;
        if (!table.text(r, QStringLiteral("senses")).split(QStringLiteral(" | ")).contains(explanation))
            wrong << QStringLiteral("%1 (%2): %3")
                         .arg(english, table.text(r, QStringLiteral("meaning")), explanation);
    }
    const double right = 1.0 - double(wrong.size()) / table.rowCount();
    std::printf("%d of %d checked explanations describe the sense of the first meaning (%.1f %%)\n",
                table.rowCount() - int(wrong.size()), table.rowCount(), right * 100);
    EXPECT_GE(right, kRightShare) << wrong.join(u'\n').toStdString();
}

TEST_F(DeliveredContent, NoExplanationIsAVulgarSexualOrOffensiveDefinition) {
    const content::WordNet wordNet;
    QStringList faults;
    int checked = 0;
    const auto words = explainedWords(db);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        if (it->second.isEmpty())
            continue;
        for (const int part : {1, 2, 5, 6}) {
            for (const content::WordNet::Sense& sense : wordNet.senses(it->first, part)) {
                checked += sense.unfit;
                if (sense.unfit && sense.definition == it->second)
                    faults << it->first + QStringLiteral(": ") + it->second;
            }
        }
    }
    std::printf("%d unfit senses of delivered words are not shipped\n", checked - int(faults.size()));
    EXPECT_GT(checked, 0) << "inviolate has one";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
