// Printing word lists: pages of both listings on PDF printers, every column of each in its place, the
// footer, texts shortened to their places, the print dialog's printer choice, and jobs handed to a print
// server that takes them, refuses them or goes away.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "printing_fixture.h"
#include "exchange/frm_print.h"
#include "exchange/tisk_slovicek.h"
#include "platform/clock.h"
#include "platform/print_error.h"
#include "platform/printers.h"
#include "platform/services.h"
#include "support/child_process.h"
#include "support/cups_server.h"
#include "support/fixture_database.h"
#include "support/pdf_pages.h"
#include "support/scripted_messages.h"
#include "support/x_server.h"
#include "ui/controls/button_w.h"
#include "ui/controls/pronunciation_renderer.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/lessons/okna_slovicek.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;
using testsupport::PdfPrinters;

class Printing : public testsupport::PrintingFixture {
protected:
    // Gives the dog a black picture of that size in pixels.
    void dogsPicture(QSize size) {
        QDir(fixture.folder()).mkpath(QStringLiteral("PicBank"));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        ASSERT_TRUE(picture.save(QDir(fixture.folder()).filePath(QStringLiteral("PicBank/dog.png"))));
        fixture.db().execute(
            QStringLiteral("UPDATE slovnik SET obrazek = 'dog.png', obsahujeobrazek = ? WHERE "
                           "idw = ? AND user = 0"),
            {platform::db::Value::boolean(true), kDog});
    }

    // Prints the dog alone in the chosen listing and answers its one page; a null picture when there is
    // not exactly one.
    QImage printDog(bool large) {
        MediaZeSouboru media(FileSystem());
        const ScopedMedia installedMedia(media);
        C_slovicko_kolekce words;
        words.SetFiltrIdwIN(QString::number(kDog));
        words.NactiVse();
        EXPECT_EQ(words.Count(), 1);
        const QList<QImage> pages = testsupport::pdfPages(print(words, large), kDpi);
        return pages.size() == 1 ? pages[0] : QImage();
    }

    // The dark pixels of a page within a rectangle in twips.
    static int dark(const QImage& page, const QRectF& twips) {
        const QRect pixels = QRect(int(twips.left() * kDpi / 1440), int(twips.top() * kDpi / 1440),
                                   int(twips.width() * kDpi / 1440), int(twips.height() * kDpi / 1440))
                                 .intersected(page.rect());
        int count = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                count += qGray(page.pixel(x, y)) < 64;
        return count;
    }

    static constexpr int kDpi = 72;
};

TEST_F(Printing, RowsFillA4PagesOfBothListings) {
    testsupport::fillLessonCases(fixture.db());
    const struct {
        int words;
        bool large;
        int pages;
    } cases[] = {{7, true, 1}, {8, true, 2}, {37, false, 1}, {38, false, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::pdfPageCount(print(c.words, c.large)), c.pages)
            << c.words << (c.large ? " large" : " small");
}

TEST_F(Printing, AnEmptyListIsOnePageWithTheFooterAndWordsAreReadable) {
    const QString empty = testsupport::pdfText(print(0, true));
    EXPECT_EQ(testsupport::pdfPageCount(printers.file(QStringLiteral("B"))), 1);
    QStringList words = empty.simplified().split(u' ');
    words.sort();
    EXPECT_EQ(words, (QStringList{"1", "Tarvenix", "Vytisknuto", "programu", "v"}));
    const QString text = testsupport::pdfText(print(3, false));
    EXPECT_TRUE(text.contains(QStringLiteral("cat"))) << text.toStdString();
}

TEST_F(Printing, AnUnwritableFileIsReportedAsAFailedPrint) {
    PdfPrinters broken{{"x/y/z"}, "x/y/z", QStringLiteral("/nonexistent-folder")};
    platform::ScopedPrinters use{broken};
    messages.answer(platform::MsgAnswer::Ok);
    C_slovicko_kolekce words;
    exchange::cTiskSlovicek job;
    job.Seznam(words);
    EXPECT_FALSE(job.Tiskni());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Tisk se nezdařil."));

    // The same through the dialog's button, as a user prints.
    messages.answer(platform::MsgAnswer::Ok);
    exchange::frmPrint dialog;
    ASSERT_TRUE(dialog.TiskSlov(job));
    dialog.show();
    QTest::mouseClick(&dialog.cmdTisk(), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Tisk se nezdařil."));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Printing, APictureTallerThanItsRowShrinksToTheRow) {
    dogsPicture(QSize(60, 600));
    const QImage page = printDog(true);
    ASSERT_FALSE(page.isNull());
    // The row starts 1000 twips from the top and is 2000 high; the footer sits 1000 above the bottom.
    EXPECT_GT(dark(page, QRectF(0, 1000, 11906, 2000)), 100) << "the picture is printed in its row";
    EXPECT_EQ(dark(page, QRectF(0, 3200, 11906, 16838 - 1500 - 3200)), 0) << "and covers nothing below it";
}

// One word with every column filled, printed in each listing: each text column's words stand where the
// listing puts that column, and the pronunciation's glyphs and the picture leave ink in their places. The
// word's row starts 1000 twips from the top; the page is 11906 wide, the right margin 1000.
TEST_F(Printing, EachListingPrintsEveryColumnInItsPlace) {
    const QString pronunciation = QStringLiteral("d0g");
    ASSERT_GT(Main_hlavni::writepronunciationPublic(pronunciation, nullptr, 0, 0, false), 300);
    fixture.db().execute(
        QStringLiteral("UPDATE slovnik SET vysvetleni = 'barks', vyslovnost = ? WHERE idw = ? AND user = 0"),
        {pronunciation, kDog});
    dogsPicture(QSize(40, 40));
    struct Text {
        const char* word;
        double left;        // twips
        double top, bottom; // the band that holds the word's middle
    };
    struct Ink {
        const char* what;
        QRectF where; // twips, where no other column prints
    };
    const struct {
        bool large;
        std::vector<Text> texts;
        std::vector<Ink> inks;
    } listings[] = {
        // English 14 pt and Czech centred 500 below the row's top, the explanation from 1000 below it.
        {true,
         {{"dog", 250, 1400, 1600}, {"pes", 2700, 1400, 1600}, {"barks", 250, 2000, 2400}},
         // The glyphs from 700 below the row's top; the picture centred 1250 left of the right margin.
         {{"pronunciation", QRectF(250, 1710, 2000, 180)}, {"picture", QRectF(9300, 1700, 700, 600)}}},
        // One line centred in a row of 400: Czech 4000 left of the right margin, the glyphs from 3400.
        {false,
         {{"dog", 250, 1100, 1300}, {"pes", 11906 - 1000 - 4000, 1100, 1300}},
         {{"pronunciation", QRectF(3400, 1120, 3000, 160)}}},
    };
    for (const auto& listing : listings) {
        const char* name = listing.large ? "large" : "one-line";
        const QImage page = printDog(listing.large);
        ASSERT_FALSE(page.isNull()) << name;
        const QList<testsupport::PdfWord> words = testsupport::pdfWords(printers.file(QStringLiteral("B")));
        for (const Text& t : listing.texts) {
            const auto found = std::find_if(words.begin(), words.end(), [&](const testsupport::PdfWord& w) {
                return w.text == QString::fromUtf8(t.word);
            });
            ASSERT_NE(found, words.end()) << name << " " << t.word;
            EXPECT_NEAR(found->twips.left(), t.left, 60) << name << " " << t.word;
            EXPECT_GE(found->twips.center().y(), t.top) << name << " " << t.word;
            EXPECT_LE(found->twips.center().y(), t.bottom) << name << " " << t.word;
        }
        for (const Ink& i : listing.inks)
            EXPECT_GT(dark(page, i.where), 10) << name << " " << i.what;
    }
}

// Texts longer than their places, printed in each listing on A4 (11906 twips wide, the right margin 1000):
// each ends with "…" where it is cut, starts where its column does, and its box stays inside its place. The
// word's row starts 1000 twips from the top; its picture, 1500 twips square, is centred 1250 left of the
// right margin, from 8906 across and from 1250 down.
TEST_F(Printing, ATextLongerThanItsPlaceEndsWithAnEllipsisInsideIt) {
    dogsPicture(QSize(100, 100));
    const QString gerrymander =
        QStringLiteral("manipulovat hranice volebních obvodů, manipulace volebními obvody");
    const QString dlouhy =
        QStringLiteral("an instrument that records the electrical activity of the heart as a "
                       "line on paper, used to find disorders of its rhythm and its beat");
    enum Sloupec { English, Czech, Explanation };
    const struct {
        const char* what;
        bool large;
        QString english, czech, explanation;
        Sloupec cut;        // the column looked at
        double left, right; // its place, in twips across
        double middle;      // the middle of its line, in twips down
    } cases[] = {
        // One line: the Czech from 4000 left of the row's right side up to that side, the English up to the
        // pronunciation's glyphs at 3400.
        {"one-line Czech", false, "gerrymander", gerrymander, "", Czech, 11906 - 5000, 11906 - 1000, 1200},
        {"one-line English", false, "electrocardiograph and the paper strip that it prints",
         "elektrokardiograf", "", English, 250, 3400, 1200},
        // Large: the English up to the Czech at 2700; the Czech and the explanation up to the picture.
        {"large English", true, "electrocardiograph", "elektrokardiograf", "", English, 250, 2700, 1500},
        {"large Czech", true, "gerrymander", gerrymander, "", Czech, 2700, 8906, 1500},
        {"large explanation", true, "electrocardiograph", "elektrokardiograf", dlouhy, Explanation, 250, 8906,
         2110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture.db().execute(
            QStringLiteral("UPDATE slovnik SET slovo = ?, popis = ?, vysvetleni = ?, vyslovnost = ? "
                           "WHERE idw = ? AND user = 0"),
            {c.english, c.czech, c.explanation, QStringLiteral("d0g"), kDog});
        ASSERT_FALSE(printDog(c.large).isNull());
        const QString cely = c.cut == English ? c.english : c.cut == Czech ? c.czech : c.explanation;
        QList<testsupport::PdfWord> slova;
        for (const testsupport::PdfWord& w : testsupport::pdfWords(printers.file(QStringLiteral("B"))))
            if (std::abs(w.twips.center().y() - c.middle) < 120 && w.twips.left() > c.left - 60 &&
                w.twips.left() < c.right - 60)
                slova << w;
        ASSERT_FALSE(slova.isEmpty());
        QStringList texty;
        for (const testsupport::PdfWord& w : slova)
            texty << w.text;
        const QString vytisteno = texty.join(u' ');
        EXPECT_NEAR(slova.first().twips.left(), c.left, 60);
        EXPECT_TRUE(vytisteno.endsWith(QChar(0x2026))) << vytisteno.toStdString();
        EXPECT_TRUE(cely.startsWith(vytisteno.chopped(1))) << vytisteno.toStdString();
        EXPECT_GT(vytisteno.size(), cely.size() / 3) << "the place is filled: " << vytisteno.toStdString();
        for (const testsupport::PdfWord& w : slova)
            EXPECT_LE(w.twips.right(), c.right) << w.text.toStdString();
    }
}

// A negative width reaches to the page's right side less its value, not to the row's.
TEST(TextCutting, TheWidthLimitOfATextCell) {
    EXPECT_DOUBLE_EQ(exchange::LimitSirky(-2500, 11906, 250), 11906 - 2500 - 250);
    EXPECT_DOUBLE_EQ(exchange::LimitSirky(3000, 11906, 250), 3000);
}

TEST_F(Printing, TheDialogOffersThePrintersAndKeepsTheOnePrintedOn) {
    C_slovicko_kolekce words;
    {
        exchange::cTiskSlovicek job;
        job.Seznam(words);
        exchange::frmPrint dialog;
        ASSERT_TRUE(dialog.TiskSlov(job));
        ASSERT_EQ(dialog.Combo1().count(), 3);
        EXPECT_EQ(dialog.Combo1().currentText(), QStringLiteral("B"));
        EXPECT_TRUE(dialog.optTiskSmall().isChecked());
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(QFile::exists(printers.file(QStringLiteral("B"))));
        EXPECT_EQ(exchange::AktualniTiskarna(), QStringLiteral("B"));
    }
    {
        exchange::cTiskSlovicek job;
        job.Seznam(words);
        exchange::frmPrint dialog;
        dialog.TiskSlov(job);
        dialog.Combo1().setCurrentIndex(2);
        dialog.optTiskBig().setChecked(true);
        Q_EMIT dialog.cmdTisk().Click();
        EXPECT_TRUE(QFile::exists(printers.file(QStringLiteral("C"))));
    }
    exchange::cTiskSlovicek job;
    exchange::frmPrint dialog;
    dialog.TiskSlov(job);
    EXPECT_EQ(dialog.Combo1().currentText(), QStringLiteral("C"));
}

TEST_F(Printing, WithoutPrintersNothingOpens) {
    PdfPrinters none{{}, QString(), folder.path()};
    platform::ScopedPrinters use{none};
    windows::OknaSlovicek okna;
    const ScopedOkna scoped(okna);
    messages.answer(platform::MsgAnswer::Ok);
    C_slovicko_kolekce words;
    words.Tisk();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Nebyla nalezena žádná tiskárna."));

    // The dialog's own guard, for printers gone since the check, has its own text.
    messages.answer(platform::MsgAnswer::Ok);
    exchange::cTiskSlovicek job;
    job.Seznam(words);
    exchange::frmPrint dialog;
    EXPECT_FALSE(dialog.TiskSlov(job));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Nebyly nalezeny žádné tiskárny."));
}

// Without the printing module the user's print command says which file is missing, then that there is no
// printer; a print that goes ahead anyway fails with its message instead of a crash.
TEST_F(Printing, WithoutThePrintingModuleTheUserIsToldWhichFileIsMissing) {
    QTemporaryDir noModules;
    platform::OdlozeneTiskarny system({noModules.path()});
    platform::ScopedPrinters use{system};
    windows::OknaSlovicek okna;
    const ScopedOkna scoped(okna);
    messages.answer(platform::MsgAnswer::Ok).answer(platform::MsgAnswer::Ok);
    C_slovicko_kolekce words;
    words.Tisk();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Tisk není možný: chybí nebo je poškozená část programu, "
                                                       "soubor libtarvenix_print.so. Nainstalujte program znovu."));
    EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Nebyla nalezena žádná tiskárna."));

    messages.answer(platform::MsgAnswer::Ok);
    exchange::cTiskSlovicek job;
    job.Seznam(words);
    EXPECT_FALSE(job.Tiskni());
    ASSERT_EQ(messages.shown().size(), 3u) << "the missing file is told once";
    EXPECT_EQ(messages.shown()[2].text, QStringLiteral("Tisk se nezdařil."));
}

// The system's printers come from the printing module beside the program, loaded at the first question. A
// module stays loaded once a process has used it, so the question is asked by a fresh process.
TEST_F(Printing, TheSystemsPrintersComeFromThePrintingModule) {
    const testsupport::ChildResult otazka =
        testsupport::runChild(testsupport::helperProgram(), {QStringLiteral("printers")});
    ASSERT_TRUE(otazka.finished) << otazka.err.toStdString();
    EXPECT_EQ(otazka.exitCode, 0) << otazka.err.toStdString();
    EXPECT_EQ(otazka.out.trimmed(), QStringLiteral("unmapped mapped"));
}

// Printing on the system's printers through the printing module, from a print server of the test's own
// with one queue, "PDF", as a user prints: "Tisknout" in "Nastavení tisku".
class PrintingThroughCups : public testsupport::PrintingFixture {
protected:
    // Opens the dialog on the server's printers, does what comes before the press, presses "Tisknout" and
    // answers the texts of the messages shown.
    QStringList printThroughTheDialog(const std::function<void()>& beforeThePress) {
        C_slovicko_kolekce words;
        words.SetLimit(3);
        words.NactiVse();
        exchange::cTiskSlovicek job;
        job.Seznam(words);
        exchange::frmPrint dialog;
        EXPECT_TRUE(dialog.TiskSlov(job));
        EXPECT_EQ(dialog.Combo1().currentText(), QStringLiteral("PDF"));
        dialog.show();
        beforeThePress();
        QTest::mouseClick(&dialog.cmdTisk(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        QStringList texts;
        for (const platform::Message& m : messages.shown())
            texts << m.text;
        return texts;
    }

    platform::OdlozeneTiskarny system{{QStringLiteral(TARVENIX_MODULE_DIR)}};
    platform::ScopedPrinters installedSystem{system};
};

// A job the server took prints, also one that waited in a stopped queue until the queue went on, and the
// program says nothing.
TEST_F(PrintingThroughCups, AJobTheServerTookPrints) {
    const struct {
        const char* name;
        std::function<void(testsupport::CupsServer&)> before, after;
    } cases[] = {
        {"a queue that prints", [](testsupport::CupsServer&) {}, [](testsupport::CupsServer&) {}},
        {"a stopped queue",
         [](testsupport::CupsServer& server) { ASSERT_TRUE(server.administer(IPP_OP_PAUSE_PRINTER)); },
         [](testsupport::CupsServer& server) {
             EXPECT_EQ(server.jobs(), 1) << "the job waits in the queue";
             EXPECT_FALSE(QFile::exists(server.printed()));
             ASSERT_TRUE(server.administer(IPP_OP_RESUME_PRINTER));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CupsServer server;
        ASSERT_TRUE(server.ready()) << server.log().toStdString();
        EXPECT_EQ(printThroughTheDialog([&] { c.before(server); }).join(u'|').toStdString(), "");
        c.after(server);
        ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(server.printed()); }))
            << server.log().toStdString();
        EXPECT_EQ(testsupport::pdfPageCount(server.printed()), 1);
        EXPECT_TRUE(testsupport::pdfText(server.printed())
                        .contains(QStringLiteral("Vytisknuto v programu Tarvenix")));
    }
}

// A job the server refused (the queue, the printer gone, a document too large) or could not take because it
// went away before or during the hand-over is told with its cause; nothing prints, and no job waits on a
// server that is still there.
TEST_F(PrintingThroughCups, AJobTheServerDidNotTakeIsToldWithItsCause) {
    const struct {
        const char* name;
        std::function<void(testsupport::CupsServer&)> before;
        const char* message;
        bool serverStays;
        bool stoppedDuringTheJob = false;
        QByteArray settings = {};
    } cases[] = {
        {"refused", [](testsupport::CupsServer& server) { ASSERT_TRUE(server.administer(CUPS_REJECT_JOBS)); },
         "Tisk se nezdařil: tiskárna nepřijímá úlohy.", true},
        {"removed",
         [](testsupport::CupsServer& server) { ASSERT_TRUE(server.administer(CUPS_DELETE_PRINTER)); },
         "Tisk se nezdařil: tiskárna v systému není.", true},
        // The job is created, and its document refused: the job goes.
        {"a document larger than the server takes", [](testsupport::CupsServer&) {},
         "Tisk se nezdařil: tisková úloha je pro tiskárnu příliš velká.", true, false,
         "MaxRequestSize 6k\n"},
        {"stopped before the print", [](testsupport::CupsServer& server) { ASSERT_TRUE(server.stop()); },
         "Tisk se nezdařil: tiskový server není dostupný.", false},
        {"stopped once the job was created",
         [](testsupport::CupsServer& server) { server.stopOnceAJobIsCreated(); },
         "Tisk se nezdařil: tiskový server není dostupný.", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CupsServer server(c.settings);
        ASSERT_TRUE(server.ready()) << server.log().toStdString();
        messages.answer(platform::MsgAnswer::Ok);
        const qsizetype before = messages.shown().size();
        const QStringList shown = printThroughTheDialog([&] { c.before(server); }).mid(before);
        EXPECT_EQ(shown.join(u'|').toStdString(), c.message) << server.log().toStdString();
        EXPECT_EQ(server.stoppedOnceAJobWasCreated(), c.stoppedDuringTheJob);
        if (c.serverStays) {
            EXPECT_EQ(server.jobs(), 0) << "no job waits";
        }
        EXPECT_TRUE(server.stop());
        EXPECT_FALSE(QFile::exists(server.printed()));
    }
}

// The causes the print system gives read in Czech where the table has them, else as the system says them.
TEST(PrintErrorCauses, ReadInCzechWhereKnown) {
    const struct {
        ipp_status_t status;
        const char* systemText;
        const char* cause;
    } cases[] = {
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "Destination \"PDF\" is not accepting jobs.",
         "tiskárna nepřijímá úlohy"},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "No such file or directory", "tiskový server není dostupný"},
        {IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.", "tiskárna v systému není"},
        {IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", "k tisku na této tiskárně chybí oprávnění"},
        {IPP_STATUS_ERROR_DEVICE, "Printer on fire", "Printer on fire"},
        {IPP_STATUS_ERROR_DEVICE, "", "server-error-device-error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::printErrorCause(c.status, QString::fromUtf8(c.systemText)),
                  QString::fromUtf8(c.cause))
            << c.systemText;
}

} // namespace
