// Texts that would break a statement built by pasting: stored in every text column, found again by
// equality, prefix and contains search, and no other row touched.
#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "support/fixture_database.h"

#include <gtest/gtest.h>

namespace {
using platform::db::Connection;
using platform::db::Params;
using platform::db::Value;

struct Column {
    QString name;
    QString type;
    bool notNull;
    bool key;
};

// Reads the columns from the database itself, so a column added to the schema is tested without a
// change here. SQLite reports pk as 0 outside the key and as a position from 1 within it, so
// toBool() also marks the later columns of a joint key.
QList<Column> columnsOf(Connection& db, const QString& table) {
    QList<Column> columns;
    for (auto rows = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rows.eof();
         rows.moveNext())
        columns << Column{rows.field(u"name").toString(), rows.field(u"type").toString(),
                          rows.field(u"notnull").toBool(), rows.field(u"pk").toBool()};
    return columns;
}

// Every row of every table, as text: what must be the same before and after.
QString everything(Connection& db, const QStringList& tables) {
    // Rows are read in rowid order, because two results can be compared as text only if the order
    // is fixed.
    QString all;
    for (const QString& table : tables)
        for (auto rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)); !rows.eof();
             rows.moveNext())
            for (int i = 0; i < rows.fieldCount(); ++i)
                all += rows.field(i).toString() + u'|';
    return all;
}

TEST(HostileTexts, AreStoredFoundAndHarmlessInEveryTextColumn) {
    testsupport::FixtureDatabase fixture;
    Connection& db = fixture.db();
    QStringList tables;
    // The LIKE pattern leaves out SQLite's own tables, such as sqlite_sequence, whose counters may
    // keep a trace of inserted rows even after these are deleted.
    for (auto rows =
             db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                     "LIKE 'sqlite%' ORDER BY name"));
         !rows.eof(); rows.moveNext())
        tables << rows.field(0).toString();
    const QString before = everything(db, tables);
    const QStringList hostile{"'", "\"", "%",   "_",   "*",     "?",
                              "#", "[",  ";--", "KŮŇ", "Tom's", "a'); DROP TABLE slovnik; --"};
    int textColumns = 0;
    for (const QString& table : tables) {
        const QList<Column> columns = columnsOf(db, table);
        for (const Column& target : columns) {
            if (target.type != QStringLiteral("TEXT"))
                continue;
            ++textColumns;
            for (const QString& text : hostile) {
                QStringList names;
                Params values;
                for (const Column& c : columns) {
                    // A key column is left out of the insert, so its value comes from the database
                    // and cannot clash with a stored row.
                    if (c.key)
                        continue;
                    names << c.name;
                    // The tested column is checked first, so it gets the hostile text whether or
                    // not it may be null. The others get the least the schema accepts: an empty
                    // Value, "x" or 0. Names and values must stay in step, one value for each
                    // name.
                    if (c.name == target.name)
                        values.push_back(text);
                    else if (!c.notNull)
                        values.emplace_back();
                    else if (c.type == QStringLiteral("TEXT"))
                        values.emplace_back(QStringLiteral("x"));
                    else
                        values.emplace_back(0);
                }
                // Table and column names are pasted in because SQL has no placeholder for them;
                // they come from the schema, while the texts are always bound. The rowid condition
                // limits the count to the new row, so a stored row with the same text cannot make
                // it 2.
                const QString where =
                    QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ? AND ").arg(table);
                const int64_t id = db.insertRow(table, names, values);
                const QString label = (table + u'.' + target.name + u' ' + text);
                EXPECT_EQ(db.scalar(where + target.name + QStringLiteral(" = ?"), {id, text}).toInt(), 1)
                    << label.toStdString();
                EXPECT_EQ(db.scalar(where + QStringLiteral("tx_starts(%1, ?)").arg(target.name), {id, text})
                              .toInt(),
                          1)
                    << label.toStdString();
                // Searches for the second half of the text: "Tom's" has 5 characters, so mid(2)
                // gives "m's", while a single character is searched whole, as mid(0).
                EXPECT_EQ(db.scalar(where + QStringLiteral("tx_contains(%1, ?)").arg(target.name),
                                    {id, text.mid(text.size() / 2)})
                              .toInt(),
                          1)
                    << label.toStdString();
                // A prefix can also be found as a half-open range, from the text itself up to
                // czechPrefixEnd(text). That treats each character literally, so texts with
                // wildcards are left out.
                if (!platform::db::hasWildcards(text)) {
                    EXPECT_EQ(db.scalar(where + QStringLiteral("%1 >= ? AND %1 < ?").arg(target.name),
                                        {id, text, platform::db::czechPrefixEnd(text)})
                                  .toInt(),
                              1)
                        << label.toStdString();
                }
                EXPECT_EQ(
                    db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(target.name, table),
                              {id}),
                    Value(text));
                // Deleted before the next text, so that the final comparison with the first
                // snapshot can hold.
                db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {id});
            }
        }
    }
    // With no tables or no TEXT columns found, the loops would check nothing and the test would
    // still pass.
    EXPECT_GE(textColumns, 28); // the loop really went over the schema
    EXPECT_EQ(everything(db, tables), before);
}

} // namespace
