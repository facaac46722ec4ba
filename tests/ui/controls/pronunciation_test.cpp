// The transcription renderer and the transcription field: advances of every code character, skipped
// characters, measuring against drawing, the AND onto any ground, the trace line, and the field's slashes,
// blanks and end x.
#include "core/main_hlavni.h"
#include "platform/drawing/drawing_surface.h"
#include "platform/program_folder.h"
#include "support/pdf_pages.h"
#include "ui/controls/prepis_vyslovnosti.h"
#include "ui/controls/pronunciation_renderer.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using platform::drawing::RasterSurface;

namespace {

double zmer(const QString& text, double x = 0) {
    // The last argument false means measuring only, so no surface is needed. The result is the x
    // where the text ends, in twips, not its width.
    return Main_hlavni::writepronunciationPublic(text, nullptr, x, 0, false);
}

// Columns of the surface that hold anything but the ground.
std::vector<int> sloupceSKresbou(const QImage& obrazek, QRgb podklad) {
    std::vector<int> sloupce;
    // The mask drops the alpha byte, so only the colours are compared.
    for (int x = 0; x < obrazek.width(); ++x)
        for (int y = 0; y < obrazek.height(); ++y)
            if ((obrazek.pixel(x, y) & 0xFFFFFFu) != (podklad & 0xFFFFFFu)) {
                sloupce.push_back(x);
                // One differing pixel is enough, so a column is listed once. The columns come out
                // in rising order, which makes front() the leftmost mark and back() the rightmost.
                break;
            }
    return sloupce;
}

} // namespace

TEST(PronunciationRenderer, EachCodeCharacterAdvancesByItsGlyphWidth) {
    const struct {
        char16_t kod;
        double twips;
    } sirky[] = {{u'^', 135}, {u'á', 135}, {u'a', 135}, {u'\'', 90}, {u'@', 210}, {u'b', 135}, {u':', 60},
                 {u'd', 135}, {u'ď', 135}, {u'e', 135}, {u'3', 135}, {u'f', 90},  {u'g', 135}, {u'h', 135},
                 {u'i', 75},  {u'í', 60},  {u'j', 90},  {u'k', 120}, {u'l', 60},  {u'm', 210}, {u'n', 135},
                 {u'ň', 135}, {u'o', 135}, {u'0', 135}, {u'q', 135}, {u'p', 135}, {u'r', 90},  {u'ř', 105},
                 {u's', 120}, {u'š', 105}, {u't', 105}, {u'ť', 135}, {u'u', 135}, {u'ú', 135}, {u'.', 135},
                 {u',', 120}, {u'v', 135}, {u'w', 195}, {u'z', 120}, {u'ž', 135}, {u'!', 90},  {u' ', 90}};
    // Guards the table itself: a row lost in an edit would otherwise pass unnoticed.
    ASSERT_EQ(std::size(sirky), 42u);
    for (const auto& s : sirky) {
        const QString text(QChar(s.kod));
        // Starting at 1000 instead of 0 shows that the start is carried into the result: "b" ends
        // at 1135.
        EXPECT_DOUBLE_EQ(zmer(text, 1000), 1000 + s.twips) << text.toStdString();
        // 40 pixels are 600 twips, enough for the widest glyph, 210, drawn from 15.
        RasterSurface plocha(QSize(40, 20));
        EXPECT_DOUBLE_EQ(Main_hlavni::writepronunciationPublic(text, &plocha, 15, 15, true), 15 + s.twips);
        // A glyph leaves a mark; a space leaves none.
        EXPECT_EQ(sloupceSKresbou(plocha.image(), qRgb(255, 255, 255)).empty(), s.kod == u' ')
            << text.toStdString();
    }
}

TEST(PronunciationRenderer, CharactersWithoutGlyphAreSkippedWithoutAdvance) {
    // Case matters: "A" and "B" are skipped although "a" and "b" have glyphs. The list holds
    // letters outside ASCII, hence the conversion from UTF-8 below.
    for (const char* text : {"A", "c", "x", "y", "1", "2", "9", "-", "/", "(", "[", "B", "Ř", "\t"}) {
        const QString s = QString::fromUtf8(text);
        EXPECT_DOUBLE_EQ(zmer(s, 300), 300) << text;
        // A skipped character in front must not shift what follows: "Ab" from 300 ends at 435, as
        // "b" alone does.
        EXPECT_DOUBLE_EQ(zmer(s + QStringLiteral("b"), 300), zmer(QStringLiteral("b"), 300)) << text;
    }
}

TEST(PronunciationRenderer, WorkedExamples) {
    EXPECT_DOUBLE_EQ(zmer(QString(), 250), 250);
    // 195 for "w", 90 for the space and 135 for "d".
    EXPECT_DOUBLE_EQ(zmer(QStringLiteral("w d"), 0), 420);
    // Spaces are neither trimmed nor merged: three of them advance 3 x 90.
    EXPECT_DOUBLE_EQ(zmer(QStringLiteral("   "), 40), 40 + 270);

    // "@", "'" and "b" from x = 100: æ at 100, the stress at 310, b at 400, end 535.
    RasterSurface plocha(QSize(60, 20));
    double x = 105; // whole pixels: 7 px
    const double y = 30;
    EXPECT_DOUBLE_EQ(Main_hlavni::writepronunciationPublic(QStringLiteral("@'b"), &plocha, x, y, true),
                     x + 210 + 90 + 135);
    // The end is only returned; the caller's own x keeps its value.
    EXPECT_DOUBLE_EQ(x, 105);
    const std::vector<int> sloupce = sloupceSKresbou(plocha.image(), qRgb(255, 255, 255));
    // Has to be fatal, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(sloupce.empty());
    EXPECT_GE(sloupce.front(), 7);
    // The text ends at 540 twips, so column 36 is the first one that must stay free of marks.
    EXPECT_LT(sloupce.back(), (105 + 435) / 15);
    // Every glyph lies in rows 2 to 14: 13 pixels from y.
    const QImage obrazek = plocha.image();
    // Two rows above the glyphs and two below them.
    for (int radek : {0, 1, 15, 16})
        for (int sloupec = 0; sloupec < obrazek.width(); ++sloupec)
            EXPECT_EQ(obrazek.pixel(sloupec, radek), qRgb(255, 255, 255));
}

TEST(PronunciationRenderer, MeasuringAndDrawingAgreeAndMeasuringLeavesTheTargetAlone) {
    // The texts mix glyphs, spaces and skipped characters such as the "H", and the empty text is
    // among them.
    for (const char* text : {"pr.!n^nsi'eiš.n", "v.'k@bj.l.rí", "ťq:t", "wot'ev.ř", "Hello world", ""}) {
        const QString s = QString::fromUtf8(text);
        RasterSurface plocha(QSize(200, 20));
        plocha.setBackColor(0x336699);
        plocha.cls();
        const QImage pred = plocha.image();
        // Measuring comes before drawing, while the surface is still untouched, so that any mark
        // it left would show against the saved picture.
        const double zmereno = Main_hlavni::writepronunciationPublic(s, &plocha, 45, 15, false);
        EXPECT_EQ(plocha.image(), pred) << text;
        EXPECT_DOUBLE_EQ(Main_hlavni::writepronunciationPublic(s, &plocha, 45, 15, true), zmereno) << text;
    }
}

TEST(PronunciationRenderer, GlyphsDarkenAnyGroundAndLeaveItBetweenTheStrokes) {
    RasterSurface plocha(QSize(40, 20));
    plocha.setBackColor(0x204060); // dark blue-grey
    plocha.cls();
    Main_hlavni::writepronunciationPublic(QStringLiteral("@"), &plocha, 0, 0, true);
    const QImage obrazek = plocha.image();
    int cernych = 0, podkladu = 0;
    // The 13 rows and 14 columns are the cell of "@", 210 twips wide.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 14; ++x) {
            const QRgb p = obrazek.pixel(x, y) & 0xFFFFFFu;
            cernych += p == 0;
            // The colour number holds blue in its high byte and red in its low one, so 0x204060
            // appears as red 0x60, green 0x40 and blue 0x20.
            podkladu += p == (qRgb(0x60, 0x40, 0x20) & 0xFFFFFFu);
            // ANDing with a black stroke gives 0 and with white gives the ground, so no third
            // colour may appear, not even a blended edge.
            EXPECT_TRUE(p == 0 || p == (qRgb(0x60, 0x40, 0x20) & 0xFFFFFFu));
        }
    EXPECT_GT(cernych, 0);
    EXPECT_GT(podkladu, cernych);
}

TEST(PronunciationRenderer, DecomposedLettersFromTheDatabaseFindTheirGlyphs) {
    // "š" and "ř" written as a letter and a combining caron.
    const QString rozlozene = QStringLiteral("s\u030Cr\u030C");
    EXPECT_DOUBLE_EQ(zmer(rozlozene), 105 + 105);
}

// The page rendered at 288 dpi (five twips a pixel): where the glyphs stand, their strokes are dark and the
// ground shows between them; no glyph brings a white box of its own onto the page.
TEST(PronunciationRenderer, GlyphsOnAPrinterPageKeepTheGroundBetweenTheStrokes) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("vyslovnost.pdf"));
    constexpr int kDpi = 288;
    QPoint roh;
    {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        // Drawing starts at the corner of the printable area, while the rendered image shows the
        // whole sheet; this offset joins the two when pixels are read.
        roh = tiskarna.pageLayout().paintRectPixels(kDpi).topLeft();
        platform::drawing::PrinterSurface stranka(tiskarna);
        // The coloured box reaches beyond the text on every side, so white found within the text
        // can only come from a glyph. Its colour is red 0xFF, green 0xC0 and blue 0x80.
        stranka.filledBox(0, 0, 3000, 600, 0x80C0FF);
        EXPECT_DOUBLE_EQ(
            Main_hlavni::writepronunciationPublic(QStringLiteral("k@t"), &stranka, 300, 200, true),
            300 + 120 + 210 + 105);
        stranka.endDoc();
    }
    const QList<QImage> strany = testsupport::pdfPages(soubor, kDpi);
    ASSERT_EQ(strany.size(), 1);
    const QImage& strana = strany[0];
    int tmavych = 0, podkladu = 0, bilych = 0;
    // The area runs from the text's start at 300 to its end at 735 twips, divided by the five
    // twips of a pixel.
    for (int y = 200 / 5; y < 400 / 5; ++y)
        for (int x = 300 / 5; x < 735 / 5; ++x) {
            const QRgb p = strana.pixel(roh + QPoint(x, y));
            tmavych += qRed(p) + qGreen(p) + qBlue(p) < 200;
            // Rendering the page may shift colours slightly, so each channel is allowed to differ
            // by less than 12.
            podkladu += std::abs(qRed(p) - 0xFF) < 12 && std::abs(qGreen(p) - 0xC0) < 12 &&
                        std::abs(qBlue(p) - 0x80) < 12;
            bilych += qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
        }
    EXPECT_GT(tmavych, 50);
    EXPECT_GT(podkladu, tmavych);
    EXPECT_EQ(bilych, 0);
}

TEST(PronunciationRenderer, TraceNamesTheWindowWhoseGlyphsTheUserWouldHaveUsed) {
    QTemporaryDir slozka;
    platform::setProgramFolder(slozka.path());
    Main_hlavni::ZapisovatLog = true;
    bool vychozi = false;
    // The function holds a reference to the local flag, so changing the flag changes its answer
    // between the two calls. It must be replaced before the flag goes out of scope.
    vyslovnost::nastavJeUzivatelDefaultni([&] { return vychozi; });
    zmer(QStringLiteral("b"));
    vychozi = true;
    zmer(QStringLiteral("b"));
    vyslovnost::nastavJeUzivatelDefaultni({});
    // Logging is a global switch; it is turned off before the first fatal check, so that a failure
    // cannot leave it on for later tests.
    Main_hlavni::ZapisovatLog = false;
    QFile log(Main_hlavni::CestaLogu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    const qsizetype main = text.indexOf(QStringLiteral("writepronunciationPublic"));
    ASSERT_GE(main, 0);
    // Both searches begin at the first trace entry, so the order of the names follows the calls:
    // false gives frmmain, then true gives frmSlovnik.
    EXPECT_LT(text.indexOf(QStringLiteral("frmmain"), main),
              text.indexOf(QStringLiteral("frmSlovnik"), main));
    EXPECT_GE(text.indexOf(QStringLiteral("frmSlovnik")), 0);
}

TEST(PrepisVyslovnosti, EndXFollowsItsOwnRulesForSpacesSlashesAndStress) {
    const struct {
        const char* text;
        bool zavorky;
        double minX;
    } pripady[] = {
        {"", false, 0},     {"", true, 270},    {"b", true, 405},    {"b b", false, 135 + 60 + 135},
        {"!b", false, 135}, {"Ab", false, 135}, {"/b/", false, 405}, {"@'b", false, 210 + 90 + 135},
    };
    for (const auto& p : pripady) {
        PrepisVyslovnosti pole;
        pole.resize(100, 20);
        pole.setZobrazZavorku(p.zavorky);
        int presunu = 0;
        // No expected end is negative, so -1 would show that the signal never came.
        double hlaseno = -1;
        QObject::connect(&pole, &PrepisVyslovnosti::Presun, [&](double& minX) {
            ++presunu;
            hlaseno = minX;
        });
        pole.setVyslovnost(QString::fromUtf8(p.text));
        EXPECT_DOUBLE_EQ(pole.MinX(), p.minX) << p.text;
        EXPECT_DOUBLE_EQ(hlaseno, p.minX) << p.text;
        EXPECT_EQ(presunu, 1) << p.text;
    }
}

TEST(PrepisVyslovnosti, DrawsOnYellowFromTheLeftAndClearsBeforeEachText) {
    PrepisVyslovnosti pole;
    pole.resize(60, 13);
    const QRgb zluta = qRgb(255, 255, 0);
    int presunu = 0;
    QObject::connect(&pole, &PrepisVyslovnosti::Presun, [&](double&) { ++presunu; });
    pole.setZobrazZavorku(true);
    // Switching the slashes reports nothing by itself; the next text does.
    EXPECT_EQ(presunu, 0);
    pole.setVyslovnost(QStringLiteral("b"));
    QImage obrazek = pole.surface().image();
    // The slash at 0, b at 9 px, the slash at 18 px; the glyphs are copied with their white ground.
    EXPECT_EQ(obrazek.pixel(0, 12), qRgb(0, 0, 0));
    EXPECT_EQ(obrazek.pixel(8, 0), qRgb(255, 255, 255));
    // The text ends at 405 twips, which is 27 pixels, so column 30 is bare ground.
    EXPECT_EQ(obrazek.pixel(30, 6), zluta);
    pole.setZobrazZavorku(false);
    pole.setVyslovnost(QStringLiteral("b"));
    pole.setVyslovnost(QStringLiteral("b"));
    // Setting the same text again reports again; an equal value is not skipped.
    EXPECT_EQ(presunu, 3);
    obrazek = pole.surface().image();
    // Column 20 lay under the closing slash of the first text, so yellow here proves the clearing.
    EXPECT_EQ(obrazek.pixel(20, 6), zluta);
    EXPECT_DOUBLE_EQ(pole.MinX(), 135);
}

TEST(PrepisVyslovnosti, AHandlerMayChangeTheReportedEndX) {
    PrepisVyslovnosti pole;
    QObject::connect(&pole, &PrepisVyslovnosti::Presun, [](double& minX) { minX += 1000; });
    pole.setVyslovnost(QStringLiteral("b"));
    // The signal passes the end by reference, and the field keeps what the handler leaves there:
    // 135 + 1000.
    EXPECT_DOUBLE_EQ(pole.MinX(), 1135);
}
