/*
 * Checks that the best score and the largest number of words in a turn are kept as shared
 * settings, apart for each rack size. Each test prepares the stored records, starts a game, which
 * reads them, and plays one fixed turn, at the end of which Vyhodnot writes what was beaten.
 * Comparing the whole settings table before and after shows that nothing else was touched.
 */
#include "core/c_user.h"
#include "support/fixture_database.h"
#include "support/scrable_fixture.h"

namespace {

using testsupport::storedSetting;

// A turn of 13 points in 2 words: ABCDEF across the centre (9) and CGHI down from its C (4).
const QSet<QString> kSlova{QStringLiteral("ABCDEF"), QStringLiteral("CGHI")};
const QString kPismena = QStringLiteral("BCDEFGHI");
const std::vector<std::pair<int, int>> kMista{{7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {8, 7}, {8, 8}, {8, 9}};

class ScrableRekordy : public testsupport::ScrableFixture {
protected:
    // Records are stored under user 0, which all users share, and not under the user who set them.
    QString radek(int promena) { return storedSetting(databaze.db(), 0, promena); }
    // Gives the whole table as text, one line for each setting, so that two states can be compared
    // and single lines removed. The cast sorts the setting numbers as numbers and keeps the order
    // stable.
    QString radky() {
        QString text;
        for (auto r = databaze.db().query(QStringLiteral(
                 "SELECT user, promena, hodnota FROM user_set ORDER BY user, CAST(promena AS INTEGER)"));
             !r.eof(); r.moveNext())
            text += r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString() + u'\n';
        return text;
    }
};

TEST_F(ScrableRekordy, AFirstTurnSetsBothRecordsOfItsRackSize) {
    // The fixture holds a shared score of 120; this is the first game of the installation.
    databaze.db().execute(QStringLiteral("DELETE FROM user_set WHERE user=0 AND promena=?"), {QStringLiteral("46")});
    Uzivatel().Login(testsupport::fixture::kPetr);
    spust(7, 1, kSlova);
    // Without a stored record the text is empty rather than showing a zero.
    EXPECT_TRUE(hra.TextRekordu().isEmpty());
    poloz(kPismena, kMista);
    hra.Vyhodnot();
    ASSERT_EQ(hra.ScoreTahu(), 13);
    ASSERT_EQ(hra.SlovVTomtoTahu(), 2);
    EXPECT_EQ(radek(46), QStringLiteral("13"));
    EXPECT_EQ(radek(65), QStringLiteral("Petr"));
    EXPECT_EQ(radek(66), QStringLiteral("2"));
    EXPECT_EQ(radek(67), QStringLiteral("Petr"));
    // The four settings of this rack size are 46 and 65 to 67, so 64 next to them must stay empty.
    EXPECT_TRUE(radek(64).isEmpty());
    EXPECT_EQ(hra.TextRekordu(), QStringLiteral("Nejvyšší skóre: 13 (Petr)\r\nNejvětší počet slov: 2 (Petr)"));
}

TEST_F(ScrableRekordy, AnEqualScoreWritesNothing) {
    // The records are stored before spust, because the game reads them when it starts. The second
    // argument is 1 for a number and 2 for a text.
    Uzivatel().SetVlastnost(46, 1, 13, true, true);
    Uzivatel().SetVlastnost(65, 2, QStringLiteral("Eva"), true, true);
    Uzivatel().SetVlastnost(66, 1, 2, true, true);
    Uzivatel().SetVlastnost(67, 2, QStringLiteral("Eva"), true, true);
    spust(7, 1, kSlova);
    EXPECT_EQ(hra.RekordScore(), 13);
    const QString pred = radky();
    poloz(kPismena, kMista);
    hra.Vyhodnot();
    ASSERT_EQ(hra.ScoreTahu(), 13);
    // Both results equal their records, and a tie must not replace the holder.
    EXPECT_EQ(radky(), pred);
    EXPECT_EQ(hra.RekordScoreOd(), QStringLiteral("Eva"));
}

TEST_F(ScrableRekordy, OnlyTheBeatenRecordOfTheRackSizeChanges) {
    Uzivatel().SetVlastnost(56, 1, 100, true, true);
    Uzivatel().SetVlastnost(57, 2, QStringLiteral("Eva"), true, true);
    spust(5, 1, kSlova);
    // The state is taken after the start of the game, so that only changes made by the turn are
    // compared.
    QString pred = radky();
    poloz(kPismena, kMista);
    hra.Vyhodnot();
    QString po = radky();
    EXPECT_EQ(radek(58), QStringLiteral("2"));
    EXPECT_EQ(radek(59), QStringLiteral("Petr"));
    // No record for the number of words was stored, so the 2 words add two new lines. Once these
    // are removed, the table must be as before, with the score of 100 that 13 points did not beat.
    for (const QString& zmena : {QStringLiteral("0|58|2\n"), QStringLiteral("0|59|Petr\n")})
        po.remove(zmena);
    EXPECT_EQ(po, pred);
    EXPECT_EQ(hra.TextRekordu(), QStringLiteral("Nejvyšší skóre: 100 (Eva)\r\nNejvětší počet slov: 2 (Petr)"));
}

// Each rack size keeps its two records in its own four settings, value before holder: a game reads them
// and a turn that beats both writes those four and nothing else.
struct Stojan {
    int16_t pismen;
    // Numbers of the settings, not values: the score, its holder, the number of words and its
    // holder.
    int score, scoreOd, slov, slovOd;
};

class RekordyStojanu : public ScrableRekordy, public ::testing::WithParamInterface<Stojan> {};

TEST_P(RekordyStojanu, AreReadAndWrittenInTheSettingsOfTheRackSize) {
    const Stojan& p = GetParam();
    struct Zmena {
        int promena, typ;
        QString pred, po;
    };
    // Every old value differs from the new one, so a setting that was read or written in the wrong
    // place shows up.
    const Zmena zmeny[] = {{p.score, 1, QStringLiteral("5"), QStringLiteral("13")},
                           {p.scoreOd, 2, QStringLiteral("Eva"), QStringLiteral("Petr")},
                           {p.slov, 1, QStringLiteral("1"), QStringLiteral("2")},
                           {p.slovOd, 2, QStringLiteral("Jan"), QStringLiteral("Petr")}};
    for (const Zmena& z : zmeny)
        Uzivatel().SetVlastnost(z.promena, z.typ, z.pred, true, true);
    spust(p.pismen, 1, kSlova);
    EXPECT_EQ(hra.TextRekordu(), QStringLiteral("Nejvyšší skóre: 5 (Eva)\r\nNejvětší počet slov: 1 (Jan)"));
    QString pred = radky();
    poloz(kPismena, kMista);
    hra.Vyhodnot();
    ASSERT_EQ(hra.ScoreTahu(), 13);
    QString po = radky();
    for (const Zmena& z : zmeny) {
        const QString radek = QStringLiteral("0|%1|").arg(z.promena);
        EXPECT_TRUE(po.contains(radek + z.po + u'\n')) << radek.toStdString();
        po.remove(radek + z.po + u'\n');
        // The old line is taken out of one state and the new line out of the other. What is left
        // must match, or the turn has changed a setting of another rack size.
        pred.remove(radek + z.pred + u'\n');
    }
    EXPECT_EQ(po, pred) << "no other setting changes";
}

// Four sizes use consecutive settings, such as 56 to 59 for five letters. Seven letters is the
// exception, with the score in 46 and the rest in 65 to 67.
INSTANTIATE_TEST_SUITE_P(Velikosti, RekordyStojanu,
                         ::testing::Values(Stojan{5, 56, 57, 58, 59}, Stojan{6, 60, 61, 62, 63},
                                           Stojan{7, 46, 65, 66, 67}, Stojan{8, 68, 69, 70, 71},
                                           Stojan{9, 72, 73, 74, 75}),
                         [](const ::testing::TestParamInfo<Stojan>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which the rack size ensures.
                             return "Stojan" + std::to_string(info.param.pismen);
                         });

} // namespace
