// The word check and level recount of the update on the delivered data and banks: the set-based passes
// leave every row as the row-by-row passes leave it, after an update that changed one word.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/media_ze_souboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::db::Connection;

// The delivered program folder: the built program beside its data and banks.
QString delivered() {
    return QFileInfo(QStringLiteral(TARVENIX_TEST_PROGRAM)).absolutePath();
}

// What an update run leaves for the passes: one word written anew without flags or weight, and a few rows
// whose flags went stale because files came and went.
void poAktualizaci(Connection& db) {
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujeobrazek = NULL, obsahujezvuk = NULL, ureven_norm = "
                              "NULL WHERE rowid = (SELECT min(rowid) FROM slovnik WHERE user = 0)"));
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujezvuk = -1 - obsahujezvuk WHERE rowid % 97 = 0"));
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujeobrazek = -1 - obsahujeobrazek WHERE rowid % 89 = 0"));
}

QStringList radky(Connection& db) {
    QStringList text;
    for (auto r = db.query(QStringLiteral(
             "SELECT rowid, obsahujeobrazek, obsahujezvuk, ureven_norm FROM slovnik ORDER BY rowid"));
         !r.eof(); r.moveNext())
        text << QStringLiteral("%1|%2|%3|%4")
                    .arg(r.field(0).toString(), r.field(1).toString(), r.field(2).toString(),
                         r.field(3).toString());
    return text;
}

TEST(MaintenanceOnDeliveredData, TheSetBasedPassesLeaveEveryRowAsTheRowByRowOnes) {
    QTemporaryDir kopie;
    const QString data = QDir(delivered()).filePath(QStringLiteral("data.dat"));
    ASSERT_TRUE(QFile::exists(data)) << data.toStdString();
    const QString stary = kopie.filePath(QStringLiteral("stary.dat")), novy = kopie.filePath(QStringLiteral("novy.dat"));
    ASSERT_TRUE(QFile::copy(data, stary));
    ASSERT_TRUE(QFile::copy(data, novy));
    platform::setProgramFolder(delivered());
    C_fileSystem soubory;
    MediaZeSouboru media(soubory);
    ScopedMedia instalovana(media);
    Connection dbStary, dbNovy;
    dbStary.open(stary, core::kConnectString);
    dbNovy.open(novy, core::kConnectString);
    poAktualizaci(dbStary);
    poAktualizaci(dbNovy);
    ASSERT_EQ(radky(dbStary), radky(dbNovy));

    std::vector<int32_t> postupStary, postupNovy;
    CDB_Slovicko(dbStary, Uzivatel()).SpravceSlovicekPoRadcich([&](int32_t n) { postupStary.push_back(n); });
    CDB_Slovicko(dbStary, Uzivatel()).NormalizovatUrovenPoRadcich();
    CDB_Slovicko(dbNovy, Uzivatel()).SpravceSlovicek([&](int32_t n) { postupNovy.push_back(n); });
    CDB_Slovicko(dbNovy, Uzivatel()).NormalizovatUrovenALL();
    EXPECT_EQ(postupNovy, postupStary);
    const QStringList poStarem = radky(dbStary), poNovem = radky(dbNovy);
    ASSERT_EQ(poNovem.size(), poStarem.size());
    int jinak = 0;
    for (qsizetype i = 0; i < poStarem.size(); ++i)
        if (poNovem[i] != poStarem[i] && ++jinak <= 10)
            ADD_FAILURE() << poStarem[i].toStdString() << " <> " << poNovem[i].toStdString();
    EXPECT_EQ(jinak, 0);
    platform::setProgramFolder(QString());
}

} // namespace
