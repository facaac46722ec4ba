// The lesson exchange file: the exported bytes, the file name, the import dispatch between the two
// readers, the import list of the earlier format, and the tag reader.
#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "learning/hodnota_tagu.h"
#include "lesson_fakes.h"
#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"
#include "ui/list/c_slepy_seznam.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/sluzba_medii.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using namespace testsupport::fixture;

// The folder chooser answers the test's folder.
class Slozka final : public BezMedii {
public:
    // The path is given a trailing slash here, while the tests build theirs with QDir::filePath,
    // which puts one in itself. Both must come to the same text, because the export test compares
    // the whole message.
    explicit Slozka(const QString& cesta) : m_cesta(cesta + QStringLiteral("/")) {}
    QString VyberCestu() override { return m_cesta; }

private:
    QString m_cesta;
};

// Every test runs against a fresh fixture database with Petr logged in. The windows and readers
// are fakes that put themselves in place when constructed and restore the previous ones when
// destroyed.
class LessonExchange : public ::testing::Test {
protected:
    void SetUp() override { fixture.logInProgramUser(kPetr); }

    platform::db::Connection& db() { return fixture.db(); }

    // A file that cannot be opened gives "(missing)", so a failed comparison shows that nothing
    // was written instead of looking like an empty file.
    QByteArray precti(const QString& nazev) {
        QFile f(QDir(slozka.path()).filePath(nazev));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // The name is the same on each call and WriteOnly truncates, so a second call replaces the
    // first file. The QFile closes as the function returns, so the bytes are written out before
    // the caller uses the path.
    QString zapis(const QByteArray& obsah) {
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("lekce.LTX"));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return cesta;
    }
    // Counts the lessons of all users, so tests compare it before and after instead of expecting a
    // fixed number.
    int lekci() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM clanky")).toInt(); }

    testsupport::FixtureDatabase fixture;
    QTemporaryDir slozka;
    // Members are built in order of declaration: media reads slozka.path(), scopedMedia takes
    // media, and services keeps the addresses of hodiny and messages. Moving one above what it
    // uses would hand over an object not yet constructed.
    Slozka media{slozka.path()};
    ScopedMedia scopedMedia{media};
    testsupport::FakeOknaLekci okna;
    testsupport::FakeCteckyLekci ctecky;
    testsupport::ScriptedMessages messages;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::ScopedServices services{{.clock = &hodiny, .messages = &messages}};
};

TEST_F(LessonExchange, TheExportedFileIsTheHeaderAndTheItemsInWindows1250) {
    // The values are bound to the question marks, so the apostrophe in "Dog's" needs no escaping.
    // It has to come out in the file unchanged.
    db().execute(QStringLiteral("UPDATE slovnik SET slovo = ?, popis = ? WHERE idw = ?"),
                 {QStringLiteral("Dog's"), QStringLiteral("pes, čokl"), kPetrsDog});
    C_skupina s;
    s.setNazev(QStringLiteral("Tom's zvířátka"));
    s.setPopis(QStringLiteral("Čeština: psi"));
    s.Uloz();
    // The two words show the two forms of an item: kDog is written as a bare id, Petr's own dog
    // with all its fields. Items follow the order of adding.
    s.PridatSlovicko(QString::number(kDog));
    s.PridatSlovicko(QString::number(kPetrsDog));
    // The answer is queued first because Export shows its message before it returns.
    messages.answer(platform::MsgAnswer::Ok);
    s.Export();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Lekce byla exportována do ") +
                  QDir(slozka.path()).filePath(QStringLiteral("Tom's zvířátka.LTX")));

    // Compared byte by byte: \xc8 is Č and \x9a is š in Windows-1250. The literal is split after
    // \xc8 because the following "e" is a hexadecimal digit and would be read as part of the
    // escape. Lines end in CR LF, and an empty line closes the file.
    const QByteArray ocekavane = QByteArray("<name>Tom's zv\xed\xf8\xe1tka</name>\r\n"
                                            "<ldesc>\xc8"
                                            "e\x9atina: psi</ldesc>\r\n"
                                            "<item>\r\n"
                                            "     <id>1</id>\r\n"
                                            "</item>\r\n"
                                            "<item>\r\n"
                                            "    <slovo>Dog's</slovo>\r\n"
                                            "    <popis>pes, \xe8okl</popis>\r\n"
                                            "    <vysvetleni></vysvetleni>\r\n"
                                            "    <vyslovnost></vyslovnost>\r\n"
                                            "    <obrazek><none></obrazek>\r\n"
                                            "    <zvuk><none></zvuk>\r\n"
                                            "    <slovnidruh>1</slovnidruh>\r\n"
                                            "    <uroven>1</uroven>\r\n"
                                            "    <anglictina>0</anglictina>\r\n"
                                            "    <forma>0</forma>\r\n"
                                            "</item>\r\n"
                                            "\r\n");
    EXPECT_EQ(precti(QStringLiteral("Tom's zvířátka.LTX")), ocekavane);
}

TEST_F(LessonExchange, AnEmptyLessonIsTheHeaderAloneUnderASafeFileName) {
    C_skupina s;
    s.setNazev(QStringLiteral("A/B: C*"));
    messages.answer(platform::MsgAnswer::Ok);
    s.Export(); // the words are loaded first
    // The slash, the colon and the star each become a hyphen in the file name only; the name tag
    // keeps "A/B: C*" as it was typed.
    EXPECT_EQ(precti(QStringLiteral("A-B- C-.LTX")),
              QByteArray("<name>A/B: C*</name>\r\n<ldesc></ldesc>\r\n\r\n"));
}

TEST_F(LessonExchange, AnExchangeFileBecomesANewSavedLessonFilledByTheItemReader) {
    const QString cesta =
        zapis("<name>Unit 1</name>\r\n<ldesc>Food</ldesc>\r\n<item>\r\n     <id>4</id>\r\n</item>\r\n");
    // Runs inside the fake reader, so the last window entry shows that the wait window is already
    // open and not yet closed while the items are read.
    ctecky.polozky = [&](C_skupina& s) {
        EXPECT_EQ(okna.otevrena.last(), "Prosím čekejte");
        s.PridatSlovicko(QString::number(kTea));
    };
    const int predtim = lekci();
    C_skupina s;
    EXPECT_TRUE(s.Import(cesta));
    EXPECT_EQ(s.ID(), "2050000001");
    EXPECT_EQ(s.Nazev(), "Unit 1");
    EXPECT_EQ(s.Popis(), "Food");
    // The fake notes the ID before it stores the lesson, so the 0 shows that Import hands over an
    // unsaved lesson. The ID checked above comes from the save made in the reader.
    EXPECT_EQ(ctecky.volani, QStringList{QStringLiteral("polozky 0 ") + cesta}) << "stored by the reader";
    EXPECT_TRUE(ctecky.prectenyText.contains(QStringLiteral("<id>4</id>")));
    EXPECT_EQ(okna.otevrena, (QStringList{"Prosím čekejte", "konec čekání"}));
    // The one word is the tea added by the callback; the fake does not interpret the <id>4</id> in
    // the text.
    EXPECT_EQ(s.Slovicka()->Count(), 1);

    C_skupina druha; // the same file twice makes two lessons
    druha.Import(cesta);
    EXPECT_EQ(druha.ID(), "2050000002");
    EXPECT_EQ(lekci(), predtim + 2);
}

TEST_F(LessonExchange, AFileWithoutANameGoesToTheEarlierFormatReader) {
    // Stands in for the earlier format's reader: it puts one row in the import list and then
    // starts the import, which opens the list window. The fake window records the number of rows,
    // hence "Import z QZ3: 1" below.
    ctecky.soubor = [](C_skupina& s, const QString& cesta) {
        s.AddWordQZ3(QStringLiteral("dog"), QStringLiteral("pes"), QStringLiteral("zvíře"),
                     QStringLiteral("dog.wav"), QStringLiteral("dog.jpg"), QStringLiteral("dɒg"));
        s.SpusteniImportu(cesta);
    };
    const int predtim = lekci();
    // Four ways to have no name: an empty name tag, text of the earlier format without tags, a
    // closing tag before the opening one, and an empty file.
    for (const QByteArray& obsah :
         {QByteArray("<name></name>\r\n<ldesc>x</ldesc>"), QByteArray("Lekce/inf:popis"),
          QByteArray("</name>x<name>"), QByteArray()}) {
        // The fakes live as long as the test, so their records are emptied for each content.
        ctecky.volani.clear();
        okna.otevrena.clear();
        C_skupina s;
        const QString cesta = zapis(obsah);
        EXPECT_TRUE(s.Import(cesta));
        EXPECT_EQ(ctecky.volani, QStringList{QStringLiteral("soubor 0 ") + cesta}) << obsah.constData();
        // The whole list is compared, so this also shows that no wait window opens on this path.
        EXPECT_EQ(okna.otevrena, QStringList{"Import z QZ3: 1"});
        const C_slepySeznam_polozka& radek = *s.SeznamNaImportZQZ3().Item(0);
        QStringList bunky;
        for (int i = 0; i < 8; ++i)
            bunky << radek.SeznamPolozka(i);
        // The columns do not follow the arguments of AddWordQZ3 to the end: the pronunciation,
        // given sixth, is in column 6 counted from zero, and columns 5 and 7 stay empty.
        EXPECT_EQ(bunky, (QStringList{"dog", "pes", "zvíře", "dog.wav", "dog.jpg", "", "dɒg", ""}));
        EXPECT_TRUE(radek.SeznamPolozkaObrazek(0).isNull());
        EXPECT_TRUE(radek.SeznamPolozkaObrazek(1).isNull());
    }
    EXPECT_EQ(lekci(), predtim); // the reader saves the lesson once it has read its first line
}

TEST_F(LessonExchange, ANameHoldingTheClosingTagIsCutBeforeIt) {
    C_skupina s;
    // The value ends at the first closing tag, so "B" is dropped. There is no ldesc tag, which
    // gives an empty description and not a failure.
    s.Import(zapis("<name>A</name>B</name>\r\n"));
    EXPECT_EQ(s.Nazev(), "A");
    EXPECT_EQ(s.Popis(), "");
}

TEST_F(LessonExchange, TheWaitWindowClosesWhenTheReaderFails) {
    // The exception must pass through Import to the caller, yet the closing of the wait window
    // still has to be recorded on the way out.
    ctecky.polozky = [](C_skupina&) { throw std::runtime_error("reader failed"); };
    C_skupina s;
    EXPECT_THROW(s.Import(zapis("<name>X</name>")), std::runtime_error);
    EXPECT_EQ(okna.otevrena, (QStringList{"Prosím čekejte", "konec čekání"}));
}

TEST_F(LessonExchange, AMissingFileIsReportedAndChangesNothing) {
    messages.answer(platform::MsgAnswer::Ok);
    const int predtim = lekci();
    C_skupina s;
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("není.LTX"));
    EXPECT_FALSE(s.Import(cesta));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Soubor lekce nebyl nalezen: ") + cesta);
    EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Information);
    EXPECT_TRUE(ctecky.volani.isEmpty());
    // An ID of "0" is that of a lesson never saved.
    EXPECT_EQ(s.ID(), "0");
    EXPECT_EQ(lekci(), predtim);
}

// A picture or other binary data chosen by mistake is named as what it is not, in either format's clothes:
// with a name tag in it or without.
TEST_F(LessonExchange, AFileOfBinaryDataIsNotALessonFileAndChangesNothing) {
    // The lengths are given because both samples hold zero bytes, where a QByteArray made from a
    // plain literal would stop. The second has a good name tag and an item, so the check for
    // binary data has to come before the choice of reader.
    for (const QByteArray& obsah : {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                    QByteArray("<name>Unit</name>\0\x01\x02<item><id>4</id></item>", 44)}) {
        SCOPED_TRACE(obsah.left(8).toHex().toStdString());
        messages.answer(platform::MsgAnswer::Ok);
        // Messages pile up over both rounds, so each round expects one more than before and looks
        // at the last.
        const size_t predtim = messages.shown().size();
        const int lekciPredtim = lekci();
        const QString cesta = zapis(obsah);
        C_skupina s;
        EXPECT_FALSE(s.Import(cesta));
        ASSERT_EQ(messages.shown().size(), predtim + 1);
        EXPECT_EQ(messages.shown().back().text,
                  QStringLiteral("Soubor %1 není soubor lekce. Import se neprovedl a nic se neuložilo.")
                      .arg(cesta));
        EXPECT_TRUE(ctecky.volani.isEmpty());
        EXPECT_TRUE(okna.otevrena.isEmpty()) << "no wait window";
        EXPECT_EQ(lekci(), lekciPredtim);
    }
}

TEST(HodnotaTagu, TheTextBetweenTheFirstOpeningAndTheFirstClosingTag) {
    // Longer than 32767, the largest signed 16-bit number. It serves once as the value and once as
    // the text before the tag, so neither a length nor a position may be cut to 16 bits.
    const QString dlouhy(40000, QLatin1Char('x'));
    const struct {
        QString text;
        const char* tag;
        QString hodnota;
    } pripady[] = {
        {QStringLiteral("<a>hodnota</a>"), "a", QStringLiteral("hodnota")},
        {QStringLiteral("<name>Unit 1</name>\r\n<ldesc>Food</ldesc>"), "ldesc", QStringLiteral("Food")},
        {QStringLiteral("<a>1</a><a>2</a>"), "a", QStringLiteral("1")},
        {QStringLiteral("<a>ř\r\nž</a>"), "a", QStringLiteral("ř\r\nž")},
        {QStringLiteral("<a></a>"), "a", QString()},
        {QStringLiteral("hodnota</a>"), "a", QString()},        // no opening tag
        {QStringLiteral("<a>hodnota"), "a", QString()},         // no closing tag
        {QStringLiteral("</a>hodnota<a>"), "a", QString()},     // closing before opening
        {QStringLiteral("</a><a>hodnota</a>"), "a", QString()}, // the first closing tag counts
        {QStringLiteral("<A>hodnota</A>"), "a", QString()},     // letter case counts
        {QStringLiteral("<ab>hodnota</ab>"), "a", QString()},
        {QStringLiteral("<a>") + dlouhy + QStringLiteral("</a>"), "a", dlouhy},
        {dlouhy + QStringLiteral("<a>konec</a>"), "a", QStringLiteral("konec")},
        {QString(), "a", QString()},
    };
    // A missing tag and an empty value are not told apart: both compare equal to QString(). Only
    // the first 40 characters are printed, to keep the long rows readable.
    for (const auto& p : pripady)
        EXPECT_EQ(HodnotaTagu(p.text, QString::fromLatin1(p.tag)), p.hodnota)
            << p.text.left(40).toStdString();
}

} // namespace

TEST_F(LessonExchange, TheImportSaysWhetherTheReaderReadTheFile) {
    const QString cesta = zapis("<name>Unit 2</name>\r\n");
    // With this the fake neither saves the lesson nor reports success. Import has to return the
    // reader's answer and still close the wait window.
    ctecky.precte = false;
    C_skupina s;
    EXPECT_FALSE(s.Import(cesta));
    EXPECT_EQ(okna.otevrena, (QStringList{"Prosím čekejte", "konec čekání"}));
}

TEST_F(LessonExchange, WithoutReadersTheImportFailsAndSavesNothing) {
    // The call returns the readers set until now, here the fixture's fake.
    CteckyLekci* predtim = nastavCteckyLekci(nullptr);
    messages.answer(platform::MsgAnswer::Ok);
    const int lekcePredtim = lekci();
    C_skupina s;
    EXPECT_FALSE(s.Import(zapis("<name>Unit 3</name>\r\n")));
    // Put back before the first ASSERT, which would leave the test at once on failure.
    nastavCteckyLekci(predtim);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Import neproběhl v pořádku"));
    EXPECT_EQ(s.ID(), "0");
    EXPECT_EQ(lekci(), lekcePredtim);
}
