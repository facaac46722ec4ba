#include "support/delivery_state.h"

#include "platform/database/connection.h"
#include "platform/database/cursor.h"
#include "platform/database/transaction.h"
#include "support/fixture_database.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QStringList tablesWithUserColumn(platform::db::Connection& db) {
    QStringList all;
    for (auto r =
             db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !r.eof(); r.moveNext())
        all << r.field(0).toString();
    QStringList tables;
    for (const QString& table : all)
        for (auto c = db.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)); !c.eof();
             c.moveNext())
            if (c.field(1).toString() == QStringLiteral("user") &&
                c.field(2).toString().startsWith(QStringLiteral("INTEGER")))
                tables << table;
    return tables;
}

QStringList tableRows(platform::db::Connection& db, const QString& table, const QString& where) {
    QStringList rows;
    for (auto r = db.query(QStringLiteral("SELECT * FROM \"%1\" %2 ORDER BY rowid").arg(table, where));
         !r.eof(); r.moveNext()) {
        QStringList cells;
        for (int i = 0; i < r.fieldCount(); ++i)
            cells << (r.field(i).isNull() ? QStringLiteral("NULL") : r.field(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}

QString shippedRows(platform::db::Connection& db) {
    QString text;
    for (const QString& table : tablesWithUserColumn(db))
        if (table != QStringLiteral("user_set"))
            text +=
                table + u'\n' + tableRows(db, table, QStringLiteral("WHERE user = 0")).join(u'\n') + u'\n';
    return text;
}

QStringList deliveredRecords(const QString& table) {
    QFile file(QStringLiteral(TARVENIX_SOURCE_DIR "/data/game_records.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QStringList records;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        if (cells.value(0) == table)
            records << cells.mid(1).join(u'|');
    }
    return records;
}

QStringList storedRecords(platform::db::Connection& db, const QString& table) {
    const QString sql =
        table == QStringLiteral("rekordyKrabice")
            ? QStringLiteral("SELECT slovo, '', score, user FROM rekordyKrabice ORDER BY id")
            : QStringLiteral("SELECT slovoa, slovob, rekord, jmeno FROM rekordyPromeny ORDER BY id");
    QStringList records;
    for (auto r = db.query(sql); !r.eof(); r.moveNext())
        records << QStringList{r.field(0).toString(), r.field(1).toString(), r.field(2).toString(),
                               r.field(3).toString()}
                       .join(u'|');
    return records;
}

void addUsersChanges(platform::db::Connection& db) {
    using namespace fixture;
    platform::db::Transaction transaction(db);
    db.insertRow(
        QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
        {kPetrsDog, kPetr, QStringLiteral("dogged"), 1, QStringLiteral("dogd"), QStringLiteral("d")});
    db.insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                 {kGo, kJana, QStringLiteral("wented"), 1, QStringLiteral("w"), QStringLiteral("w")});
    db.insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"},
                 {kHorse, kJana, QStringLiteral("A horse."), QStringLiteral("Kůň.")});
    db.insertRow(QStringLiteral("poznamky"), {"idw", "user", "note", "ico"},
                 {kHorse, kJana, QStringLiteral("koník"), 2});
    db.insertRow(QStringLiteral("stitky_spojeni"), {"user"}, {kJana});
    db.insertRow(QStringLiteral("stitky_spojeni"), {"user"}, {0});
    for (const char* table : {"seting", "trasovani"})
        db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QString::fromLatin1(table)));
    db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                 {0, QStringLiteral("55"), QStringLiteral("1.12.2026")});
    db.insertRow(QStringLiteral("rekordyKrabice"), {"slovo", "score", "user"},
                 {QStringLiteral("ELEPHANT"), 40, QStringLiteral("Petr")});
    db.insertRow(QStringLiteral("rekordyPromeny"), {"slovoa", "slovob", "rekord", "jmeno"},
                 {QStringLiteral("CAT"), QStringLiteral("DOG"), 3, QStringLiteral("Jana")});
    transaction.commit();
}

void expectDeliveryState(platform::db::Connection& db, const QString& shippedBefore) {
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM user_set WHERE NOT (user = 0 AND promena IN "
                                       "('11', '55'))"))
                  .toInt(),
              0);
    for (const char* table : {"seting", "trasovani"})
        EXPECT_TRUE(tableRows(db, QString::fromLatin1(table)).isEmpty()) << table;
    for (const QString& table : tablesWithUserColumn(db))
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE user <> 0").arg(table)).toInt(),
                  0)
            << table.toStdString();
    EXPECT_EQ(shippedRows(db), shippedBefore);
    for (const char* table : {"rekordyPromeny", "rekordyKrabice"}) {
        const QString name = QString::fromLatin1(table);
        const QStringList delivered = deliveredRecords(name);
        EXPECT_EQ(delivered.size(), 10) << table;
        EXPECT_EQ(storedRecords(db, name), delivered) << table;
    }
}

} // namespace testsupport
