#include "core/database_schema.h"

#include "platform/database/connection.h"
#include "platform/database/czech_collation.h"
#include "platform/database/transaction.h"

#include <QStringList>
#include <initializer_list>

namespace core {
namespace {

// How a column is stored. Numbers refuse text; Booleans hold -1 or 0; texts that the program compares,
// groups or sorts carry the Czech order, so "=", IN, GROUP BY and ORDER BY need no COLLATE of their own.
enum class Kind { Counter, Key, Int, Real, Bool, Text, TextCz };
enum Flags { None = 0, NotNull = 1, DefaultZero = 2 };

struct Column {
    const char* name;
    Kind kind;
    int flags = None;
};

QString columnSql(const Column& c) {
    const QString n = QString::fromLatin1(c.name);
    QString sql = n;
    switch (c.kind) {
    case Kind::Counter:
        return n + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    case Kind::Key:
        return n + QStringLiteral(" INTEGER PRIMARY KEY");
    case Kind::Int:
        sql += QStringLiteral(" INTEGER CHECK (typeof(%1) IN ('integer', 'null'))").arg(n);
        break;
    case Kind::Real:
        sql += QStringLiteral(" REAL CHECK (typeof(%1) IN ('integer', 'real', 'null'))").arg(n);
        break;
    case Kind::Bool:
        sql += QStringLiteral(" INTEGER CHECK (%1 IN (-1, 0))").arg(n);
        break;
    case Kind::Text:
        sql += QStringLiteral(" TEXT");
        break;
    case Kind::TextCz:
        sql += QStringLiteral(" TEXT COLLATE ") + QString::fromLatin1(platform::db::kCzechCollation);
        break;
    }
    if (c.flags & NotNull)
        sql += QStringLiteral(" NOT NULL");
    if (c.flags & DefaultZero)
        sql += QStringLiteral(" DEFAULT 0");
    return sql;
}

// Objects that an upgrade adds to an existing file are made only where they are missing.
enum class Existing { Fails, Kept };

QString create(Existing existing) {
    return existing == Existing::Kept ? QStringLiteral("IF NOT EXISTS ") : QString();
}

QString table(const char* name, std::initializer_list<Column> columns, Existing existing = Existing::Fails) {
    QStringList parts;
    for (const Column& c : columns)
        parts << columnSql(c);
    return QStringLiteral("CREATE TABLE %1%2 (%3);\n")
        .arg(create(existing), QString::fromLatin1(name), parts.join(QStringLiteral(", ")));
}

QString index(const char* name, const char* tableName, const char* columns, bool unique = false,
              Existing existing = Existing::Fails) {
    return QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5);\n")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), create(existing), QString::fromLatin1(name),
             QString::fromLatin1(tableName), QString::fromLatin1(columns));
}

QString schemaSql() {
    using enum Kind;
    QString sql;
    // Words: one shipped row per word, at most one own row per word and user. idw stays the first column.
    sql += table("slovnik", {{"idw", Int, NotNull},
                             {"idw_puvodni", Int},
                             {"user", Int, NotNull | DefaultZero},
                             {"slovo", TextCz, NotNull},
                             {"popis", TextCz},
                             {"vysvetleni", Text},
                             {"vyslovnost", Text},
                             {"obrazek", Text, NotNull},
                             {"zvuk", Text, NotNull},
                             {"obsahujeobrazek", Bool},
                             {"obsahujezvuk", Bool},
                             {"uroven", Int},
                             {"ureven_norm", Real},
                             {"druh", Int},
                             {"nepravidelne", Bool},
                             {"forma", Int, NotNull},
                             {"anglictina", Int, NotNull}});
    sql += index("slovnik_idw_user", "slovnik", "idw, user", true);
    sql += index("slovnik_user_puvodni", "slovnik", "user, idw_puvodni");
    sql += index("slovnik_slovo", "slovnik", "slovo");
    sql += index("slovnik_popis", "slovnik", "popis");
    // The word loads in order of level, and of length and level weight.
    sql += index("slovnik_uroven", "slovnik", "uroven, idw, user");
    sql += index("slovnik_delka", "slovnik", "length(slovo), ureven_norm, idw, user");
    sql += wordSearchSql();

    sql += table("slovnik_statistika", {{"id", Counter},
                                        {"idw", Int, NotNull},
                                        {"idz", Int},
                                        {"user", Int, NotNull | DefaultZero},
                                        {"odpoved", TextCz, NotNull},
                                        {"MinCas", Int},
                                        {"spravne", Bool}});
    // Covers the per-word answer figures, so they never read the answer rows themselves.
    sql += index("statistika_user_idw_id", "slovnik_statistika", "user, idw, id, spravne");
    sql += index("statistika_user_mincas", "slovnik_statistika", "user, MinCas");
    sql += index("statistika_mincas", "slovnik_statistika", "MinCas");
    sql += index("statistika_idz", "slovnik_statistika", "idz");

    sql += table("slovnik_ltm", {{"idw", Int, NotNull},
                                 {"user", Int, NotNull | DefaultZero},
                                 {"pamettyp", Int, NotNull},
                                 {"ltm", Int},
                                 {"minp", Int},
                                 {"prvnip", Int},
                                 {"pocet", Int},
                                 {"spravne", Int},
                                 {"prumerposlednich", Real}});
    sql += index("ltm_user_idw_pamettyp", "slovnik_ltm", "user, idw, pamettyp", true);

    sql += table("poznamky",
                 {{"idw", Int, NotNull}, {"user", Int, NotNull | DefaultZero}, {"note", Text}, {"ico", Int}});
    sql += index("poznamky_user_idw", "poznamky", "user, idw", true);

    sql += table("vety", {{"id", Counter},
                          {"idw", Int, NotNull},
                          {"user", Int, NotNull | DefaultZero},
                          {"veta", Text, NotNull},
                          {"preklad", Text, NotNull}});
    sql += index("vety_idw_user", "vety", "idw, user");

    sql += table("ntvary", {{"id", Counter},
                            {"idw", Int, NotNull},
                            {"user", Int, NotNull | DefaultZero},
                            {"tvar", TextCz, NotNull},
                            {"typ", Int, NotNull},
                            {"vyslovnost", Text, NotNull},
                            {"zvuk", Text, NotNull},
                            {"popis", TextCz}});
    sql += index("ntvary_idw_user", "ntvary", "idw, user");
    sql += index("ntvary_tvar", "ntvary", "tvar");

    sql += table("anglSLova", {{"slovo", TextCz}});
    sql += index("anglslova_slovo", "anglSLova", "slovo");

    // Lessons and their words.
    sql += table("clanky", {{"link", Int, NotNull},
                            {"link_puvodni", Int},
                            {"user", Int, NotNull | DefaultZero},
                            {"titulek", TextCz},
                            {"uvod", TextCz},
                            {"keywords", Text},
                            {"odstraneno", Bool}});
    sql += index("clanky_link", "clanky", "link");
    sql += index("clanky_user_puvodni", "clanky", "user, link_puvodni");

    sql += table("slovnik_spojeni", {{"idc", Int, NotNull},
                                     {"idw", Int, NotNull},
                                     {"user", Int, NotNull | DefaultZero},
                                     {"odebrat", Bool, NotNull}});
    sql += index("spojeni_idc_idw_user", "slovnik_spojeni", "idc, idw, user", true);
    sql += index("spojeni_user", "slovnik_spojeni", "user");

    sql += table("stitky", {{"user", Int, NotNull | DefaultZero}, {"ids", Int, NotNull}, {"name", TextCz}});
    sql += index("stitky_user_name", "stitky", "user, name");
    sql += index("stitky_user_ids", "stitky", "user, ids");

    // Test types: presets (user 0) and users' saved copies of them.
    sql += table("zkouseni", {{"idz", Counter},
                              {"idz_puvodni", Int},
                              {"user", Int, NotNull | DefaultZero},
                              {"nazev", TextCz},
                              {"popis", TextCz},
                              {"ocekavanaanglicky", Bool},
                              {"ZpusobZkouseni", Int},
                              {"sebehodnoceni", Bool},
                              {"Preklepy", Bool},
                              {"HadatZnovu", Bool},
                              {"vysvetleninazacatku", Bool},
                              {"obrazeknazacatku", Bool},
                              {"obrazeknakonci", Bool},
                              {"zvuknazacatku", Bool},
                              {"zvuknakonci", Bool},
                              {"zobrazprvni", Bool},
                              {"timeword", Int},
                              {"timeletter", Int},
                              {"NepravZakladni", Bool},
                              {"NepravMin", Bool},
                              {"NepravPricesti", Bool},
                              {"NepravMnozne", Bool},
                              {"nahoda", Int},
                              {"stm", Int},
                              {"mtm", Int},
                              {"ltm", Int},
                              {"opakovani", Int},
                              {"StartZvyhodneni", Int},
                              {"FiltrObrazek", Bool},
                              {"FiltrZvuk", Bool},
                              {"FiltrVysvetleni", Bool},
                              {"FiltrNepravidelne", Bool},
                              {"filtrcesky", Bool},
                              {"filtrjenjednou", Bool},
                              {"NapovedaZdarma", Bool},
                              {"NapovedaAutomaticky", Bool}});
    sql += index("zkouseni_user", "zkouseni", "user, idz_puvodni");

    // Users and their numbered settings; user 0 holds the values shared by all users.
    sql += table("user_set",
                 {{"user", Int, NotNull | DefaultZero}, {"promena", Text, NotNull}, {"hodnota", TextCz}});
    sql += index("user_set_user_promena", "user_set", "user, promena", true);
    sql += index("user_set_promena", "user_set", "promena");

    // Records of two word games; the holder of a record is stored by name.
    sql += table("rekordyKrabice", {{"id", Counter}, {"slovo", TextCz}, {"score", Int}, {"user", Text}});
    sql += index("krabice_slovo", "rekordyKrabice", "slovo");
    sql += table("rekordyPromeny",
                 {{"id", Counter}, {"slovoa", TextCz}, {"slovob", TextCz}, {"rekord", Int}, {"jmeno", Text}});
    sql += index("promeny_slova", "rekordyPromeny", "slovoa, slovob");

    // Kept for the reset to the delivery state, which empties them; nothing else uses them.
    sql += table("stitky_spojeni", {{"id", Counter}, {"user", Int, NotNull | DefaultZero}});
    sql += table("seting", {{"id", Counter}});
    sql += table("trasovani", {{"id", Counter}});

    sql += handOffSql();

    sql += QStringLiteral("PRAGMA user_version = %1;\n").arg(kSchemaVersion);
    return sql;
}

} // namespace

QString wordSearchSql() {
    using enum Kind;
    constexpr Existing kept = Existing::Kept;
    // The dictionary's order by length reads, for each length in turn, the range of the words of that
    // length that begin with the search text. The lengths come from a table, so the engine knows they come
    // in order and sorts the words of one length at a time, stopping at the rows it needs.
    QString sql = index("slovnik_delka_slovo", "slovnik", "length(slovo), slovo", false, kept);
    sql += table("slovnik_delky", {{"n", Key}}, kept);
    sql += QStringLiteral("WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < %1) "
                          "INSERT OR IGNORE INTO slovnik_delky (n) SELECT n FROM d;\n")
               .arg(kNejdelsiRazenaDelka);
    // The words of the meanings (core/slova_popisu.h), one row per word and word row.
    sql += table("popis_slova", {{"idw", Int, NotNull}, {"user", Int, NotNull}, {"slovo", TextCz, NotNull}},
                 kept);
    sql += index("popis_slova_slovo", "popis_slova", "slovo, idw, user", false, kept);
    sql += index("popis_slova_idw_user", "popis_slova", "idw, user", false, kept);
    return sql;
}

QString handOffSql() {
    using enum Kind;
    constexpr Existing kept = Existing::Kept;
    // The id of the entry in the hand-off queue, one row per entry.
    QString sql = table("predani", {{"id", Text, NotNull}}, kept);
    sql += index("predani_id", "predani", "id", true, kept);
    return sql;
}

void createSchema(platform::db::Connection& connection) {
    platform::db::Transaction transaction(connection);
    connection.executeScript(schemaSql());
    transaction.commit();
}

void createDatabase(platform::db::Connection& connection, const QString& path) {
    connection.create(path, kConnectString);
    createSchema(connection);
}

} // namespace core
