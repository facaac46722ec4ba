// The rows of the shipped tables. Shipped rows belong to user 0; text columns get the empty text rather
// than Null, because parts of the program read them without a Null test.
#include "content_builder/database_writer.h"

#include "core/database_schema.h"
#include "core/slova_popisu.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"

#include <QSet>
#include <cmath>

namespace content {
namespace {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Transaction;
using platform::db::Value;

// Stands in the picture and sound columns of a word that has no such file; the two "obsahuje"
// columns are then false.
const QString kNone = QStringLiteral("<none>");

void writeWords(Connection& db, const DeliveredContent& c) {
    // The word row says whether the word has irregular forms, so their ids are gathered before any
    // word is written.
    QSet<int> irregular;
    for (const Form& f : c.sources.forms)
        irregular.insert(f.wordId);
    Transaction transaction(db);
    // Seventeen columns take fifteen bound values, since idw_puvodni and user are a literal 0. The
    // values given to execute() must keep this order.
    const QString sql = QStringLiteral(
        "INSERT INTO slovnik (idw, idw_puvodni, user, slovo, popis, vysvetleni, vyslovnost, obrazek, zvuk, "
        "obsahujeobrazek, obsahujezvuk, uroven, ureven_norm, druh, nepravidelne, forma, anglictina) "
        "VALUES (?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Word& w : c.sources.words) {
        const QString sound = c.media.wordSound.value(w.id);
        const QString picture = c.pictures.value(w.id);
        // The level goes in twice, as it is and as a weight that doubles with each step: levels 1,
        // 2, 3 and 4 give 1, 2, 4 and 8.
        db.execute(sql, {w.id, w.english, w.czech, c.explanations.value(w.id),
                         c.transcriptions.value({w.english, 0}), picture.isEmpty() ? kNone : picture,
                         sound.isEmpty() ? kNone : sound, Value::boolean(!picture.isEmpty()),
                         Value::boolean(!sound.isEmpty()), w.level, std::pow(2.0, w.level - 1),
                         w.partOfSpeech, Value::boolean(irregular.contains(w.id)), w.forma, w.variety});
    }
    // Called after the loop, so it meets the full set of words, and before the commit, so it
    // belongs to the same transaction as the rows.
    core::obnovSlovaPopisu(db);
    transaction.commit();
}

void writeForms(Connection& db, const DeliveredContent& c) {
    Transaction transaction(db);
    const QString sql = QStringLiteral(
        "INSERT INTO ntvary (idw, user, tvar, typ, vyslovnost, zvuk, popis) VALUES (?, 0, ?, ?, ?, ?, ?)");
    // Text and typ together are the key of both lookups: the past tense "read" is spelled like its
    // base word, which has typ 0, yet can have its own transcription and sound.
    for (const Form& f : c.sources.forms)
        db.execute(sql, {f.wordId, f.text, f.typ, c.transcriptions.value({f.text, f.typ}),
                         c.media.formSound.value({f.text, f.typ}), QString()});
    transaction.commit();
}

void writeSentences(Connection& db, const DeliveredContent& c) {
    Transaction transaction(db);
    const QString sql = QStringLiteral("INSERT INTO vety (idw, user, veta, preklad) VALUES (?, 0, ?, ?)");
    for (const Sentence& s : c.sources.sentences)
        db.execute(sql, {s.wordId, s.english, s.czech});
    transaction.commit();
}

void writeLessons(Connection& db, const DeliveredContent& c) {
    {
        // The inner block ends this transaction object before the one for the word links begins on
        // the same connection.
        Transaction transaction(db);
        const QString sql =
            QStringLiteral("INSERT INTO clanky (link, link_puvodni, user, titulek, uvod, keywords, "
                           "odstraneno) VALUES (?, ?, 0, ?, ?, ?, ?)");
        // A shipped lesson is its own original, so link and link_puvodni get the same id.
        for (const Lesson& l : c.sources.lessons)
            db.execute(sql, {l.id, l.id, l.title, l.description, QString(), Value::boolean(false)});
        transaction.commit();
    }
    Transaction transaction(db);
    const QString sql =
        QStringLiteral("INSERT INTO slovnik_spojeni (idc, idw, user, odebrat) VALUES (?, ?, 0, ?)");
    // No column holds a position, so the order of a lesson's words is passed on only by the order
    // of these inserts.
    for (const Lesson& l : c.sources.lessons) {
        for (const int wordId : l.wordIds)
            db.execute(sql, {l.id, wordId, Value::boolean(false)});
    }
    transaction.commit();
}

void writeEnglishWords(Connection& db, const DeliveredContent& c) {
    Transaction transaction(db);
    const QString sql = QStringLiteral("INSERT INTO anglSLova (slovo) VALUES (?)");
    for (const QString& word : c.englishWords)
        db.execute(sql, {word});
    transaction.commit();
}

void writeTestTypes(Connection& db, const DeliveredContent& c) {
    Transaction transaction(db);
    for (const TestType& t : c.sources.testTypes) {
        QStringList columns{QStringLiteral("idz_puvodni"), QStringLiteral("user"), QStringLiteral("nazev"),
                            QStringLiteral("popis")};
        // The values start with the four that match the fixed columns; the loop then adds to both
        // lists in step, so that each value stays under its column.
        Params params{0, 0, t.name, t.description};
        // The file holds a Boolean as -1 or 0 already, as the table stores it.
        for (const auto& [column, value] : t.settings) {
            columns << column;
            params.push_back(value);
        }
        // Column names cannot be bound, so they are put into the SQL text; they come from the
        // fixed list that readTestTypes() goes through, while the values are bound. Two settings
        // would make six columns and six question marks.
        db.execute(QStringLiteral("INSERT INTO zkouseni (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")),
                            QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                   params);
    }
    transaction.commit();
}

void writeGameRecords(Connection& db, const DeliveredContent& c) {
    Transaction transaction(db);
    for (const GameRecord& r : c.sources.gameRecords) {
        // The else branch takes every other table name; this holds because readGameRecords() lets
        // only two names through. The holder goes to jmeno in one table and to user in the other.
        if (r.table == QStringLiteral("rekordyPromeny"))
            db.execute(QStringLiteral("INSERT INTO rekordyPromeny (slovoa, slovob, rekord, jmeno) VALUES "
                                      "(?, ?, ?, ?)"),
                       {r.word, r.target, r.record, r.holder});
        else
            db.execute(QStringLiteral("INSERT INTO rekordyKrabice (slovo, score, user) VALUES (?, ?, ?)"),
                       {r.word, r.record, r.holder});
    }
    transaction.commit();
}

} // namespace

// Words go first, as forms, sentences and lesson links name them by idw. ANALYZE comes last
// because its statistics describe the rows present when it runs. The hangman groups and picture
// lessons of the sources are not written here.
void writeDatabase(const QString& path, const DeliveredContent& content) {
    Connection db;
    core::createDatabase(db, path);
    writeWords(db, content);
    writeForms(db, content);
    writeSentences(db, content);
    writeLessons(db, content);
    writeEnglishWords(db, content);
    writeTestTypes(db, content);
    writeGameRecords(db, content);
    db.executeScript(QStringLiteral("ANALYZE;"));
    db.close();
}

} // namespace content
