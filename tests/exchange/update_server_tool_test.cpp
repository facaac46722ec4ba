// The hand-run update server: it serves a folder of replies by path and query, answers anything else
// with 404, logs every request, and refuses a wrong command line or a missing folder.
#include "exchange/stahni_text.h"
#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the update server as a child process on a temporary folder and judges it by its output,
// replies and exit code. The first test takes the server's address from the output, downloads from
// it with StahniText and then waits for the matching log line; one growing output text serves both
// waits. The second gives the tool arguments that it must refuse and lets it run to its end.
void zapis(const QString& cesta, const QByteArray& bajty) {
    // A failed ASSERT returns from this helper alone; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
}

// Reads the tool's output until it holds the text or a generous deadline passes.
QString cekejNa(QProcess& nastroj, QString& vystup, const QString& text) {
    const QDeadlineTimer konec(60000);
    // The gathered text is looked at first, so a line that came together with an earlier one is
    // found without waiting. The tool's exit ends the loop too, so the caller must check what came
    // back.
    while (!vystup.contains(text) && !konec.hasExpired() && nastroj.state() == QProcess::Running) {
        nastroj.waitForReadyRead(500);
        vystup += QString::fromUtf8(nastroj.readAllStandardOutput());
    }
    return vystup;
}

// The folder as an absolute path, and as a path relative to the tool's working folder.
TEST(UpdateServerTool, ServesTheFolderByPathAndQueryAndLogsEveryRequest) {
    qunsetenv("http_proxy");
    qputenv("no_proxy", "127.0.0.1,localhost");
    QTemporaryDir slozka;
    zapis(slozka.filePath(QStringLiteral("download/TXversion.txt")), "9043");
    // The query is part of the file's name, so strana=0 has a file and strana=1 has none. The two
    // escaped bytes are ů and ň in Windows-1250.
    zapis(slozka.filePath(QStringLiteral("Orvanta4.php?akce=akt&minzmena=0&strana=0")),
          "<item>k\xf9\xf2</item>");
    const QFileInfo cesta(slozka.path());
    for (const QString& argument : {cesta.absoluteFilePath(), QStringLiteral("./") + cesta.fileName()}) {
        SCOPED_TRACE(argument.toStdString());
        QProcess nastroj;
        nastroj.setWorkingDirectory(cesta.absolutePath());
        nastroj.start(QStringLiteral(TARVENIX_UPDATE_SERVER_TOOL), {argument});
        ASSERT_TRUE(nastroj.waitForStarted(60000));
        QString vystup;
        // Without the marker the address comes out empty, and the ASSERT below stops the test.
        const QString adresa = cekejNa(nastroj, vystup, QStringLiteral("\n"))
                                   .section(QStringLiteral("TARVENIX_UPDATE_URL="), 1)
                                   .section(u'\n', 0, 0);
        ASSERT_TRUE(adresa.startsWith(QStringLiteral("http://127.0.0.1:"))) << vystup.toStdString();
        Aktualizace::Pripojeni pripojeni;
        const struct {
            const char* cil;
            std::optional<QString> telo;
        } pripady[] = {
            {"/download/TXversion.txt", QStringLiteral("9043")},
            {"/Orvanta4.php?akce=akt&minzmena=0&strana=0", QStringLiteral("<item>kůň</item>")},
            {"/Orvanta4.php?akce=akt&minzmena=0&strana=1", std::nullopt},
        };
        for (const auto& p : pripady) {
            EXPECT_EQ(Aktualizace::StahniText(QUrl(adresa + QLatin1String(p.cil)), pripojeni).telo, p.telo)
                << p.cil;
            // The log line may arrive after the reply, so it is waited for; the request without a
            // file must be logged too.
            EXPECT_TRUE(cekejNa(nastroj, vystup, QLatin1String(p.cil) + QStringLiteral(" | Internet\n"))
                            .contains(QLatin1String(p.cil) + QStringLiteral(" | Internet\n")))
                << vystup.toStdString();
        }
        nastroj.kill();
        nastroj.waitForFinished();
    }
}

TEST(UpdateServerTool, AWrongCommandLineOrAMissingFolderServesNothing) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("soubor.txt"));
    zapis(soubor, "9043");
    // Code 2 goes with wrong arguments, 1 with a folder that is missing or is a plain file.
    const struct {
        QStringList argumenty;
        int kod;
        const char* chyba;
    } pripady[] = {
        {{}, 2, "Použití: update_server"},
        {{slozka.path(), QStringLiteral("port")}, 2, "Použití: update_server"},
        {{slozka.filePath(QStringLiteral("chybi"))}, 1, "neexistuje"},
        {{QStringLiteral("chybi-relativne")}, 1, "neexistuje"},
        {{soubor}, 1, "neexistuje"},
    };
    for (const auto& p : pripady) {
        const testsupport::ChildResult vysledek =
            testsupport::runChild(QStringLiteral(TARVENIX_UPDATE_SERVER_TOOL), p.argumenty);
        EXPECT_TRUE(vysledek.finished);
        EXPECT_EQ(vysledek.exitCode, p.kod) << p.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(vysledek.err.contains(QString::fromUtf8(p.chyba))) << vysledek.err.toStdString();
        EXPECT_TRUE(vysledek.out.isEmpty());
    }
}

} // namespace
