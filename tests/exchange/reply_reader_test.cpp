// The reader of the update service's replies: numbers, blocks and pages, without network or database.
#include "exchange/odpovedi_aktualizace.h"

#include <gtest/gtest.h>

using namespace Aktualizace;

namespace {

// The id and the extra blocks go in with a single two-argument arg(), so a percent sign followed
// by a digit inside zbytek is not substituted again. The tests below break one field at a time by
// replacing text such as <zmena>120 or <slovo>cat. If these literals change, those replacements
// match nothing and the cases feed an intact item.
QString polozka(const QString& id, const QString& zbytek = QString()) {
    return QStringLiteral("<item><id>%1</id><slovo>cat</slovo><popis>kočka</popis><vysvetleni></vysvetleni>"
                          "<vyslovnost>kæt</vyslovnost><obrazek><none></obrazek><zvuk>cat</zvuk>"
                          "<slovnidruh>1</slovnidruh><uroven>2</uroven><anglictina>0</anglictina>"
                          "<forma>0</forma><zmena>120</zmena>%2</item>")
        .arg(id, zbytek);
}

} // namespace

TEST(ReplyReader, ACountOrVersionIsAWholeNumberBetweenBlanks) {
    // Blanks, CR and LF are accepted around the digits but not between them. Both ends of the
    // int32_t range are read and 2147483648, one past the top, is refused rather than wrapped.
    // Text without a digit gives no value, which stays distinct from a count of 0.
    const struct {
        const char* text;
        std::optional<int32_t> cislo;
    } pripady[] = {{"5", 5},
                   {" 5\r\n", 5},
                   {"-1", -1},
                   {"2147483647", 2147483647},
                   {"-2147483648", std::numeric_limits<int32_t>::min()},
                   {"", std::nullopt},
                   {" \r\n", std::nullopt},
                   {"-", std::nullopt},
                   {"2147483648", std::nullopt},
                   {"99999999999", std::nullopt},
                   {"5 5", std::nullopt},
                   {"+5", std::nullopt},
                   {"5.0", std::nullopt},
                   {"<html><body>500</body></html>", std::nullopt}};
    for (const auto& p : pripady)
        EXPECT_EQ(CisloOdpovedi(QString::fromUtf8(p.text)), p.cislo) << p.text;
}

TEST(ReplyReader, BlocksRunToTheNextClosingMarkerAndAnUnclosedOneEndsTheSplitting) {
    // A block keeps its opening marker and loses its closing one. In the fifth case the first
    // block starts at the first opening and ends at the first closing, giving <item>a<item>b. The
    // search goes on after that closing, so c and the stray </item> are passed over and <item>d
    // follows.
    const struct {
        const char* text;
        std::vector<QString> bloky;
    } pripady[] = {
        {"<item>a</item>", {QStringLiteral("<item>a")}},
        {"x<item>a</item>y<item>b</item>z", {QStringLiteral("<item>a"), QStringLiteral("<item>b")}},
        {"<item>a</item><item>b", {QStringLiteral("<item>a")}},
        {"<item>a<item>b</item>", {QStringLiteral("<item>a<item>b")}},
        {"<item>a<item>b</item>c</item><item>d</item>",
         {QStringLiteral("<item>a<item>b"), QStringLiteral("<item>d")}},
        {"</item><item>", {}},
        {"", {}},
    };
    for (const auto& p : pripady) {
        std::vector<QString> bloky;
        RozdelBloky(QString::fromUtf8(p.text), QStringLiteral("<item>"), QStringLiteral("</item>"),
                    [&bloky](const QString& b) { bloky.push_back(b); });
        EXPECT_EQ(bloky, p.bloky) << p.text;
    }
    // A page of nothing but openings and one closing marker is one block, not one per opening.
    int bloku = 0;
    // The single block takes in all 300000 openings, 1.8 million characters. Restarting the search
    // at each opening would cut that text again and again up to the same closing marker, with time
    // growing as the square of the page size.
    RozdelBloky(QStringLiteral("<item>").repeated(300000) + QStringLiteral("</item>"),
                QStringLiteral("<item>"), QStringLiteral("</item>"), [&bloku](const QString&) { ++bloku; });
    EXPECT_EQ(bloku, 1);
}

TEST(ReplyReader, APageGivesItsItemsWithFormsAndSentencesVerbatim) {
    // Of the five forms two are kept. The second has an empty pronunciation, the third an empty
    // sound and the fourth a type that is no number. The fifth is kept although it has no
    // description. The second sentence goes because its translation is empty.
    const QString tvary = QStringLiteral(
        "<ntvar><tvar>cats</tvar><typ>3</typ><vyslovnost> kæts\r\n</vyslovnost><zvuk>cats</zvuk>"
        "<popis>množné</popis></ntvar>"
        "<ntvar><tvar>x</tvar><typ>3</typ><vyslovnost></vyslovnost><zvuk>x</zvuk><popis/></ntvar>"
        "<ntvar><tvar>y</tvar><typ>3</typ><vyslovnost>y</vyslovnost><zvuk></zvuk></ntvar>"
        "<ntvar><tvar>z</tvar><typ>z</typ><vyslovnost>z</vyslovnost><zvuk>z</zvuk></ntvar>"
        "<ntvar><tvar>w</tvar><typ>1</typ><vyslovnost>w</vyslovnost><zvuk>w</zvuk></ntvar>"
        "<prikladovaveta><veta>A cat.</veta><preklad>Kočka.</preklad></prikladovaveta>"
        "<prikladovaveta><veta>No.</veta><preklad></preklad></prikladovaveta>");
    // Text before the first opening marker is ignored.
    const StrankaAktualizace stranka = PrectiStranku(QStringLiteral("úvod") + polozka("17", tvary));
    EXPECT_FALSE(stranka.konec);
    ASSERT_EQ(stranka.polozky.size(), 1u);
    const PolozkaAktualizace& p = stranka.polozky.front();
    EXPECT_EQ(p.id, 17);
    EXPECT_EQ(p.popis, QStringLiteral("kočka"));
    // The value runs to its own closing tag, so angle brackets inside it are kept as text.
    EXPECT_EQ(p.obrazek, QStringLiteral("<none>"));
    EXPECT_EQ(p.zmena, 120);
    ASSERT_EQ(p.tvary.size(), 2u);
    EXPECT_EQ(p.tvary[0].vyslovnost, QStringLiteral(" kæts\r\n"));
    EXPECT_EQ(p.tvary[0].popis, QStringLiteral("množné"));
    EXPECT_EQ(p.tvary[1].tvar, QStringLiteral("w"));
    // QString() equals any empty string, so this does not tell a null description from an empty
    // one.
    EXPECT_EQ(p.tvary[1].popis, QString());
    ASSERT_EQ(p.vety.size(), 1u);
    EXPECT_EQ(p.vety[0].preklad, QStringLiteral("Kočka."));
    // Only a form that is stored reads its description: the last one has none.
    EXPECT_EQ(stranka.chybejicichTagu, 1);
}

TEST(ReplyReader, UnusableItemsAreLeftOutWholeAndTheEndMarkerStopsTheReading) {
    // bloku counts every closed item, usable or not, and polozek only those given. An id must lie
    // between 1 and 999999, and a word needs something besides blanks and NUL characters. An end
    // marker anywhere in the page discards even the good items before it, while an error page
    // without items does not count as the end.
    const struct {
        QString text;
        int32_t bloku;
        size_t polozek;
        bool konec;
    } pripady[] = {
        {polozka("abc"), 1, 0, false},
        {polozka("1000000"), 1, 0, false},
        {polozka("0"), 1, 0, false},
        {polozka("999999"), 1, 1, false},
        {polozka("").replace(QStringLiteral("<zmena>120"), QStringLiteral("<zmena>1.5")), 1, 0, false},
        {polozka("5").replace(QStringLiteral("<uroven>2"), QStringLiteral("<uroven>99999999999")), 1, 0,
         false},
        {polozka("5").replace(QStringLiteral("</item>"), QString()), 0, 0, false},
        {polozka("7").replace(QStringLiteral("<slovo>cat"), QStringLiteral("<slovo>")), 1, 0, false},
        {polozka("7").replace(QStringLiteral("<slovo>cat"), QStringLiteral("<slovo>") + QChar(u'\0')), 1, 0,
         false},
        {polozka("7").replace(QStringLiteral("<slovo>cat"), QStringLiteral("<slovo> ") + QChar(u'\0') + u'\n'),
         1, 0, false},
        {polozka("7").replace(QStringLiteral("<slovo>cat"), QStringLiteral("<slovo> c")), 1, 1, false},
        {polozka("5") + polozka("6") + kKonecStranek, 0, 0, true},
        {QStringLiteral("<html>Error</html>"), 0, 0, false},
    };
    for (const auto& p : pripady) {
        const StrankaAktualizace stranka = PrectiStranku(p.text);
        EXPECT_EQ(stranka.bloku, p.bloku) << p.text.toStdString();
        EXPECT_EQ(stranka.polozky.size(), p.polozek) << p.text.toStdString();
        EXPECT_EQ(stranka.konec, p.konec) << p.text.toStdString();
        // Each closed but unusable item leaves one entry: id 1000000 gives 1 - 0 = 1, id 999999
        // gives 1 - 1 = 0. The item without a closing marker never became a block, so it leaves
        // none.
        EXPECT_EQ(stranka.vynechane.size(), p.bloku - static_cast<int32_t>(p.polozek));
    }
}

// A page cut short is told by an item that opens and never closes after the last one that closed; none
// of its items is given. Text after the last item, and an opening inside an item, are not a cut.
TEST(ReplyReader, APageWhoseLastItemNeverClosesIsCutShortAndGivesNothing) {
    const QString cela = polozka("5") + polozka("6");
    const struct {
        const char* nazev;
        QString text;
        bool useknuta;
        int32_t bloku;
    } pripady[] = {
        {"whole", cela, false, 2},
        {"whole, a line end after", cela + QStringLiteral("\r\n"), false, 2},
        {"an opening inside an item", polozka("5", QStringLiteral("<item>")) + polozka("6"), false, 2},
        {"cut inside the last item", cela + polozka("7").left(40), true, 0},
        {"cut inside a closing marker", cela.left(cela.size() - 3), true, 0},
        {"cut right after an opening", cela + QStringLiteral("<item>"), true, 0},
        {"nothing but an opened item", polozka("7").left(60), true, 0},
        {"cut where an item ends", polozka("5"), false, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const StrankaAktualizace stranka = PrectiStranku(p.text);
        EXPECT_EQ(stranka.useknuta, p.useknuta);
        EXPECT_EQ(stranka.bloku, p.bloku);
        // This holds because every closed item in these cases is usable; an unusable one would
        // raise bloku alone.
        EXPECT_EQ(stranka.polozky.size(), static_cast<size_t>(p.bloku));
    }
}

TEST(ReplyReader, AMissingIdIsCountedAndAnEmptyOneIsNot) {
    QString bezId = polozka("1");
    // The removed text has to match the helper's output exactly, or the id stays in and nothing is
    // missing.
    bezId.remove(QStringLiteral("<id>1</id>"));
    EXPECT_EQ(PrectiStranku(bezId).chybejicichTagu, 1);
    // Only an absent tag is counted. The helper's empty vysvetleni adds nothing here either.
    EXPECT_EQ(PrectiStranku(polozka("")).chybejicichTagu, 0);
}
