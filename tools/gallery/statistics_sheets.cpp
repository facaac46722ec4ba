/*
 * Fakes a few weeks of study in a copy of the program database and photographs the statistics
 * pages and charts that result. Login comes first, because the answers are written under the
 * current user's id; the pages are then opened one after another in the main window, grabbed and
 * deleted. One C_zkouseni is handed to all the pages and finally to saveCharts, which refills it
 * with its own words. The database copy has to stay open until the charts are done, since they
 * load words too.
 */
#include "statistics_sheets.h"

#include "app/frm_main.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "learning/c_zkouseni.h"
#include "platform/database/connection.h"
#include "platform/numerics.h"
#include "program_copy.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/start_flag.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_datum.h"
#include "windows/statistics/frm_generator.h"
#include "windows/statistics/frm_generator_uroven.h"
#include "windows/statistics/frm_statistka.h"
#include "windows/statistics/frm_statistka_souhrn.h"
#include "windows/statistics/graf_statistika_souhrn.h"
#include "windows/statistics/graf_uspesnost.h"
#include "windows/statistics/slovicka_graf.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace gallery {

namespace {

// Days before today on which the user met new words, and how many.
constexpr struct {
    // The counts add up to 146, the LIMIT of the query in zodpovezSlova. The days run from oldest
    // to newest, and test numbers are given out in that order.
    int predDny;
    int slovicek;
} kDny[] = {{40, 12}, {33, 25}, {27, 8}, {20, 30}, {14, 18}, {9, 22}, {4, 15}, {1, 10}, {0, 6}};

// The user answered shipped words on the days above, most of them right, some several times, and
// remembered each from its first day.
void zodpovezSlova() {
    // Needs a logged-in user, whose id goes into each row. With fewer than 146 words in the
    // dictionary the last days get fewer words or none, as i stops at the end of the list.
    platform::db::Connection& db = DB_Init::Databaze();
    QList<int64_t> slova;
    for (auto c = db.query(QStringLiteral("SELECT idw FROM slovnik WHERE user = 0 ORDER BY idw LIMIT 146"));
         !c.eof(); c.moveNext())
        slova << c.field(0).toInt64();
    const QDate dnes = Main_hlavni::DatumZCislaDne(Main_hlavni::DnesniCisloDne());
    const long long user = Uzivatel().GetId();
    int i = 0;
    int zkouseni = 1;
    for (const auto& den : kDny) {
        const int32_t cislo = Main_hlavni::CisloDne(dnes.addDays(-den.predDny));
        for (int n = 0; n < den.slovicek && i < slova.size(); ++n, ++i) {
            const long long idw = slova[i];
            // Word i gets i % 4 + 1 answers, and one is wrong when i + k divides by 5. Word 3 gets
            // four: sums 3, 4, 5 and 6, so its third answer is wrong; word 0 gets a single wrong
            // one.
            for (int k = 0; k <= i % 4; ++k)
                db.insertRow(QStringLiteral("slovnik_statistika"),
                             {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                             {idw, zkouseni, user, QString(), cislo, platform::db::Value::boolean((i + k) % 5 != 0)});
            // One row per word, while the statistics table may get up to four; i never goes back,
            // so no word is entered for two days.
            db.insertRow(QStringLiteral("slovnik_ltm"), {"user", "pamettyp", "idw", "prvnip"},
                         {user, 0, idw, cislo});
        }
        ++zkouseni;
    }
}

// Words of a running test with knowledge from none to well known, some answered wrong a few times.
void vyzkousejSlova(C_zkouseni& zkouseni) {
    // Works on the collection inside zkouseni, so whatever an earlier page left there is dropped
    // first. The filter and the limit have to be set before NactiVse, which does the loading.
    C_slovicko_kolekce& k = zkouseni.Kolekce_slovicek();
    k.clear();
    k.SetPouzePouzita(false);
    k.SetLimit(40);
    k.NactiVse();
    for (int i = 0; i < zkouseni.Count(); ++i) {
        C_slovicko& s = *zkouseni.Item(i);
        // Each seventh word, from word 0, gets no knowledge at all; the others rise by 2 per
        // place, from 22 for word 1 to 98 for word 39.
        if (i % 7 != 0)
            s.PripoctiNahodu(static_cast<int16_t>(20 + 2 * i), 0);
        // Gives 0, 1, 2, 3 wrong answers in turn: for i = 3, 15 % 4 = 3.
        for (int chyb = 0; chyb < (i * 5) % 4; ++chyb)
            s.HodnoceniSlovicka(false, zkouseni, QStringLiteral("?"));
    }
}

// The pointer moved over the day chart's plot box at this share of its width, halfway down.
void najedNaGraf(windows::GrafStatistikaSouhrn& graf, double podil) {
    QWidget& picv = graf.picv();
    // A share of 1.0 would land one pixel past the right edge, so x is held to width - 1.
    const QPoint bod(std::min(picv.width() - 1, static_cast<int>(picv.width() * podil)), picv.height() / 2);
    QMouseEvent pohyb(QEvent::MouseMove, bod, picv.mapToGlobal(bod), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // Sent straight to the plot box and handled before the call returns, so the caller can grab
    // the frame at once and the real pointer plays no part.
    QApplication::sendEvent(&picv, &pohyb);
}

bool saveCharts(const QString& folder, C_zkouseni& zkouseni) {
    ContactSheet sheet(QStringLiteral("Success-rate bars, knowledge and error curves"), 1400);
    const QDate dnes = Main_hlavni::DatumZCislaDne(Main_hlavni::DnesniCisloDne());
    // Builds a fresh chart for each cell, with its width given in twips. The grab refers to the
    // local graf, so it has to run before this lambda ends.
    const auto sloupce = [&](const QString& popis, int polozek, int sirka) {
        windows::Graf_uspesnost graf;
        graf.resize(platform::twipsToPixels(sirka), platform::twipsToPixels(4200));
        // Dates are three days apart and end three days before today: 14 items start 42 days back.
        // Modulo 101 keeps the rates within 0 to 100: 20, 57, 94, then 131 % 101 = 30.
        for (int i = 0; i < polozek; ++i)
            graf.AddItem(dnes.addDays(3 * (i - polozek)).toString(QStringLiteral("d.M.yyyy")), QString(),
                         static_cast<int16_t>((37 * i + 20) % 101), 0);
        graf.ZobrazPrehled();
        sheet.add(popis, graf.size(), [&](QImage& cell) { cell = grabShown(graf); });
    };
    sloupce(QStringLiteral("Graf_uspesnost: 14 dates, the newest that fit"), 14, 9000);
    sloupce(QStringLiteral("Graf_uspesnost: no items"), 0, 6000);

    // Has to come before the charts below get the test, as they draw its words.
    vyzkousejSlova(zkouseni);
    windows::SlovickaGraf znalost;
    znalost.setZkouseni(zkouseni);
    sheet.add(QStringLiteral("SlovickaGraf at its design size"), znalost.size(),
              [&](QImage& cell) { cell = grabShown(znalost); });
    // The same widget is reused, so the first grab must be finished before this resize; Nakresli
    // then draws the curve for the new size.
    znalost.resize(600, 260);
    znalost.Nakresli();
    sheet.add(QStringLiteral("SlovickaGraf, larger"), znalost.size(),
              [&](QImage& cell) { cell = grabShown(znalost); });
    windows::SlovickaGrafChyb chyby;
    chyby.setZkouseni(zkouseni);
    sheet.add(QStringLiteral("SlovickaGrafChyb at its design size"), chyby.size(),
              [&](QImage& cell) { cell = grabShown(chyby); });
    return sheet.save(QDir(folder).filePath(QStringLiteral("statistics_charts.png")));
}

} // namespace

// Returns false if the copy can't be opened, before any global state is touched.
bool saveStatisticsSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    controls::NastavStartDokoncen(true);
    zodpovezSlova();
    const QSize velikost(1000, 700);
    app::frmmain().resize(velikost);
    ContactSheet sheet(QStringLiteral("Statistics, revision and word draw pages"), 2 * velikost.width() + 40);
    C_zkouseni zkouseni;

    // static_cast checks nothing at run time, so the page number and the window type must agree,
    // here and for pages 3 and 1 below.
    auto* souhrn = static_cast<windows::frmStatistkaSouhrn*>(windows::OtevriStranku(2, zkouseni));
    addFrame(sheet, QStringLiteral("\"Statistika\", page 2"));
    // The reference points into the page, so both hovers have to come before the page is deleted.
    windows::GrafStatistikaSouhrn& graf = souhrn->Graf_uspesnost1();
    najedNaGraf(graf, 0.5);
    addFrame(sheet, QStringLiteral("a point in the middle hovered"));
    najedNaGraf(graf, 1.0);
    addFrame(sheet, QStringLiteral("the last point hovered"));
    delete souhrn;

    auto* revize = static_cast<windows::frmStatistka*>(windows::OtevriStranku(3, zkouseni));
    addFrame(sheet, QStringLiteral("\"Revize\", page 3"));
    windows::frmDatum datum;
    datum.Zkouseni(zkouseni);
    datum.Datum().setValue(0);
    datum.PocetDni().setValue(7);
    addDialog(sheet, QStringLiteral("\"Nastavení omezení na datum\", the last 7 days"), datum);
    delete revize;

    auto* generator = static_cast<windows::frmGenerator*>(windows::OtevriStranku(1, zkouseni));
    addFrame(sheet, QStringLiteral("\"Generování lekce\", page 1, empty"));
    // Emits the ribbon's own signal, which runs the page's handler as a press on that button
    // would.
    Q_EMIT generator->MyRibbon1().Click(QStringLiteral("gener"));
    addFrame(sheet, QStringLiteral("after \"Generovat\""));
    windows::frmGeneratorUroven filtr;
    filtr.Kolekce(zkouseni.Kolekce_slovicek());
    addDialog(sheet, QStringLiteral("\"Filtr\""), filtr);
    delete generator;

    // The windows go before the start flag is reset and before copy, a local of this function, is
    // destroyed.
    app::uvolniOknaStartu();
    controls::NastavStartDokoncen(false);
    // If the first sheet can't be saved, && skips the charts as well.
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_statistics.png"))) &&
           saveCharts(folder, zkouseni);
}

} // namespace gallery
