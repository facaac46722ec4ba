// The update page of the settings window with the real client against a local server on 127.0.0.1: a
// missing server, a count that fails after a good probe, and a page that fails in the middle of a run;
// and the limits every request of the update carries, recorded by a network of the test's.
#include "core/main_hlavni.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows_fixture.h"
#include "exchange/aktualizace.h"
#include "platform/database/connection.h"
#include "platform/database/transaction.h"
#include "platform/sit.h"
#include "platform/text_file_1250.h"
#include "support/english_locale.h"
#include "support/save_fault.h"
#include "support/update_server.h"
#include "support/waiting_input.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"

#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QUrlQuery>
#include <optional>

using namespace testsupport;
using platform::MsgAnswer;

namespace {

const QString kNepripojeno = QStringLiteral(
    "Program se nemůže připojit na internet, zkontrolujte prosím nastavení internetu a brány firewall");
const QString kSelhala = QStringLiteral("Služba pro aktualizaci slovíček selhala, zkuste to prosím později");
const QString kProbe = QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=0");

QString strana(int cislo) {
    return QStringLiteral("/Orvanta4.php?akce=akt&minzmena=100&strana=%1").arg(cislo);
}

const QByteArray kPolozka = "<item><id>60</id><slovo>kept</slovo><popis>p</popis><vysvetleni></vysvetleni>"
                            "<vyslovnost>v</vyslovnost><obrazek><none></obrazek><zvuk><none></zvuk>"
                            "<slovnidruh>1</slovnidruh><uroven>1</uroven><anglictina>0</anglictina>"
                            "<forma>0</forma><zmena>200</zmena></item>";

// Once the window turns disabled, as a run starts, tries Esc and the close button at the next turn of the
// event loop, which comes only within the run (it waits for the server): so the try always falls within.
class PokusOZavreni final : public QObject {
public:
    explicit PokusOZavreni(frmNastaveni& okno) : m_okno(okno) { okno.installEventFilter(this); }
    bool zkouseno = false;

protected:
    bool eventFilter(QObject*, QEvent* udalost) override {
        if (udalost->type() != QEvent::EnabledChange || m_okno.isEnabled() || m_naplanovano)
            return false;
        m_naplanovano = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                zkouseno = true;
                EXPECT_FALSE(m_okno.isEnabled()) << "the run is still on";
                m_okno.reject();
                EXPECT_FALSE(m_okno.close());
                EXPECT_TRUE(m_okno.isVisible());
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    frmNastaveni& m_okno;
    bool m_naplanovano = false;
};

class SettingsUpdateTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        qunsetenv("http_proxy");
        qputenv("no_proxy", "127.0.0.1,localhost");
        Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
        Uzivatel().SetVlastnost(55, 2, QStringLiteral("1.5.2026"), true, true);
        server.reply(QStringLiteral("/download/TXversion.txt"), {200, "9042"});
    }
    void TearDown() override { nastavAktualizaciSlovniku(m_predtim); }

    // A client of the address with limits a test can reach: 1.5 s without progress, 3 s in all, 4096 bytes.
    void pouzij(const QUrl& adresa) {
        nainstaluj(
            std::make_unique<Aktualizace::Sluzba>(Aktualizace::Pripojeni{adresa, 1500, 3000, 4096}, 9042));
    }
    // The local server's client, whose service announces and delivers one word, word 60, on its first page.
    void jednoSlovo() {
        server.reply(kProbe, {200, "1"});
        server.reply(QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100"), {200, "1"});
        server.reply(strana(0), {200, kPolozka});
        server.reply(strana(1), {200, "nic nenalezeno! txtbreakpoint..."});
        pouzij(QUrl(server.baseUrl()));
    }
    void nainstaluj(std::unique_ptr<Aktualizace::Sluzba> klient) {
        m_klient = std::move(klient);
        m_predtim = nastavAktualizaciSlovniku(m_klient.get());
    }

    void vOkne(const std::function<void(frmNastaveni&)>& akce) {
        naOkne<frmNastaveni>([akce](frmNastaveni& okno) {
            akce(okno);
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        Uzivatel().Nastaveni();
    }

    // Runs the update from the window and gives the one message it shows; more than one, or none, fails.
    QString jedinaZprava(frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        const size_t predtim = zpravy.shown().size();
        klik(okno.cmdAktualizace());
        EXPECT_EQ(zpravy.shown().size(), predtim + 1) << "one message says it all";
        return zpravy.shown().size() == predtim + 1 ? zpravy.shown().back().text : QString();
    }

    UpdateServer server;

private:
    std::unique_ptr<Aktualizace::Sluzba> m_klient;
    AktualizaceSlovniku* m_predtim = nullptr;
};

TEST_F(SettingsUpdateTest, NoServerOrAFailedCountShowsTheConnectionMessageOnly) {
    QTcpServer zavreny;
    ASSERT_TRUE(zavreny.listen(QHostAddress::LocalHost, 0));
    const quint16 port = zavreny.serverPort();
    zavreny.close();
    pouzij(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    vOkne([this](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        ASSERT_EQ(zpravy.shown().size(), 1u);
        EXPECT_EQ(zpravy.shown().back().text, kNepripojeno);
        EXPECT_FALSE(okno.cmdAktualizace().isHidden());
    });
    EXPECT_EQ(radek(0, 11), QStringLiteral("100"));
}

// The server answered, so the connection is not to blame: the message says that the service failed, and
// the trace names the HTTP status, or the limit that ended a reply too long or too slow.
TEST_F(SettingsUpdateTest, AServerThatAnswersTheProbeOrTheCountWithAnErrorIsAFailedService) {
    const QString pocet = QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100");
    const struct {
        const char* nazev;
        UpdateReply probe, pocet;
        const char* stopa;
    } pripady[] = {
        {"count 500", {200, "3"}, {500, "3"}, "CHYBA - HTTP 500: "},
        {"count 404 page", {200, "3"}, {404, "<html><body>Not Found</body></html>"}, "CHYBA - HTTP 404: "},
        {"count as an HTML page", {200, "3"}, {200, "<html><body>Chyba</body></html>"}, nullptr},
        {"probe 404 page", {404, "<html><body>Not Found</body></html>"}, {200, "3"}, "CHYBA - HTTP 404: "},
        {"probe over the size limit",
         {200, "3" + QByteArray(4096, ' ')},
         {200, "3"},
         "CHYBA - HTTP 200 (odpověď delší než 4096 bajtů): "},
        {"count trickling past the overall deadline",
         {200, "3"},
         {200, "3" + QByteArray(100, ' '), UpdateReply::Kind::Trickle},
         "CHYBA - HTTP 200 (odpověď nepřišla celá do 3 s): "},
    };
    pouzij(QUrl(server.baseUrl()));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        server.reply(kProbe, p.probe);
        server.reply(pocet, p.pocet);
        QFile::remove(Main_hlavni::CestaLogu());
        Main_hlavni::ZapisovatLog = true;
        vOkne([this](frmNastaveni& okno) {
            zpravy.answer(MsgAnswer::Ok);
            klik(okno.cmdAktualizace());
            ASSERT_FALSE(zpravy.shown().empty());
            EXPECT_EQ(zpravy.shown().back().text, kSelhala);
            EXPECT_TRUE(okno.isEnabled());
            EXPECT_EQ(okno.lblAktualizace_min().text(),
                      QStringLiteral("Poslední aktualizace proběhla dne 1.5.2026"));
        });
        Main_hlavni::ZapisovatLog = false;
        if (p.stopa) {
            const QString stopa = platform::readText1250(Main_hlavni::CestaLogu()).text;
            EXPECT_TRUE(stopa.contains(QString::fromUtf8(p.stopa))) << stopa.toStdString();
        }
        EXPECT_EQ(radek(0, 11), QStringLiteral("100"));
    }
}

// An update that queues the user's input as each of its steps ends and checks, as the next one starts, that
// the window's pumps between them let pending events run but not that input.
class UpdateSVstupem final : public AktualizaceSlovniku {
public:
    explicit UpdateSVstupem(CekajiciVstup& vstup) : m_vstup(vstup) {}
    bool JeSluzbaDostupna() override { return true; }
    void ZkontrolujVerzi() override { m_vstup.zarad(); }
    std::optional<int32_t> PocetAktualizaci(int16_t) override {
        m_vstup.overBehemKroku("after the version check");
        m_vstup.zarad();
        return 1;
    }
    bool AktualizujSlovicka(int16_t, const Vystupy& vystupy) override {
        m_vstup.overBehemKroku("after the count");
        vystupy.pocet(QStringLiteral("1"));
        return true;
    }

private:
    CekajiciVstup& m_vstup;
};

TEST_F(SettingsUpdateTest, TheWindowsUpdateRepaintsBetweenItsStepsButTheInputThatWaitsActsAfterTheRun) {
    vOkne([this](frmNastaveni& okno) {
        CekajiciVstup vstup(&okno);
        UpdateSVstupem update(vstup);
        AktualizaceSlovniku* predtim = nastavAktualizaciSlovniku(&update);
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        nastavAktualizaciSlovniku(predtim);
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Aktualizace dokončena"));
        vstup.overPoKroku("frmNastaveni::aktualizace");
    });
}

// A network that records every request and answers it at once: "1" to a count, one word to the first
// page, the end marker to the next and an old version to the version check.
class ZaznamSite final : public platform::Sit {
public:
    platform::HttpOdpoved stahni(const platform::HttpDotaz& dotaz) override {
        dotazy.push_back(dotaz);
        const QUrlQuery dotazUrl(dotaz.adresa);
        const QString akce = dotazUrl.queryItemValue(QStringLiteral("akce"));
        const bool prvni = dotazUrl.queryItemValue(QStringLiteral("strana")) == QLatin1String("0");
        platform::HttpOdpoved odpoved;
        odpoved.stav = 200;
        odpoved.telo = akce == QLatin1String("pocet") ? QByteArray("1")
                       : akce != QLatin1String("akt") ? QByteArray("0")
                       : prvni                        ? kPolozka
                                                      : QByteArray("nic nenalezeno! txtbreakpoint...");
        return odpoved;
    }
    void otestuj() override {}
    std::vector<platform::HttpDotaz> dotazy;
};

// The client as the program installs it: every request of the update, from the probe to the pages, gives
// up after 30 s without progress or 60 s in all and refuses a reply over 16 MiB.
TEST_F(SettingsUpdateTest, EveryRequestOfTheUpdateCarriesTheProgramsLimits) {
    ZaznamSite sit;
    const platform::ScopedSit nainstalovana(sit);
    nainstaluj(std::make_unique<Aktualizace::Sluzba>());
    vOkne([this](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        klik(okno.cmdAktualizace());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Aktualizace dokončena"));
    });
    QStringList cesty;
    for (const platform::HttpDotaz& dotaz : sit.dotazy) {
        cesty << dotaz.adresa.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        EXPECT_EQ(dotaz.agent, QStringLiteral("Internet"));
        EXPECT_EQ(dotaz.casovyLimitMs, 30000);
        EXPECT_EQ(dotaz.celkovyLimitMs, 60000);
        EXPECT_EQ(dotaz.nejvicBajtu, 16 * 1024 * 1024);
    }
    EXPECT_EQ(cesty, (QStringList{QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=0"),
                                  QStringLiteral("/download/TXversion.txt"),
                                  QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100"),
                                  QStringLiteral("/Orvanta4.php?akce=akt&minzmena=100&strana=0"),
                                  QStringLiteral("/Orvanta4.php?akce=akt&minzmena=100&strana=1")}));
}

// A run that fails at its second page, whatever the cause, says why as the first request's failure or a
// failed save does, and that the update can run again, in one message: the first page's word stays
// stored, and the stamp and the date stay as they were, so the next run fetches that word again. A run
// that fails at its first page has kept no word.
TEST_F(SettingsUpdateTest, APageThatFailsSaysWhyKeepsTheEarlierWordsAndTheStoredDate) {
    const QString sluzba = QStringLiteral("služba pro aktualizaci slovíček selhala");
    const QByteArray polozka61 = QByteArray(kPolozka).replace("<id>60</id>", "<id>61</id>");
    const QString zustala =
        QStringLiteral(". Slovíčka přijatá do té doby zůstala uložena; aktualizaci můžete spustit znovu.");
    const PoruchaPripad& zamek = poruchy()[0];
    const PoruchaPripad& plnyDisk = poruchy()[1];
    const PoruchaPripad& bezZapisu = poruchy()[2];
    const struct {
        const char* nazev;
        UpdateReply strana0, strana1;
        const PoruchaPripad* porucha; // strikes at the store of word 61
        QString zprava;
    } pripady[] = {
        {"answered 500", {200, kPolozka}, {500, polozka61}, nullptr, sluzba + zustala},
        {"an error page",
         {200, kPolozka},
         {200, "<html><body>Chyba</body></html>"},
         nullptr,
         sluzba + zustala},
        {"over the size limit",
         {200, kPolozka},
         {200, polozka61 + QByteArray(4096, ' ')},
         nullptr,
         sluzba + zustala},
        {"cut mid-body",
         {200, kPolozka},
         {200, polozka61, UpdateReply::Kind::Cut},
         nullptr,
         sluzba + zustala},
        {"cut mid-body without a length",
         {200, kPolozka},
         {200, polozka61, UpdateReply::Kind::CutUndeclared},
         nullptr,
         QStringLiteral("odpověď služby pro aktualizaci slovíček nepřišla celá") + zustala},
        {"closed without an answer",
         {200, kPolozka},
         {200, polozka61, UpdateReply::Kind::Close},
         nullptr,
         sluzba + zustala},
        {"stalled", {200, kPolozka}, {200, {}, UpdateReply::Kind::Stall}, nullptr, sluzba + zustala},
        {"full disk",
         {200, kPolozka},
         {200, polozka61},
         &plnyDisk,
         QStringLiteral("na disku není dost místa") + zustala},
        {"lock",
         {200, kPolozka},
         {200, polozka61},
         &zamek,
         QStringLiteral("databázi právě používá jiný program") + zustala},
        {"unwritable folder",
         {200, kPolozka},
         {200, polozka61},
         &bezZapisu,
         QStringLiteral("program nemůže zapisovat do své složky") + zustala},
        {"the first page answered 500",
         {500, kPolozka},
         {200, polozka61},
         nullptr,
         sluzba + QStringLiteral(". Aktualizaci můžete spustit znovu.")},
    };
    pouzij(QUrl(server.baseUrl()));
    server.reply(kProbe, {200, "3"});
    server.reply(QStringLiteral("/Orvanta4.php?akce=pocet&minzmena=100"), {200, "3"});
    server.reply(strana(2), {200, "nic nenalezeno! txtbreakpoint..."});
    const auto slovo = [this](int id) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 0 AND idw = ?"), {id})
            .toString();
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        fixture.db().execute(QStringLiteral("DELETE FROM slovnik WHERE user = 0 AND idw IN (60, 61)"));
        server.reply(strana(0), p.strana0);
        server.reply(strana(1), p.strana1);
        std::optional<PoruchaPriZapisu> porucha;
        if (p.porucha)
            porucha.emplace(*p.porucha, 61, "slovnik", "idw");
        vOkne([&](frmNastaveni& okno) {
            EXPECT_EQ(jedinaZprava(okno), QStringLiteral("Aktualizace nebyla dokončena: ") + p.zprava);
            EXPECT_TRUE(okno.isEnabled());
            EXPECT_FALSE(okno.cmdAktualizace().isHidden());
            EXPECT_EQ(okno.lblAktualizace_min().text(),
                      QStringLiteral("Poslední aktualizace proběhla dne 1.5.2026"));
        });
        porucha.reset();
        for (const QString& dotaz : server.queries(QStringLiteral("/Orvanta4.php")))
            EXPECT_FALSE(dotaz.endsWith(QStringLiteral("strana=2")));
        EXPECT_EQ(slovo(60), p.strana0.status == 200 ? QStringLiteral("kept") : QString());
        EXPECT_EQ(slovo(61), QString());
        EXPECT_EQ(radek(0, 11), QStringLiteral("100"));
        EXPECT_EQ(radek(0, 55), QStringLiteral("1.5.2026"));
    }
}

// The pages came and were stored, but the word check after them cannot store the new word's flags or level
// weight: the user reads one message, the update's, which names the cause, and not the database's own
// besides. The stamp and the date stay, so the next run fetches and checks the word again.
TEST_F(SettingsUpdateTest, AFaultDuringTheWordCheckShowsTheUpdatesMessageAlone) {
    jednoSlovo();
    const struct {
        const PoruchaPripad& porucha;
        const char* pricina;
    } pripady[] = {{poruchy()[0], "databázi právě používá jiný program"},
                   {poruchy()[1], "na disku není dost místa"},
                   {poruchy()[2], "program nemůže zapisovat do své složky"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.porucha.nazev);
        fixture.db().execute(QStringLiteral("DELETE FROM slovnik WHERE user = 0 AND idw = 60"));
        std::optional<PoruchaPriZapisu> porucha;
        porucha.emplace(p.porucha, 60, "slovnik", "idw", "UPDATE");
        vOkne([&](frmNastaveni& okno) {
            EXPECT_EQ(jedinaZprava(okno),
                      QStringLiteral("Aktualizace nebyla dokončena: ") + QString::fromUtf8(p.pricina) +
                          QStringLiteral(". Slovíčka přijatá do té doby zůstala uložena; aktualizaci můžete "
                                         "spustit znovu."));
            EXPECT_EQ(okno.lblAktualizace_min().text(),
                      QStringLiteral("Poslední aktualizace proběhla dne 1.5.2026"));
        });
        porucha.reset();
        EXPECT_EQ(fixture.db()
                      .scalar(QStringLiteral("SELECT slovo FROM slovnik WHERE user = 0 AND idw = 60"))
                      .toString(),
                  QStringLiteral("kept"));
        EXPECT_EQ(radek(0, 11), QStringLiteral("100"));
        EXPECT_EQ(radek(0, 55), QStringLiteral("1.5.2026"));
    }
}

// A server that takes the probe's request and never answers is a service that failed, not a missing
// connection; while the probe waits for it, the window takes no input and cannot be closed.
TEST_F(SettingsUpdateTest, AServerThatNeverAnswersTheProbeIsAFailedServiceAndTheWindowWaits) {
    server.reply(kProbe, {200, {}, UpdateReply::Kind::Stall});
    pouzij(QUrl(server.baseUrl()));
    vOkne([this](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        const PokusOZavreni pokus(okno);
        klik(okno.cmdAktualizace());
        EXPECT_TRUE(pokus.zkouseno) << "the window was disabled while the probe waited";
        EXPECT_TRUE(okno.isVisible());
        EXPECT_TRUE(okno.isEnabled());
        ASSERT_EQ(zpravy.shown().size(), 1u);
        EXPECT_EQ(zpravy.shown().back().text, kSelhala);
        EXPECT_FALSE(okno.cmdAktualizace().isHidden());
    });
    EXPECT_EQ(radek(0, 11), QStringLiteral("100"));
}

TEST_F(SettingsUpdateTest, TheLastUpdateDayShowsInCzechFormUnderAnEnglishSystem) {
    const AnglickeProstredi anglicky;
    const struct {
        const char* ulozeno;
        const char* zobrazeno;
    } pripady[] = {{"12.12.26", "12.12.26"}, {"12/24/26", "24.12.26"}, {"2026-03-01", "01.03.26"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozeno);
        Uzivatel().SetVlastnost(55, 2, QString::fromUtf8(p.ulozeno), true, true);
        bool otevreno = false;
        vOkne([&](frmNastaveni& okno) {
            otevreno = okno.isVisible();
            EXPECT_EQ(okno.lblAktualizace_min().text(),
                      QStringLiteral("Poslední aktualizace proběhla dne ") + QString::fromUtf8(p.zobrazeno));
        });
        EXPECT_TRUE(otevreno);
    }
}

TEST_F(SettingsUpdateTest, EscAndTheCloseButtonDoNotCloseTheWindowDuringARun) {
    jednoSlovo();
    vOkne([this](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        const PokusOZavreni pokus(okno);
        klik(okno.cmdAktualizace());
        EXPECT_TRUE(pokus.zkouseno);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Aktualizace dokončena"));
        EXPECT_EQ(okno.lblAktualizace_min().text(), QStringLiteral("Aktualizace byla právě dokončena"));
    });
    EXPECT_EQ(radek(0, 11), QStringLiteral("200"));
}

} // namespace

namespace {

// Records the text a label shows each time it paints, with the label's name, in the order of the paints.
class ZaznamKresleni final : public QObject {
public:
    ZaznamKresleni(QLabel& prubeh, QLabel& pocet) : m_prubeh(prubeh), m_pocet(pocet) {
        prubeh.installEventFilter(this);
        pocet.installEventFilter(this);
    }
    QStringList nakresleno;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint)
            nakresleno << (objekt == &m_prubeh ? QStringLiteral("průběh ") : QStringLiteral("počet ")) +
                              static_cast<QLabel*>(objekt)->text();
        return false;
    }

private:
    QLabel& m_prubeh;
    QLabel& m_pocet;
};

// 120 words more than the fixture holds: the word check's counter reaches 50 and 100 while it runs.
TEST_F(SettingsUpdateTest, TheWordCheckAndTheRecountPaintTheirLabelsAndTheCounterWhileTheyRun) {
    platform::db::Transaction t(fixture.db());
    for (int i = 0; i < 120; ++i)
        fixture.db().insertRow(QStringLiteral("slovnik"),
                               {"idw", "user", "slovo", "obrazek", "zvuk", "forma", "anglictina"},
                               {3000 + i, 0, QStringLiteral("w%1").arg(i), QStringLiteral("<none>"),
                                QStringLiteral("<none>"), 0, 0});
    t.commit();
    jednoSlovo();
    QStringList nakresleno;
    vOkne([this, &nakresleno](frmNastaveni& okno) {
        zpravy.answer(MsgAnswer::Ok);
        // The update page, as the user opens it: the fifth row of the page menu.
        controls::OptionSetting& menu = okno.OptionSetting1();
        const QPoint radek(menu.width() / 2, 4 * (menu.height() / 8) + 4);
        QTest::mouseMove(&menu, radek);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, radek);
        ASSERT_TRUE(okno.cmdAktualizace().isVisible());
        ZaznamKresleni zaznam(okno.lblPrubeh(), okno.lblPocet());
        klik(okno.cmdAktualizace());
        nakresleno = zaznam.nakresleno;
        EXPECT_EQ(zpravy.shown().back().text, QStringLiteral("Aktualizace dokončena"));
    });
    const QStringList poradi{QStringLiteral("průběh Probíhá kontrola slovíček"), QStringLiteral("počet 50"),
                             QStringLiteral("počet 100"), QStringLiteral("průběh Přepočítání úrovně lekcí")};
    qsizetype od = 0;
    for (const QString& ocekavane : poradi) {
        od = nakresleno.indexOf(ocekavane, od);
        EXPECT_GE(od, 0) << ocekavane.toStdString() << " in " << nakresleno.join(u',').toStdString();
        if (od < 0)
            break;
    }
}

} // namespace
