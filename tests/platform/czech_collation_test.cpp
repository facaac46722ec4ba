// The Czech order of texts, prefix ranges served by an index, the wildcard search functions and the
// random sort keys.
#include "platform/database/czech_collation.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/fixture_database.h"

#include <gtest/gtest.h>

namespace {
using namespace platform::db;
using namespace testsupport::fixture;

// Checks the Czech text rules both by calling the C++ functions directly and through SQL on a
// fixture connection, where columns of slovnik and functions such as tx_starts apply them. The
// range tests set the two ways against each other: a query on computed bounds must find the same
// rows as a function that looks at each text. Each database test builds its own fixture, so
// inserted words do not reach the next test. Comparison results are reduced to -1, 0 or 1 first,
// so the tests depend on their sign and not on their size.
int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(CzechCollation, ComparesCaseInsensitiveAndAccentSensitive) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int expected;
    };
    // The digraph "ch" sorts as one letter after h, so "hrad" comes before "chata" and "pecka"
    // before "pech". In "čh" the first letter is č, which sorts before "ch". Accented letters are
    // letters of their own, e < é < ě < f, while case makes no difference at all.
    for (const Case c :
         {Case{u"kůň", u"KŮŇ", 0}, {u"Dog", u"dog", 0},     {u"c", u"č", -1},        {u"č", u"d", -1},
          {u"čaj", u"cukr", 1},    {u"čaj", u"dům", -1},    {u"e", u"é", -1},        {u"é", u"ě", -1},
          {u"ě", u"f", -1},        {u"cizí", u"chata", -1}, {u"hrad", u"chata", -1}, {u"hřích", u"chata", -1},
          {u"chata", u"info", -1}, {u"Chata", u"CHATA", 0}, {u"cHata", u"chata", 0}, {u"pecka", u"pech", -1},
          {u"pech", u"pecha", -1}, {u"čh", u"ch", -1},      {u"c", u"ch", -1},       {u"z", u"ž", -1},
          {u"Ž", u"ž", 0},         {u"a", u"ab", -1},       {u"", u"a", -1},         {u"Tom's", u"tom's", 0},
          {u"ř", u"s", -1},        {u"r", u"ř", -1}})
        EXPECT_EQ(sign(czechCompare(QStringView(c.a), QStringView(c.b))), c.expected)
            << QString::fromUtf16(c.a).toStdString() << " vs " << QString::fromUtf16(c.b).toStdString();
}

TEST(CzechCollation, OrdersColumnsAndMatchesEqualityWithoutCollateInTheStatement) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    QStringList order;
    for (auto rows = db.query(QStringLiteral("SELECT popis FROM slovnik WHERE user = 0 ORDER BY popis"));
         !rows.eof(); rows.moveNext())
        order << rows.field(0).toString();
    // The statement names no collation, so the order comes from the column itself. In byte order
    // "čaj" would stand last, after "pes".
    EXPECT_EQ(order, (QStringList{"cukr", "čaj", "dům", "jít", "kočka", "kůň", "pes"}));
    // This count has no user filter, so it finds 2 although the list above, limited to user 0,
    // holds "kůň" once.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE popis = ?"), {u"KŮŇ"}).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE slovo IN (?)"), {u"DOG"}).toInt(),
              2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE popis = ?"), {u"kun"}).toInt(), 0);
    // DISTINCT goes through the same collation, so spellings that differ only in case count as one
    // word.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT slovo) FROM slovnik")).toInt(), 7);
}

TEST(CzechCollation, APrefixIsOneRangeThatTheIndexServes) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    int idw = 2000;
    // The words sit close to the edges of the range. "kn" and "kp" lie outside it, and so do "kód"
    // and "kô": their second letter is not o, though they sort after the "ko" words and before
    // "kp".
    for (const char16_t* w : {u"koala", u"Kocour", u"kočka", u"kód", u"kobra", u"kp", u"kn", u"kô", u"ko"})
        db.insertRow(QStringLiteral("slovnik"),
                     {"idw", "user", "slovo", "obrazek", "zvuk", "forma", "anglictina"},
                     {idw++, 9, w, u"<none>", u"<none>", 0, 0});
    // The lower bound is inclusive, so "ko" itself is found; the upper bound is exclusive and has
    // to fall before the first word in "kó".
    const QString byRange =
        QStringLiteral("SELECT slovo FROM slovnik WHERE slovo >= ? AND slovo < ? ORDER BY slovo");
    QStringList found;
    for (auto rows = db.query(byRange, {u"ko", czechPrefixEnd(QStringLiteral("ko"))}); !rows.eof();
         rows.moveNext())
        found << rows.field(0).toString();
    EXPECT_EQ(found, (QStringList{"ko", "koala", "kobra", "Kocour", "kočka"}));
    const QString plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + byRange,
                                  {u"ko", czechPrefixEnd(QStringLiteral("ko"))})
                             .field(u"detail")
                             .toString();
    // SQLite says COVERING when the index alone holds every column the query needs. Either wording
    // proves that the named index is used.
    EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX slovnik_slovo")) ||
                plan.contains(QStringLiteral("USING COVERING INDEX slovnik_slovo")))
        << plan.toStdString();
    // Both bounds must take part in the index search; with only one, the rest of the index would
    // be read and filtered.
    EXPECT_TRUE(plan.contains(QStringLiteral("slovo>? AND slovo<?"))) << plan.toStdString();
    // The upper-case prefix must give the same five rows, as tx_starts ignores case too.
    EXPECT_EQ(
        found.size(),
        db.scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE tx_starts(slovo, ?)"), {u"KO"}).toInt());
}

TEST(CzechCollation, APrefixEndingInCIsTwoRangesThatTogetherHoldEveryTextBeginningWithIt) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    int idw = 2000;
    // One range cannot serve the prefix "c": "cizí" and "cvik" sort before "hrad", but "chata" and
    // "Chrám" after it, so a single span would take in "hrad" as well.
    for (const char16_t* w : {u"cizí", u"chata", u"Chrám", u"hrad", u"ić", u"bič", u"cvik", u"pecka", u"pech",
                              u"pěchota", u"c", u"ch", u"Pecen"})
        db.insertRow(QStringLiteral("slovnik"),
                     {"idw", "user", "slovo", "obrazek", "zvuk", "forma", "anglictina"},
                     {idw++, 9, w, u"<none>", u"<none>", 0, 0});
    // "c", "C" and "pec" end in c and need the split. "h" must not pick up the "ch" words that
    // follow it, and "pe" must leave out "pěchota".
    for (const char16_t* prefix : {u"c", u"C", u"ch", u"pec", u"h", u"pe", u"i"}) {
        platform::db::Params values;
        QStringList conditions;
        for (const CzechRange& r : czechPrefixRanges(QString::fromUtf16(prefix))) {
            // The two bounds are pushed in the order of the placeholders in the condition added
            // with them, so values and conditions stay in step.
            values.push_back(r.from);
            values.push_back(r.to);
            conditions << QStringLiteral("(slovo >= ? AND slovo < ?)");
        }
        QStringList byRanges;
        for (auto rows = db.query(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 9 AND (") +
                                      conditions.join(QStringLiteral(" OR ")) + QStringLiteral(")"),
                                  values);
             !rows.eof(); rows.moveNext())
            byRanges << rows.field(0).toString();
        QStringList byText;
        for (auto rows =
                 db.query(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 9 AND tx_starts(slovo, ?)"),
                          {prefix});
             !rows.eof(); rows.moveNext())
            byText << rows.field(0).toString();
        // Neither query has an ORDER BY, so both lists are sorted the same plain way; only the set
        // of words matters here.
        byRanges.sort();
        byText.sort();
        EXPECT_EQ(byRanges, byText) << QString::fromUtf16(prefix).toStdString();
        // Two empty lists would also be equal, so each prefix must match at least one word.
        EXPECT_FALSE(byText.isEmpty()) << QString::fromUtf16(prefix).toStdString();
    }
    QStringList order;
    for (auto rows = db.query(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 9 ORDER BY slovo"));
         !rows.eof(); rows.moveNext())
        order << rows.field(0).toString();
    // Shows the gap that the ranges have to skip: "hrad" stands between "cvik" and "ch".
    EXPECT_EQ(order, (QStringList{"bič", "c", "cizí", "cvik", "hrad", "ch", "chata", "Chrám", "ić", "Pecen",
                                  "pecka", "pech", "pěchota"}));
}

TEST(CzechCollation, WildcardSearchKeepsStarAndQuestionMarkAndNothingElse) {
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        bool matches;
    };
    // A star stands for any run of characters, even none, and a question mark for exactly one; %,
    // _, # and brackets match only themselves. Unlike in sorting, "ch" counts as two characters
    // here, so "c?ata" matches "chata" and "?ata" does not. In the last case, a matcher that
    // retries every star at every position would need a fast-growing number of steps before it
    // could say no.
    for (const Case c : {Case{u"Kůň", u"kůň", true}, {u"kůň", u"kun", false},
                         {u"dog", u"d*", true},      {u"dog", u"*o*", true},
                         {u"dog", u"d?g", true},     {u"dg", u"d?g", false},
                         {u"50%", u"50%", true},     {u"5000", u"50%", false},
                         {u"a_b", u"a_b", true},     {u"axb", u"a_b", false},
                         {u"#1", u"#1", true},       {u"11", u"#1", false},
                         {u"[a]", u"[a]", true},     {u"a", u"[a]", false},
                         {u"x;--", u"*;--", true},   {u"Tom's", u"tom'?", true},
                         {u"chata", u"c*", true},    {u"chata", u"c?ata", true},
                         {u"chata", u"?ata", false}, {u"", u"*", true},
                         {u"", u"?", false},         {u"aaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*c", false}})
        EXPECT_EQ(
            czechLike(QString::fromUtf16(c.text).toStdString(), QString::fromUtf16(c.pattern).toStdString()),
            c.matches)
            << QString::fromUtf16(c.text).toStdString() << " ~ "
            << QString::fromUtf16(c.pattern).toStdString();
    EXPECT_TRUE(hasWildcards(u"ab*"));
    EXPECT_FALSE(hasWildcards(u"a%b_[#]"));
}

TEST(CzechCollation, SearchFunctionsInStatements) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    // The function name is put into the statement as text because SQL cannot bind a name; the
    // searched text is bound as a parameter.
    auto count = [&](const char* function, const char16_t* text) {
        return db
            .scalar(QStringLiteral("SELECT count(*) FROM slovnik WHERE user = 0 AND %1(popis, ?)")
                        .arg(QLatin1String(function)),
                    {text})
            .toInt();
    };
    EXPECT_EQ(count("tx_starts", u"K"), 2);
    EXPECT_EQ(count("tx_contains", u"Ů"), 2); // kůň, dům
    // The percent sign is searched for literally; as a wildcard it would match every row.
    EXPECT_EQ(count("tx_contains", u"%"), 0);
    EXPECT_EQ(count("tx_like", u"?es"), 1);
    // NULL in gives NULL out, so in a WHERE such a row drops out under both the condition and its
    // negation.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT tx_starts(NULL, 'a')")).isNull());
}

TEST(CzechCollation, RandomSortKeyRepeatsForTheSameSeed) {
    testsupport::FixtureDatabase fixture;
    auto& db = fixture.db();
    auto order = [&](int seed) {
        QList<int> ids;
        for (auto rows = db.query(
                 QStringLiteral("SELECT idw FROM slovnik WHERE user = 0 ORDER BY tx_sortkey(?, idw)"),
                 {seed});
             !rows.eof(); rows.moveNext())
            ids << rows.field(0).toInt();
        return ids;
    };
    EXPECT_EQ(order(17), order(17));
    int differing = 0;
    // Adds 1 for each of five seed pairs, such as 1 and 101, whose orders differ. One equal pair
    // is allowed, since two seeds may happen to sort the seven rows alike.
    for (int seed = 1; seed <= 5; ++seed)
        differing += order(seed) != order(seed + 100);
    EXPECT_GE(differing, 4);
}

TEST(CzechCollation, RndTakesTheProgramsRandomSource) {
    testsupport::FixtureDatabase fixture;
    // The numbers are handed out in this order: the first row gets 0.75 and the second 0.25, so
    // the second row, 'x', sorts first.
    platform::FixedRandom random({0.75, 0.25});
    // The random source is the second slot of the services. It is declared before them so that it
    // outlives the object pointing to it.
    platform::ScopedServices services({nullptr, &random, nullptr, nullptr});
    QList<int> ids;
    for (auto rows = fixture.db().query(QStringLiteral(
             "SELECT * FROM (SELECT slovo FROM rekordyKrabice UNION ALL SELECT 'x') ORDER BY rnd(1)"));
         !rows.eof(); rows.moveNext())
        ids << (rows.field(0).toString() == QStringLiteral("x"));
    // 1 marks the 'x' row. Two entries also mean that rekordyKrabice contributed exactly one row.
    EXPECT_EQ(ids, (QList<int>{1, 0}));
}

} // namespace
