// The update client against a local server on 127.0.0.1: the probe, the count, the version check, and
// the word update writing the delivered pages into a fixture database.
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/slova_popisu.h"
#include "exchange/aktualizace.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "platform/sit.h"
#include "platform/text_file_1250.h"
#include "support/child_process.h"
#include "support/english_locale.h"
#include "support/fixture_database.h"
#include "support/recording_shell.h"
#include "support/scripted_messages.h"
#include "support/slova_popisu_check.h"
#include "support/update_server.h"
#include "support/waiting_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace testsupport;
using platform::MsgAnswer;

namespace {

const QString kSkript = QStringLiteral("/Orvanta4.php");
const QString kProbe = QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=0");
const QString kVerze = QStringLiteral("/download/TXversion.txt");
const QString kPocet = QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100");

QString strana(int od, int cislo) {
    return QStringLiteral("/Orvanta4.php?akce=akt&minzmena=%1&strana=%2").arg(od).arg(cislo);
}

// One item as the service sends it, in Windows-1250.
QByteArray polozka(const QByteArray& id, const QByteArray& slovo, int zmena, const QByteArray& bloky = {},
                   const QByteArray& popis = "popis") {
    return "<item><id>" + id + "</id><slovo>" + slovo + "</slovo><popis>" + popis +
           "</popis><vysvetleni></vysvetleni><vyslovnost>v</vyslovnost><obrazek><none></obrazek>"
           "<zvuk><none></zvuk><slovnidruh>1</slovnidruh><uroven>1</uroven><anglictina>0</anglictina>"
           "<forma>0</forma><zmena>" +
           QByteArray::number(zmena) + "</zmena>" + bloky + "</item>";
}

QByteArray tvar(const QByteArray& tvar, const QByteArray& vyslovnost, const QByteArray& zvuk) {
    return "<ntvar><tvar>" + tvar + "</tvar><typ>1</typ><vyslovnost>" + vyslovnost + "</vyslovnost><zvuk>" +
           zvuk + "</zvuk><popis>p</popis></ntvar>";
}

const QByteArray kKonec = "nic nenalezeno! txtbreakpoint...";

class UpdateClientTest : public ::testing::Test {
public:
    void SetUp() override {
        qunsetenv("http_proxy");
        qputenv("no_proxy", "127.0.0.1,localhost");
        fixture.logInProgramUser(fixture::kPetr);
        // Word 17, shipped with a form and a sentence; user 3 has an own copy with a form of its own.
        auto& db = fixture.db();
        for (int user : {0, 3}) {
            db.insertRow(QStringLiteral("slovnik"),
                         {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "uroven", "druh",
                          "forma", "anglictina"},
                         {17, user ? 17 : 0, user, user ? QStringLiteral("moje") : QStringLiteral("old"),
                          QStringLiteral("x"), QStringLiteral("<none>"), QStringLiteral("<none>"), 1, 1, 0,
                          0});
            core::zapisSlovaPopisu(db, 17, user, QStringLiteral("x"));
            db.insertRow(QStringLiteral("ntvary"), {"idw", "user", "tvar", "typ", "vyslovnost", "zvuk"},
                         {17, user, QStringLiteral("olds"), 1, QStringLiteral("v"), QStringLiteral("z")});
        }
        db.insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"},
                     {17, 0, QStringLiteral("Old."), QStringLiteral("Staré.")});
        Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
        // A run counts its items against the service's count; no run here gets fewer than one.
        server.reply(kPocet, {200, "1"});
    }

    Aktualizace::Sluzba sluzba(int casovyLimitMs = 30000, int celkovyLimitMs = 60000,
                               qint64 nejvicBajtu = 16 * 1024 * 1024) {
        return Aktualizace::Sluzba({QUrl(server.baseUrl()), casovyLimitMs, celkovyLimitMs, nejvicBajtu},
                                   9042);
    }

    QString hodnota(const QString& sql, const platform::db::Params& params = {}) {
        return fixture.db().scalar(sql, params).toString();
    }
    QString slovo(int idw, int user) {
        return hodnota(QStringLiteral("SELECT slovo FROM slovnik WHERE idw = ? AND user = ?"), {idw, user});
    }
    int pocet(const QString& tabulka, int idw, int user) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE idw = ? AND user = ?").arg(tabulka),
                    {idw, user})
            .toInt();
    }
    QString vsechnySlova() {
        QString text;
        for (auto r = fixture.db().query(
                 QStringLiteral("SELECT idw, user, slovo, popis FROM slovnik ORDER BY idw, user"));
             !r.eof(); r.moveNext())
            text += r.field(0).toString() + u'|' + r.field(1).toString() + u'|' + r.field(2).toString() +
                    u'|' + r.field(3).toString() + u'\n';
        return text;
    }

    UpdateServer server;
    FixtureDatabase fixture;
    ScriptedMessages zpravy;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    RecordingShell shell;
    platform::ScopedServices sluzby{{.clock = &hodiny, .messages = &zpravy, .shell = &shell}};
};

// A server that answered, with an error status or with a whole body that is no count, failed as a
// service; so did one that took the request and closed the connection without an answer.
TEST_F(UpdateClientTest, ACountIsANumberReplyAndAnythingElseFailsTheProbe) {
    using Selhani = AktualizaceSlovniku::Selhani;
    const struct {
        UpdateReply odpoved;
        std::optional<int32_t> pocet;
        Selhani selhani;
    } pripady[] = {{{200, "5"}, 5, Selhani::Nepripojeno},
                   {{200, " 5\r\n"}, 5, Selhani::Nepripojeno},
                   {{200, ""}, std::nullopt, Selhani::ChybaSluzby},
                   {{200, "<html><body>Not here</body></html>"}, std::nullopt, Selhani::ChybaSluzby},
                   {{404, "<html><body>Not Found</body></html>"}, std::nullopt, Selhani::ChybaSluzby},
                   {{500, "5"}, std::nullopt, Selhani::ChybaSluzby},
                   {{200, "5", UpdateReply::Kind::Close}, std::nullopt, Selhani::ChybaSluzby}};
    for (const auto& p : pripady) {
        server.reply(kProbe, p.odpoved);
        auto klient = sluzba();
        EXPECT_EQ(klient.JeSluzbaDostupna(), p.pocet.has_value()) << p.odpoved.body.toStdString();
        EXPECT_EQ(klient.PocetAktualizaci(-1), p.pocet) << p.odpoved.body.toStdString();
        if (!p.pocet) {
            EXPECT_EQ(klient.PosledniSelhani(), p.selhani) << p.odpoved.body.toStdString();
        }
    }
    for (const UpdateRequest& r : server.requests())
        EXPECT_EQ(r.userAgent, "Internet");
}

// A reply ends at the limits of its request. A server that answered, but too much, too slowly or cut
// short, failed as a service, and the trace says why; a byte every 100 ms never stalls the transfer, so
// only the overall deadline ends a reply that would take 40 s. A server that takes the request and stays
// silent failed as a service too: the connection reached it.
TEST_F(UpdateClientTest, ARequestEndsAtItsLimitsAndTheTraceSaysWhy) {
    using Selhani = AktualizaceSlovniku::Selhani;
    using Kind = UpdateReply::Kind;
    const struct {
        const char* nazev;
        UpdateReply odpoved;
        std::optional<int32_t> pocet;
        Selhani selhani;
        QString stopa;
    } pripady[] = {
        {"one byte over the size limit",
         {200, "5" + QByteArray(1000, ' ')},
         std::nullopt,
         Selhani::ChybaSluzby,
         QStringLiteral("CHYBA - HTTP 200 (odpověď delší než 1000 bajtů): ")},
        {"the size limit", {200, "5" + QByteArray(999, ' ')}, 5, {}, {}},
        {"trickling past the overall deadline",
         {200, "5" + QByteArray(400, ' '), Kind::Trickle},
         std::nullopt,
         Selhani::ChybaSluzby,
         QStringLiteral("CHYBA - HTTP 200 (odpověď nepřišla celá do 2 s): ")},
        {"a short trickle", {200, "7 ", Kind::Trickle}, 7, {}, {}},
        {"cut short",
         {200, "5" + QByteArray(100, ' '), Kind::Cut},
         std::nullopt,
         Selhani::ChybaSluzby,
         QStringLiteral("CHYBA - HTTP 200 (")},
        {"silent",
         {200, {}, Kind::Stall},
         std::nullopt,
         Selhani::ChybaSluzby,
         QStringLiteral("CHYBA - HTTP 0 (1.5 s bez postupu): ")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        server.reply(kProbe, p.odpoved);
        QFile::remove(Main_hlavni::CestaLogu());
        Main_hlavni::ZapisovatLog = true;
        auto klient = sluzba(1500, 2000, 1000);
        EXPECT_EQ(klient.PocetAktualizaci(-1), p.pocet);
        Main_hlavni::ZapisovatLog = false;
        if (!p.pocet) {
            EXPECT_EQ(klient.PosledniSelhani(), p.selhani);
            const QString stopa = platform::readText1250(Main_hlavni::CestaLogu()).text;
            EXPECT_TRUE(stopa.contains(p.stopa)) << stopa.toStdString();
        }
    }
}

TEST_F(UpdateClientTest, TheVersionQuestionComesOnlyForANewerWholeNumber) {
    const struct {
        QByteArray verze;
        bool otazka;
        MsgAnswer odpoved;
    } pripady[] = {{"9042", false, MsgAnswer::No},
                   {"", false, MsgAnswer::No},
                   {"<html>x</html>", false, MsgAnswer::No},
                   {"99999999999", false, MsgAnswer::No},
                   {"9043", true, MsgAnswer::No},
                   {"100000", true, MsgAnswer::Yes}};
    for (const auto& p : pripady) {
        server.reply(kVerze, {200, p.verze});
        const size_t predtim = zpravy.shown().size();
        const size_t odkazu = shell.requests.size();
        if (p.otazka)
            zpravy.answer(p.odpoved);
        sluzba().ZkontrolujVerzi();
        ASSERT_EQ(zpravy.shown().size(), predtim + (p.otazka ? 1 : 0)) << p.verze.toStdString();
        if (!p.otazka)
            continue;
        const platform::Message& otazka = zpravy.shown().back();
        EXPECT_EQ(otazka.text,
                  QStringLiteral("Na internetu je k dispozici nová verze programu Tarvenix, chcete "
                                 "zobrazit bližší informace?"));
        EXPECT_EQ(otazka.title, QStringLiteral("Aktualizace programu"));
        EXPECT_EQ(otazka.buttons, platform::MsgButtons::YesNo);
        ASSERT_EQ(shell.requests.size(), odkazu + (p.odpoved == MsgAnswer::Yes ? 1 : 0));
        if (p.odpoved == MsgAnswer::Yes) {
            EXPECT_EQ(shell.requests.back().file, Aktualizace::kStrankaVyrobce);
        }
    }
}

TEST_F(UpdateClientTest, TheRunAsksEveryPageWithTheStoredStampAndStoresTheHighest) {
    const AnglickeProstredi anglicky;
    server.reply(strana(100, 0), {200, polozka("40", "one", 120) + polozka("41", "two", 95)});
    server.reply(strana(100, 1), {200, polozka("42", "three", 130)});
    server.reply(strana(100, 2), {200, kKonec + polozka("43", "never", 500)});
    auto klient = sluzba();
    std::vector<QString> slova;
    AktualizaceSlovniku::Vystupy vystupy;
    vystupy.slovicko = [&slova](const QString&, const QString& anglicky, int32_t, int32_t) {
        slova.push_back(anglicky);
    };
    EXPECT_TRUE(klient.AktualizujSlovicka(0, vystupy));
    EXPECT_EQ(server.queries(kSkript),
              (std::vector<QString>{QStringLiteral("akce=pocet&minzmena=100"),
                                    QStringLiteral("akce=akt&minzmena=100&strana=0"),
                                    QStringLiteral("akce=akt&minzmena=100&strana=1"),
                                    QStringLiteral("akce=akt&minzmena=100&strana=2")}));
    EXPECT_EQ(slova, (std::vector<QString>{QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("130"));
    EXPECT_EQ(storedSetting(fixture.db(), 0, 55), QStringLiteral("12.12.26"))
        << "stored in Czech form under an English system";
    for (int idw : {40, 41, 42})
        EXPECT_EQ(pocet(QStringLiteral("slovnik"), idw, 0), 1) << idw;
    EXPECT_EQ(pocet(QStringLiteral("slovnik"), 43, 0), 0);
}

// Every item, every step of the check and every 50 rows of its media pass show their progress and let
// pending events run, and every page waits for the network; the user's input of each moment waits in the
// queue until the run is over.
TEST_F(UpdateClientTest, TheRunsProgressAndRequestsLetPendingEventsRunButTheInputThatWaitsActsAfterTheRun) {
    for (int idw = 1000; idw < 1060; ++idw)
        fixture.db().insertRow(
            QStringLiteral("slovnik"),
            {"idw", "user", "slovo", "popis", "obrazek", "zvuk", "uroven", "druh", "forma", "anglictina"},
            {idw, 0, QStringLiteral("w%1").arg(idw), QStringLiteral("x"), QStringLiteral("<none>"),
             QStringLiteral("<none>"), 1, 1, 0, 0});
    server.reply(strana(100, 0), {200, polozka("40", "one", 120) + polozka("41", "two", 125)});
    server.reply(strana(100, 1), {200, polozka("42", "three", 130)});
    server.reply(strana(100, 2), {200, kKonec});
    auto klient = sluzba();
    CekajiciVstup vstup;
    QStringList mista;
    const auto krok = [&](const QString& misto) {
        if (!mista.isEmpty())
            vstup.overBehemKroku(mista.back().toUtf8().constData());
        mista << misto;
        vstup.zarad();
    };
    AktualizaceSlovniku::Vystupy vystupy;
    // The counter and the status are set before the pages come, with no pump until the first item.
    vystupy.pocet = [&](const QString& pocet) {
        if (!pocet.isEmpty())
            krok(QStringLiteral("počet ") + pocet);
    };
    vystupy.prubeh = [&](const QString& text) {
        if (text != QStringLiteral("Probíhá aktualizace slovíček"))
            krok(text);
    };
    EXPECT_TRUE(klient.AktualizujSlovicka(0, vystupy));
    vstup.overBehemKroku(mista.back().toUtf8().constData());
    EXPECT_EQ(mista, (QStringList{QStringLiteral("počet 1"), QStringLiteral("počet 2"),
                                  QStringLiteral("počet 3"), QStringLiteral("Probíhá kontrola slovíček"),
                                  QStringLiteral("počet 50"), QStringLiteral("Přepočítání úrovně lekcí")}));
    vstup.overPoKroku("AktualizujSlovicka");
}

// Each page is delivered as page 0 with the end marker on page 1; setting 11 holds 100 before each.
TEST_F(UpdateClientTest, TheWriterReplacesShippedRowsAndKeepsUsersOwn) {
    const struct {
        const char* nazev;
        QByteArray stranka;
        std::function<void(UpdateClientTest&)> over;
    } pripady[] = {
        {"a new shipped row; user 3's copy and forms stay", polozka("17", "new", 120),
         [](UpdateClientTest& t) {
             EXPECT_EQ(t.slovo(17, 0), QStringLiteral("new"));
             EXPECT_EQ(t.slovo(17, 3), QStringLiteral("moje"));
             EXPECT_EQ(t.pocet(QStringLiteral("ntvary"), 17, 0), 0);
             EXPECT_EQ(t.pocet(QStringLiteral("vety"), 17, 0), 0);
             EXPECT_EQ(t.pocet(QStringLiteral("ntvary"), 17, 3), 1);
         }},
        {"forms with an empty sound or pronunciation are not stored",
         polozka("17", "new", 120, tvar("a", "v", "z") + tvar("b", "v", "") + tvar("c", "", "z")),
         [](UpdateClientTest& t) {
             EXPECT_EQ(t.hodnota(QStringLiteral(
                           "SELECT group_concat(tvar) FROM ntvary WHERE idw = 17 AND user = 0")),
                       QStringLiteral("a"));
         }},
        {"a word delivered twice keeps its last delivery",
         polozka("17", "first", 120) + polozka("17", "second", 110),
         [](UpdateClientTest& t) {
             EXPECT_EQ(t.slovo(17, 0), QStringLiteral("second"));
             EXPECT_EQ(t.pocet(QStringLiteral("slovnik"), 17, 0), 1);
         }},
        {"Windows-1250 bytes", polozka("50", "horse", 120, {}, "\x6B\xF9\xF2"),
         [](UpdateClientTest& t) {
             EXPECT_EQ(t.hodnota(QStringLiteral("SELECT popis FROM slovnik WHERE idw = 50")),
                       QStringLiteral("kůň"));
         }},
        {"no stamp above setting 11", polozka("51", "late", 90),
         [](UpdateClientTest& t) {
             EXPECT_EQ(t.slovo(51, 0), QStringLiteral("late"));
             EXPECT_EQ(storedSetting(t.fixture.db(), 0, 11), QStringLiteral("100"));
             EXPECT_EQ(storedSetting(t.fixture.db(), 0, 55), QString());
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
        fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE promena = '55'"));
        server.reply(strana(100, 0), {200, p.stranka});
        server.reply(strana(100, 1), {200, kKonec});
        EXPECT_TRUE(sluzba().AktualizujSlovicka(0, {}));
        p.over(*this);
        // Each delivered meaning's words replace the word's earlier ones, for the Czech search.
        EXPECT_EQ(testsupport::rozdilySlovPopisu(fixture.db()), QStringList());
    }
}

TEST_F(UpdateClientTest, UnusableItemsChangeNothing) {
    QByteArray neuzavrena = polozka("17", "open", 120);
    neuzavrena.chop(int(sizeof("</item>")) - 1);
    // A page of nothing but an unterminated item holds no item: the run is not complete.
    const struct {
        QByteArray stranka;
        bool dokonceno;
    } pripady[] = {
        {polozka("abc", "x", 120), true},
        {polozka("1000000", "x", 120), true},
        {polozka("17", QByteArray("\0", 1), 120), true},
        {neuzavrena, false}};
    for (const auto& p : pripady) {
        const QString predtim = vsechnySlova();
        server.reply(strana(100, 0), {200, p.stranka});
        server.reply(strana(100, 1), {200, kKonec});
        EXPECT_EQ(sluzba().AktualizujSlovicka(0, {}), p.dokonceno) << p.stranka.toStdString();
        EXPECT_EQ(vsechnySlova(), predtim) << p.stranka.toStdString();
        EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("100"));
    }
}

TEST_F(UpdateClientTest, AFailedPageEndsTheRunWithoutAdvancingTheStamp) {
    const UpdateReply selhani[] = {{200, polozka("61", "cut", 300), UpdateReply::Kind::Cut},
                                   {500, polozka("61", "error", 300)},
                                   {200, {}, UpdateReply::Kind::Stall},
                                   {200, polozka("61", "slow", 300), UpdateReply::Kind::Trickle},
                                   {200, "<html>no items</html>"}};
    for (const UpdateReply& odpoved : selhani) {
        server.reply(strana(100, 0), {200, polozka("60", "kept", 200)});
        server.reply(strana(100, 1), odpoved);
        server.reply(strana(100, 2), {200, kKonec});
        const size_t dotazu = server.queries(kSkript).size();
        EXPECT_FALSE(sluzba(1500, 3000).AktualizujSlovicka(0, {}));
        EXPECT_EQ(server.queries(kSkript).size(), dotazu + 3) << "the count and two pages";
        EXPECT_EQ(slovo(60, 0), QStringLiteral("kept"));
        EXPECT_EQ(pocet(QStringLiteral("slovnik"), 61, 0), 0);
        EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("100"));
        EXPECT_EQ(storedSetting(fixture.db(), 0, 55), QString());
    }
}

// The word check and the level recount follow a failed run only when it stored a word.
TEST_F(UpdateClientTest, AFailedRunChecksTheWordsOnlyWhenItStoredOne) {
    const struct {
        const char* nazev;
        UpdateReply strana0;
        bool kontrola;
    } pripady[] = {{"page 0 fails", {500, polozka("60", "x", 200)}, false},
                   {"page 1 fails", {200, polozka("60", "kept", 200)}, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        fixture.db().execute(QStringLiteral("UPDATE slovnik SET ureven_norm = NULL"));
        server.reply(strana(100, 0), p.strana0);
        server.reply(strana(100, 1), {500, {}});
        QStringList kroky;
        AktualizaceSlovniku::Vystupy vystupy;
        vystupy.prubeh = [&kroky](const QString& text) { kroky << text; };
        EXPECT_FALSE(sluzba().AktualizujSlovicka(0, vystupy));
        EXPECT_EQ(kroky.contains(QStringLiteral("Probíhá kontrola slovíček")), p.kontrola) << kroky.join(u',').toStdString();
        EXPECT_EQ(kroky.contains(QStringLiteral("Přepočítání úrovně lekcí")), p.kontrola);
        EXPECT_EQ(hodnota(QStringLiteral("SELECT count(*) FROM slovnik WHERE ureven_norm IS NULL")).toInt() == 0,
                  p.kontrola);
    }
}

// A page whose connection closes mid-body with no length declared arrives without an error. An item that
// opens and never closes tells that it was cut short: none of that page is stored. A page cut where an
// item ends leaves only the service's count to tell: the pages held fewer items than it announced. Either
// way the run fails as a reply that came not whole, the words stored before stay, and the stamp stays where
// it was, so the next run fetches the missing words. The count the window asked for is not asked again.
TEST_F(UpdateClientTest, APageCutShortWithoutALengthOrFewerItemsThanAnnouncedAreNotWhole) {
    using Selhani = AktualizaceSlovniku::Selhani;
    const QByteArray strana1 = polozka("61", "first", 300) + polozka("62", "second", 310);
    const struct {
        const char* nazev;
        QByteArray pocet;
        UpdateReply strana1;
        bool dokonceno;
        std::vector<int> ulozeno;
    } pripady[] = {
        {"cut inside an item",
         "1",
         {200, polozka("61", "first", 300), UpdateReply::Kind::CutUndeclared},
         false,
         {60}},
        {"cut where an item ends", "3", {200, polozka("61", "first", 300)}, false, {60, 61}},
        {"as many as announced", "2", {200, polozka("61", "first", 300)}, true, {60, 61}},
        {"more than announced", "2", {200, strana1}, true, {60, 61, 62}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
        fixture.db().execute(QStringLiteral("DELETE FROM slovnik WHERE user = 0 AND idw BETWEEN 60 AND 62"));
        fixture.db().execute(QStringLiteral("DELETE FROM user_set WHERE promena = '55'"));
        server.reply(kPocet, {200, p.pocet});
        server.reply(strana(100, 0), {200, polozka("60", "kept", 200)});
        server.reply(strana(100, 1), p.strana1);
        server.reply(strana(100, 2), {200, kKonec});
        auto klient = sluzba();
        ASSERT_EQ(klient.PocetAktualizaci(0), p.pocet.toInt());
        const size_t pocetDotazu = server.queries(kSkript).size();
        EXPECT_EQ(klient.AktualizujSlovicka(0, {}), p.dokonceno);
        const std::vector<QString> dotazy = server.queries(kSkript);
        EXPECT_EQ(std::count(dotazy.begin() + static_cast<std::ptrdiff_t>(pocetDotazu), dotazy.end(),
                             QStringLiteral("akce=pocet&minzmena=100")),
                  0);
        std::vector<int> ulozeno;
        for (int idw : {60, 61, 62})
            if (pocet(QStringLiteral("slovnik"), idw, 0) == 1)
                ulozeno.push_back(idw);
        EXPECT_EQ(ulozeno, p.ulozeno);
        if (p.dokonceno) {
            EXPECT_NE(storedSetting(fixture.db(), 0, 11), QStringLiteral("100"));
            continue;
        }
        EXPECT_EQ(klient.PosledniSelhani(), Selhani::Neuplna);
        EXPECT_EQ(storedSetting(fixture.db(), 0, 11), QStringLiteral("100"));
        EXPECT_EQ(storedSetting(fixture.db(), 0, 55), QString());
    }
}

TEST_F(UpdateClientTest, TheProbeGoesThroughTheSystemProxy) {
    qputenv("http_proxy", server.baseUrl().toUtf8());
    qunsetenv("no_proxy");
    server.reply(kProbe, {200, "7"});
    Aktualizace::Pripojeni pripojeni;
    pripojeni.zaklad = QUrl(QStringLiteral("http://aktualizace.tarvenix.invalid"));
    EXPECT_TRUE(Aktualizace::Sluzba(pripojeni, 9042).JeSluzbaDostupna());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests().front().proxy);
    EXPECT_EQ(server.requests().front().line,
              "GET http://aktualizace.tarvenix.invalid/Orvanta4.php?akce=pocet&minzmena=0 HTTP/1.1");
}

// The requests go through the network module, loaded at the first one: the program maps no network
// library until then.
// A module stays loaded once a process has used it, so the first request is made by a fresh process.
TEST_F(UpdateClientTest, TheFirstRequestLoadsTheNetworkModule) {
    server.reply(kProbe, {200, "7"});
    const ChildResult dotaz = runChild(helperProgram(), {QStringLiteral("update"), server.baseUrl()});
    ASSERT_TRUE(dotaz.finished) << dotaz.err.toStdString();
    EXPECT_EQ(dotaz.exitCode, 0) << dotaz.err.toStdString();
    EXPECT_EQ(dotaz.out.trimmed(), QStringLiteral("unmapped available mapped"));
    EXPECT_EQ(server.requests().size(), 1u);
}

// Without the module a request gets no answer, and the first one says which file is missing; the start's
// probe says nothing.
TEST_F(UpdateClientTest, WithoutTheNetworkModuleTheFirstRequestSaysWhichFileIsMissing) {
    QTemporaryDir bezModulu;
    platform::OdlozenaSit sit({bezModulu.path()});
    sit.otestuj();
    EXPECT_TRUE(zpravy.shown().empty());
    zpravy.answer(MsgAnswer::Ok);
    const platform::HttpDotaz dotaz{QUrl(server.baseUrl() + kProbe), QStringLiteral("Internet"), 1000, 1000, 100};
    for (int i = 0; i < 2; ++i) {
        const platform::HttpOdpoved odpoved = sit.stahni(dotaz);
        EXPECT_FALSE(odpoved.telo);
        EXPECT_EQ(odpoved.stav, 0);
    }
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text,
              QStringLiteral("Připojení k internetu není možné: chybí nebo je poškozená část programu, soubor "
                             "libtarvenix_network.so. Nainstalujte program znovu."));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace

