/*
 * Runs the settings window's update page against a scripted local server and draws it at rest,
 * while a page is awaited, and after each of three runs. The server keeps its replies by path, and
 * each block replaces just those that its run needs to differ, so the blocks depend on their
 * order. The client and the message service are swapped in before the first window is built; the
 * boxes that a run opens are drawn into the same sheet and closed by a timer. At the end the
 * former client is put back and the sheet is saved.
 */
#include "update_page_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "core/windows/frm_nastaveni.h"
#include "exchange/aktualizace.h"
#include "menu_click.h"
#include "platform/qt_message_boxes.h"
#include "platform/services.h"
#include "support/update_server.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace gallery {

namespace {

using testsupport::UpdateReply;

// The replies and the watch on the queries are both keyed on this path followed by the query text.
const QString kSkript = QStringLiteral("/Orvanta4.php");

// Page 1 gives "/Orvanta4.php?akce=akt&minzmena=100&strana=1". The fixed 100 equals the value
// stored in property 11 before the runs; with another number the requests would not meet the
// prepared replies.
QString strana(int cislo) {
    return QStringLiteral("/Orvanta4.php?akce=akt&minzmena=100&strana=%1").arg(cislo);
}

// One item as the service sends it, in Windows-1250 ("kůň" is 6B F9 F2).
QByteArray polozka(int id, const QByteArray& slovo, const QByteArray& popis, int zmena) {
    // The texts go in as raw bytes and unescaped, so the caller passes them already encoded and
    // without markup characters.
    return "<item><id>" + QByteArray::number(id) + "</id><slovo>" + slovo + "</slovo><popis>" + popis +
           "</popis><vysvetleni></vysvetleni><vyslovnost>v</vyslovnost><obrazek><none></obrazek>"
           "<zvuk><none></zvuk><slovnidruh>1</slovnidruh><uroven>1</uroven><anglictina>0</anglictina>"
           "<forma>0</forma><zmena>" +
           QByteArray::number(zmena) + "</zmena></item>";
}

// The program's own boxes, each drawn into the sheet while it is open and then closed with its button.
class KreslenePoznamky final : public platform::MessageBoxes {
public:
    explicit KreslenePoznamky(ContactSheet& sheet) : m_sheet(sheet) {}
    platform::MsgAnswer show(const platform::Message& message) override {
        // The call at the end of show blocks until the box is closed, so the drawing is queued
        // beforehand and runs inside the box's own event loop. The message is captured by value.
        QTimer::singleShot(0, [this, message] {
            // When the active modal widget is not a QMessageBox, nothing is drawn and nothing is
            // closed.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QImage obraz = box->grab().toImage();
            m_sheet.add(QStringLiteral("box \"%1\"").arg(message.text), obraz.size(),
                        [obraz](QImage& cell) { cell = obraz; });
            // Ends the box's event loop directly, which lets the blocked show call return; the
            // answer is what m_boxy makes of that result.
            box->done(0);
        });
        return m_boxy.show(message);
    }

private:
    // Held by reference, so the sheet must outlive this object.
    ContactSheet& m_sheet;
    platform::QtMessageBoxes m_boxy;
};

// Draws the window once the server has been asked for the page, while the client waits for its answer.
void nakresliPriCekani(ContactSheet& sheet, frmNastaveni& okno, const testsupport::UpdateServer& server,
                       const QString& cekanaStrana) {
    // The timer is a child of the window, so it ends with it if the awaited page is never asked
    // for, and its lambda cannot run on a destroyed window.
    auto* hlidac = new QTimer(&okno);
    QObject::connect(hlidac, &QTimer::timeout, [&sheet, &okno, &server, cekanaStrana, hlidac] {
        // The server lists the queries without their path, so the path and the question mark are
        // put back before the comparison with the awaited address.
        for (const QString& dotaz : server.queries(kSkript))
            if (kSkript + u'?' + dotaz == cekanaStrana) {
                // Stopped before the drawing, so that a further tick cannot draw the window twice.
                // The timer is deleted later because its own signal is still being handled.
                hlidac->stop();
                hlidac->deleteLater();
                addDialog(sheet, QStringLiteral("during a run: page 0 stored, page 1 awaited"), okno);
                // The run is still going on in this window, so it is shown again after the
                // drawing.
                okno.show();
                return;
            }
    });
    hlidac->start(10);
}

} // namespace

bool saveUpdatePageSheets(const QString& folder) {
    // Only the local server is asked, never through a proxy of the environment.
    qunsetenv("http_proxy");
    qputenv("no_proxy", "127.0.0.1");
    testsupport::UpdateServer server;
    const QByteArray verze = QByteArray::number(Aktualizace::KodVerzeProgramu());
    // The server reports the program's own version code, so the first run meets no newer version.
    server.reply(QStringLiteral("/download/TXversion.txt"), {200, verze});
    server.reply(kSkript + QStringLiteral("?akce=pocet&minzmena=0"), {200, "3"});
    server.reply(kSkript + QStringLiteral("?akce=pocet&minzmena=100"), {200, "3"});
    // The two items here and the one that page 1 delivers in the second run make up the count of
    // 3. The literal is split after \xF8 because the letters of "ebec" are hexadecimal digits and
    // would be read as part of the escape.
    server.reply(strana(0), {200, polozka(990001, "horse", "k\xF9\xF2", 120) + polozka(990002, "stallion",
                                                                                       "h\xF8"
                                                                                       "ebec",
                                                                                       95)});
    server.reply(strana(2), {200, "nic nenalezeno! txtbreakpoint..."});
    Aktualizace::Pripojeni pripojeni;
    pripojeni.zaklad = QUrl(server.baseUrl());
    // The stalled page 1 holds the first run for this one second, which leaves the 10 ms watch
    // ample time to draw the window.
    pripojeni.casovyLimitMs = 1000;
    Aktualizace::Sluzba klient(pripojeni);
    // The former client is kept for the end, because klient is local and must not stay installed
    // after the function returns.
    AktualizaceSlovniku* predtim = nastavAktualizaciSlovniku(&klient);

    ContactSheet sheet(QStringLiteral("Settings window, the update page through a run"), 1300);
    KreslenePoznamky poznamky(sheet);
    // Starts from the current services and replaces the message boxes alone.
    platform::Services sluzby = platform::services();
    sluzby.messages = &poznamky;
    const platform::ScopedServices instalovane(sluzby);
    Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
    Uzivatel().SetVlastnost(55, 2, QStringLiteral("1.5.2026"), true, true);
    {
        frmNastaveni nastaveni;
        nastaveni.User(Uzivatel());
        nastaveni.show();
        // Row 4, counted from 0, is the update page.
        klikNaRadek(nastaveni.OptionSetting1(), 4);
        sheet.heading(QStringLiteral("At rest, then a run whose page 1 stalls past the time-out"));
        addDialog(sheet, QStringLiteral("at rest, the stored date"), nastaveni);
        nastaveni.show();
        server.reply(strana(1), {200, {}, UpdateReply::Kind::Stall});
        // The watch has to be running before the click, since Click returns only when the run is
        // over.
        nakresliPriCekani(sheet, nastaveni, server, strana(1));
        Q_EMIT nastaveni.cmdAktualizace().Click();
        addDialog(sheet, QStringLiteral("after the failed run"), nastaveni);
    }
    {
        frmNastaveni nastaveni;
        nastaveni.User(Uzivatel());
        nastaveni.show();
        klikNaRadek(nastaveni.OptionSetting1(), 4);
        sheet.heading(QStringLiteral("A completed run after the question of a newer version (answered No)"));
        // Replaces the version reply with the program's own code plus one, which brings up the
        // question of a newer version.
        server.reply(QStringLiteral("/download/TXversion.txt"),
                     {200, QByteArray::number(Aktualizace::KodVerzeProgramu() + 1)});
        // Takes the place of the stalled reply, so the run now passes page 1 and reaches page 2,
        // which carries no item.
        server.reply(strana(1), {200, polozka(990003, "pony", "pon\xEDk", 130)});
        Q_EMIT nastaveni.cmdAktualizace().Click();
        addDialog(sheet, QStringLiteral("after the completed run"), nastaveni);
    }
    {
        frmNastaveni nastaveni;
        nastaveni.User(Uzivatel());
        nastaveni.show();
        klikNaRadek(nastaveni.OptionSetting1(), 4);
        sheet.heading(QStringLiteral("A server that answers the count with an error page"));
        // Set back to 100, whatever the completed run has stored, so that the count request
        // matches the 404 reply prepared below.
        Uzivatel().SetVlastnost(11, 2, QStringLiteral("100"), true, true);
        server.reply(kSkript + QStringLiteral("?akce=pocet&minzmena=100"),
                     {404, "<html><body>Not Found</body></html>"});
        Q_EMIT nastaveni.cmdAktualizace().Click();
        addDialog(sheet, QStringLiteral("after the failed count"), nastaveni);
    }
    // Has to happen while klient still exists.
    nastavAktualizaciSlovniku(predtim);
    return sheet.save(folder + QStringLiteral("/windows_settings_update.png"));
}

} // namespace gallery
