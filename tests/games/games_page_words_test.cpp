// The words the games page puts into the running test, at the edge of its rule: a user who has answered
// 20 words plays with her own words, one who has answered 19 with nouns of the first three levels.
#include "core/c_user.h"
#include "vocabulary/c_slovicko.h"
#include "windows/frm_hry.h"
#include "windows/statistics/statistics_fixture.h"

#include <QSet>

namespace {

using namespace statisticstest;

class GamesPageWords : public StatisticsPages {
protected:
    // Jana's own verbs, answered once each: none of them is a noun.
    QSet<QString> odpovezena(int kolik) {
        QSet<QString> slova;
        for (int i = 0; i < kolik; ++i) {
            const int idw = 1000500 + i;
            const QString slovo = QStringLiteral("verb%1").arg(i);
            vlastniSlovo(kJana, idw, slovo, QStringLiteral("x"));
            odpoved(kJana, idw, 1, kDnes, true);
            slova.insert(slovo);
        }
        fixture.db().execute(QStringLiteral("UPDATE slovnik SET druh = 5 WHERE user = ?"), {kJana});
        return slova;
    }
    QSet<QString> vHrach() {
        const auto* stranka = qobject_cast<windows::frmHry*>(windows::OtevriStranku(5, zkouseni));
        EXPECT_NE(stranka, nullptr);
        QSet<QString> slova;
        for (int i = 0; i < zkouseni.Count(); ++i)
            slova.insert(zkouseni.Item(i)->Anglicky());
        return slova;
    }
};

TEST_F(GamesPageWords, TwentyAnsweredWordsAreTheUsersOwn) {
    Uzivatel().Login(kJana);
    const QSet<QString> slova = odpovezena(20);
    EXPECT_EQ(vHrach(), slova);
}

TEST_F(GamesPageWords, NineteenAnsweredWordsGiveWayToNounsOfTheFirstLevels) {
    Uzivatel().Login(kJana);
    const QSet<QString> slova = odpovezena(19);
    vlastniSlovo(0, 900, QStringLiteral("lamp"), QStringLiteral("lampa")); // a shipped noun of level 1
    const QSet<QString> hry = vHrach();
    EXPECT_TRUE(hry.contains(QStringLiteral("lamp")));
    EXPECT_FALSE(hry.intersects(slova)) << "her verbs are no nouns";
    for (int i = 0; i < zkouseni.Count(); ++i) {
        const C_slovicko& s = *zkouseni.Item(i);
        EXPECT_EQ(s.SlovniDruh(), 1) << s.Anglicky().toStdString();
        EXPECT_GE(s.Uroven(), 1) << s.Anglicky().toStdString();
        EXPECT_LE(s.Uroven(), 3) << s.Anglicky().toStdString();
    }
}

} // namespace
