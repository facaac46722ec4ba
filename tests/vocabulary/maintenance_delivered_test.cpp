// The word check and level recount of the update on the delivered data and banks, after an update that
// changed one word: every row sampled has the flags that asking the banks about its own names gives, and
// the weight of its level.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/program_folder.h"
#include "support/built_delivery.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/media_ze_souboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::db::Connection;

// The delivered program folder: the built program beside its data and banks.
QString delivered() {
    return QFileInfo(QStringLiteral(TARVENIX_TEST_PROGRAM)).absolutePath();
}

// What an update run leaves for the passes: one word written anew without flags or weight, and rows whose
// flags went stale because files came and went.
void poAktualizaci(Connection& db) {
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujeobrazek = NULL, obsahujezvuk = NULL, ureven_norm = "
                              "NULL WHERE rowid = (SELECT min(rowid) FROM slovnik WHERE user = 0)"));
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujezvuk = -1 - obsahujezvuk WHERE rowid % 97 = 0"));
    db.execute(QStringLiteral("UPDATE slovnik SET obsahujeobrazek = -1 - obsahujeobrazek WHERE rowid % 89 = 0"));
}

bool maSoubor(const QString& nazev, bool (MediaZeSouboru::*existuje)(const QString&), MediaZeSouboru& media) {
    return nazev != QStringLiteral("<none>") && nazev != QStringLiteral("<none") && (media.*existuje)(nazev);
}

TEST(MaintenanceOnDeliveredData, EverySampledRowHasTheFlagsOfItsOwnNamesAndTheWeightOfItsLevel) {
    QTemporaryDir kopie;
    const QString data = testsupport::deliveredDatabase(delivered());
    ASSERT_TRUE(QFile::exists(data)) << data.toStdString();
    const QString cesta = kopie.filePath(QStringLiteral("data.dat"));
    ASSERT_TRUE(QFile::copy(data, cesta));
    platform::setProgramFolder(delivered());
    C_fileSystem soubory;
    MediaZeSouboru media(soubory);
    ScopedMedia instalovana(media);
    Connection db;
    db.open(cesta, core::kConnectString);
    poAktualizaci(db);

    std::vector<int32_t> postup;
    CDB_Slovicko slovicka(db, Uzivatel());
    ASSERT_EQ(slovicka.SpravceSlovicek([&](int32_t n) { postup.push_back(n); }), std::nullopt);
    ASSERT_EQ(slovicka.NormalizovatUrovenALL(), std::nullopt);
    const int radku = db.scalar(QStringLiteral("SELECT count(*) FROM slovnik")).toInt();
    ASSERT_EQ(postup.size(), static_cast<size_t>(radku / 50));
    EXPECT_EQ(postup.back(), radku / 50 * 50);

    // Asking name by name lists a bank for every name it lacks: a sample keeps the test short.
    int overeno = 0;
    for (auto r = db.query(QStringLiteral("SELECT rowid, obrazek, zvuk, obsahujeobrazek, obsahujezvuk, uroven, "
                                          "ureven_norm FROM slovnik WHERE rowid % 43 = 0 OR rowid = (SELECT "
                                          "min(rowid) FROM slovnik WHERE user = 0) ORDER BY rowid"));
         !r.eof(); r.moveNext(), ++overeno) {
        SCOPED_TRACE(r.field(0).toString().toStdString());
        EXPECT_EQ(r.field(3).toInt(),
                  maSoubor(r.field(1).toString(), &MediaZeSouboru::ObsahujeObrazek, media) ? -1 : 0);
        EXPECT_EQ(r.field(4).toInt(), maSoubor(r.field(2).toString(), &MediaZeSouboru::ObsahujeZvuk, media) ? -1 : 0);
        const int64_t uroven = r.field(5).toInt64();
        if (r.field(5).isNull())
            EXPECT_TRUE(r.field(6).isNull());
        else
            EXPECT_DOUBLE_EQ(r.field(6).toDouble(), uroven == 0 ? 99.0 : std::pow(2.0, double(uroven - 1)));
    }
    EXPECT_GT(overeno, 300);
    platform::setProgramFolder(QString());
}

} // namespace
