// Printing word lists: pages of both listings on PDF printers, the footer, text cutting, and the print
// dialog's printer choice.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "exchange/frm_print.h"
#include "exchange/tisk_slovicek.h"
#include "platform/clock.h"
#include "platform/printers.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/mapped_files.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
#include "support/scripted_messages.h"
#include "ui/controls/button_w.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/lessons/okna_slovicek.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;
using testsupport::PdfPrinters;

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pages(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override { fixture.logInProgramUser(kPetr); }

    // Prints `count` words in the chosen listing and answers the file.
    QString print(int count, bool large) {
        C_slovicko_kolekce words;
        words.SetLimit(static_cast<int16_t>(count));
        if (count > 0)
            words.NactiVse();
        else
            words.clear();
        exchange::cTiskSlovicek job;
        job.Seznam(words);
        if (large)
            job.FormatovaniSlupce().NactiVypisSlovicekTisk();
        else
            job.FormatovaniSlupce().NactiVypisSlovicekTiskSmall();
        EXPECT_TRUE(job.Tiskni());
        return printers.file(QStringLiteral("B"));
    }

    testsupport::FixtureDatabase fixture;
    QTemporaryDir folder;
    PdfPrinters printers{{"A", "B", "C"}, "B", folder.path()};
    platform::ScopedPrinters installed{printers};
    testsupport::ScriptedMessages messages;
    platform::SetClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::ScopedServices services{{.clock = &clock, .messages = &messages}};
};

TEST_F(Printing, RowsFillA4PagesOfBothListings) {
    testsupport::fillLessonCases(fixture.db());
    const struct {
        int words;
        bool large;
        int pages;
    } cases[] = {{7, true, 1}, {8, true, 2}, {37, false, 1}, {38, false, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(pages(print(c.words, c.large)), c.pages) << c.words << (c.large ? " large" : " small");
}

TEST_F(Printing, AnEmptyListIsOnePageWithTheFooterAndWordsAreReadable) {
    const QString empty = testsupport::pdfText(print(0, true));
    EXPECT_EQ(pages(printers.file(QStringLiteral("B"))), 1);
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
    QDir(fixture.folder()).mkpath(QStringLiteral("PicBank"));
    QImage tall(60, 600, QImage::Format_RGB32);
    tall.fill(Qt::black);
    ASSERT_TRUE(tall.save(QDir(fixture.folder()).filePath(QStringLiteral("PicBank/tall.png"))));
    fixture.db().execute(
        QStringLiteral("UPDATE slovnik SET obrazek = 'tall.png', obsahujeobrazek = ? WHERE idw = ? AND user = 0"),
        {platform::db::Value::boolean(true), kDog});
    MediaZeSouboru media(FileSystem());
    const ScopedMedia installedMedia(media);
    C_slovicko_kolekce words;
    words.SetFiltrIdwIN(QString::number(kDog));
    words.NactiVse();
    ASSERT_EQ(words.Count(), 1);
    exchange::cTiskSlovicek job;
    job.Seznam(words);
    job.FormatovaniSlupce().NactiVypisSlovicekTisk();
    ASSERT_TRUE(job.Tiskni());

    constexpr int dpi = 36;
    const QList<QImage> page = testsupport::pdfPages(printers.file(QStringLiteral("B")), dpi);
    ASSERT_EQ(page.size(), 1);
    // Dark pixels between two heights in twips.
    const auto dark = [&](double from, double to) {
        int count = 0;
        for (int y = int(from * dpi / 1440); y < int(to * dpi / 1440) && y < page[0].height(); ++y)
            for (int x = 0; x < page[0].width(); ++x)
                count += qGray(page[0].pixel(x, y)) < 64;
        return count;
    };
    // The row starts 1000 twips from the top and is 2000 high; the footer sits 1000 above the bottom.
    EXPECT_GT(dark(1000, 3000), 100) << "the picture is printed in its row";
    EXPECT_EQ(dark(3200, 16838 - 1500), 0) << "and covers nothing below it";
}

TEST(TextCutting, CutsAtBlanksFromTheEnd) {
    const auto width = [](const QString& s) { return s.size() * 100.0; };
    const struct {
        const char* text;
        double limit;
        const char* cut;
    } cases[] = {
        {" abcdefgh", 300, " abcdefgh"},        // the only blank is the first character
        {"one two three four", 800, "one two..."}, // two cuts
        {"abcdef g", 600, "abcdef"},            // two characters gone: no "..."
        {"short", 1000, "short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange::OrizniText(QString::fromUtf8(c.text), c.limit, width), QString::fromUtf8(c.cut))
            << c.text;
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

// The system's printers come from the printing module beside the program, loaded at the first question.
TEST_F(Printing, TheSystemsPrintersComeFromThePrintingModule) {
    platform::OdlozeneTiskarny system({QStringLiteral(TARVENIX_MODULE_DIR)});
    EXPECT_FALSE(testsupport::mapovano("libtarvenix_print.so"));
    system.deviceNames();
    EXPECT_TRUE(testsupport::mapovano("libtarvenix_print.so"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace

