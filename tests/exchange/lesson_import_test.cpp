// The lesson file readers: the exchange file's items written into a new lesson (ids, user words with
// their picture, forms and sentences) as one save that a fault leaves whole or not at all, pictures of one
// name in several lessons, pictures that cannot be copied, the limits on a file's size and word count, files
// in UTF-8, the earlier format's parser, and the synonym rule of its matching.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "exchange/ctecky_souboru.h"
#include "exchange/lekce_qz3.h"
#include "exchange/shoda_vyznamu.h"
#include "learning/c_skupina.h"
#include "learning/lesson_fakes.h"
#include "platform/clock.h"
#include "platform/database/db_failure.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/fixture_database.h"
#include "support/hang_guard.h"
#include "support/hostile_texts.h"
#include "support/modes_apply.h"
#include "support/save_fault.h"
#include "support/scripted_messages.h"
#include "support/slova_popisu_check.h"
#include "support/unsteady_source.h"
#include "support/vybrane_soubory.h"
#include "ui/list/c_slepy_seznam.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/media_ze_souboru.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
using namespace testsupport::fixture;

// Each test works on a fixture database of its own with Petr logged in, a temporary folder for the
// lesson files beside it, and the real readers behind faked windows and message boxes. A test
// writes a file into slozka, lets a C_skupina import it, and then reads the outcome from the
// database, from PicBank and from the lists that okna and messages keep.
class LtxImport : public ::testing::Test {
protected:
    // The lesson in skupina is built last, when a user is logged in and the readers are installed.
    // The folder "lekce.LTX files" is named after the file that importuj writes, since an import
    // looks for a lesson's pictures in a folder of the file's own name with " files" after it.
    void SetUp() override {
        fixture.logInProgramUser(kPetr);
        QDir(fixture.folder()).mkpath(QStringLiteral("PicBank"));
        QDir(slozka.path()).mkpath(QStringLiteral("lekce.LTX files"));
        // The bytes are no real image. That is enough for the tests that only ask whether the file
        // reached PicBank. The QFile is closed by its destructor when SetUp ends, so the bytes are
        // on the disk before a test imports them.
        QFile obrazek(QDir(slozka.path()).filePath(QStringLiteral("lekce.LTX files/cat.jpg")));
        obrazek.open(QIODevice::WriteOnly);
        obrazek.write("picture");
        // The placeholder, shown for a picture that is missing.
        QDir(fixture.folder()).mkpath(QStringLiteral("Skiny"));
        QImage zastupny(1, 1, QImage::Format_RGB32);
        zastupny.fill(Qt::white);
        zastupny.save(QDir(fixture.folder()).filePath(QStringLiteral("Skiny/err.gif")), "BMP");
        // The installed pointer leads to a member of this fixture, so it must be taken back before
        // the fixture is destroyed; TearDown does that.
        nastavCteckyLekci(&ctecky);
        skupina.emplace();
    }
    void TearDown() override { nastavCteckyLekci(nullptr); }

    platform::db::Connection& db() { return fixture.db(); }
    // Imports the items after a header; the lesson's word ids in order.
    QStringList importuj(const QString& polozky) {
        // Every call writes the same lekce.LTX anew, and opening it with WriteOnly drops what an
        // earlier call left there. The name must stay lekce.LTX, or the pictures that SetUp put
        // into "lekce.LTX files" would not be found.
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("lekce.LTX"));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        // encode1250 gives an optional that is read without a check, so polozky may hold only
        // characters that Windows-1250 has.
        f.write(*platform::encode1250(QStringLiteral("<name>Zvířata</name>\r\n<ldesc>Popis</ldesc>\r\n") + polozky));
        // The file must be closed before the import opens it by its path, otherwise part of the
        // text could still wait in the buffer of f.
        f.close();
        // EXPECT and not ASSERT, because an ASSERT of GoogleTest can stand only in a function that
        // returns void. After a failed import the helper goes on and returns whatever words the
        // lesson has.
        EXPECT_TRUE(skupina->Import(cesta));
        skupina->NactiSlovicka();
        QStringList ids;
        for (int i = 0; i < skupina->Slovicka()->Count(); ++i)
            ids << skupina->Item(i)->ID();
        return ids;
    }
    int pocet(const QString& sql, const platform::db::Params& hodnoty) {
        return db().scalar(sql, hodnoty).toInt();
    }
    // The rows of the query, each as its fields joined by "|".
    QStringList radky(const QString& sql, const platform::db::Params& hodnoty) {
        // A form stored with the values t0, 1, v0, z0.wav and p0 becomes the one string
        // "t0|1|v0|z0.wav|p0", so a whole result can be compared with one list. The order of the
        // rows is that of the query, which needs an ORDER BY when more than one row is expected.
        QStringList vysledek;
        for (platform::db::Cursor r = db().query(sql, hodnoty); !r.eof(); r.moveNext()) {
            QStringList pole;
            for (int i = 0; i < r.fieldCount(); ++i)
                pole << r.field(i).toString();
            vysledek << pole.join(u'|');
        }
        return vysledek;
    }
    // Names alone: a picture replaced by another one under the same name leaves this list as it
    // was. A test that must notice such a change compares obsahPicBank instead.
    QStringList picBank() { return QDir(QDir(fixture.folder()).filePath(QStringLiteral("PicBank"))).entryList(QDir::Files); }
    // PicBank's files with their bytes.
    QStringList obsahPicBank() {
        return testsupport::folderBytes(QDir(fixture.folder()).filePath(QStringLiteral("PicBank")));
    }

    // A picture of a lesson file: its name and the width of the image it holds, which tells the lessons'
    // pictures of one name apart.
    struct Obrazek {
        // Only a pointer is kept, so the text behind it has to live until lekceSObrazky returns. A
        // string literal does, and so does a std::string that the calling test holds.
        const char* nazev;
        // In pixels; the height is 1 in each picture. Two pictures of one name and one width have
        // the same bytes, which is how the tests make "the same picture", and another width makes
        // another picture. Width 1 is kept for the placeholder.
        int sirka;
    };
    // "<nazev>.LTX" with a user word for each picture, named as its picture, the pictures in the file's
    // " files" folder; every word with the explanation.
    QString lekceSObrazky(const QString& nazev, std::initializer_list<Obrazek> obrazky,
                          const QString& vysvetleni = QString()) {
        // The items have an empty id, which makes them the user's own words, and the file name,
        // the lesson's name and the media folder all come from nazev. Two calls with one nazev in
        // one test would therefore write over each other's file.
        const QDir dir(slozka.path());
        const QString cesta = dir.filePath(nazev + QStringLiteral(".LTX"));
        dir.mkpath(nazev + QStringLiteral(".LTX files"));
        QString text = QStringLiteral("<name>%1</name>\n").arg(nazev);
        for (const Obrazek& o : obrazky) {
            QImage obraz(o.sirka, 1, QImage::Format_RGB32);
            obraz.fill(Qt::darkGreen);
            // BMP bytes under a .gif name again, as Qt cannot write GIF. Without compression the
            // file's size grows with the width, which the full disk case relies on.
            EXPECT_TRUE(obraz.save(cesta + QStringLiteral(" files/") + QLatin1String(o.nazev), "BMP"));
            // The picture's name fills both places of %1, so the word can be told by its picture.
            // Both values go into a single arg call, which fills the places in one pass, so a
            // percent sign inside a value is not taken for a place to fill.
            text += QStringLiteral("<item><id></id><slovo>%1</slovo><popis>obrázek</popis><vysvetleni>%2"
                                   "</vysvetleni><obrazek>%1</obrazek></item>\n")
                        .arg(QLatin1String(o.nazev), vysvetleni);
        }
        EXPECT_EQ(platform::writeText1250(cesta, text), platform::TextFileError::None);
        return cesta;
    }
    // What the lesson's words show, sorted: each word, its picture's name and the width of the picture.
    static QStringList obrazkySlov(C_skupina& lekce) {
        // The words are loaded from the database again, so the list tells what was stored and not
        // what the import left in memory.
        lekce.NactiSlovicka();
        QStringList obrazky;
        for (int i = 0; i < lekce.Slovicka()->Count(); ++i) {
            const C_slovicko& slovo = *lekce.Item(i);
            // The word must be handed to FileSystem before its picture is asked for, since
            // NactiObrazekSlovicka takes no argument and loads the picture of the word set last.
            FileSystem().Slovicko(slovo);
            obrazky << QStringLiteral("%1: %2 %3")
                           .arg(slovo.Anglicky(), slovo.ObrazekStr())
                           .arg(FileSystem().NactiObrazekSlovicka().width());
        }
        // The sort goes by character code, so capitals come before small letters: "Obr2.gif"
        // stands before "obr1.gif". The expected lists in the tests are written in that order.
        obrazky.sort();
        return obrazky;
    }

    // The order of these members matters. They are built from the top and destroyed from the
    // bottom, so skupina goes first and the database last, and services, which holds the addresses
    // of hodiny and messages, is set up after both and gone before either.
    testsupport::FixtureDatabase fixture;
    QTemporaryDir slozka;
    exchange::CteckySouboru ctecky;
    // Its otevrena lists the windows that an import opens, with the waiting window as a pair of
    // entries, one for its start and one for its end. The tests that compare it case by case clear
    // it before each import.
    testsupport::FakeOknaLekci okna;
    // The answer to a box is given before the import that shows it. The boxes add up over the
    // whole test, so a test with several imports notes the size of shown() first and expects it to
    // be the same, or larger by one.
    testsupport::ScriptedMessages messages;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::ScopedServices services{{.clock = &hodiny, .messages = &messages}};
    // An optional, so that it can be built after the login in SetUp, and so that a test can put a
    // new, unsaved lesson in its place by another emplace, as the test of the hand-offs does for
    // each case.
    std::optional<C_skupina> skupina;
};

// The item of a user word with each of its fields filled. The level "x" is wrong on purpose and is
// expected to be stored as 0. The picture's name and the blocks are joined in as they stand, so a
// test can pass a name such as "../x.jpg" or a row of forms and sentences.
QString slovo(const QString& obrazek, const QString& bloky = QString()) {
    return QStringLiteral("<item><id></id><slovo>cat</slovo><popis>kočka</popis><vysvetleni>animal</vysvetleni>"
                          "<vyslovnost>k@t</vyslovnost><obrazek>") +
           obrazek +
           QStringLiteral("</obrazek><zvuk>cat.wav</zvuk><slovnidruh>1</slovnidruh><uroven>x</uroven>"
                          "<anglictina>2</anglictina><forma>3</forma>") +
           bloky + QStringLiteral("</item>");
}

// A form whose every value differs from the others' and from its other forms'.
QString tvar(int i, bool sVyslovnosti = true) {
    // The type runs through 1 to 4 and then begins again: tvar(0) has type 1, tvar(3) type 4 and
    // tvar(9) type 2. With sVyslovnosti false the pronunciation is left empty, and such a form is
    // not stored.
    return QStringLiteral("<ntvar><tvar>t%1</tvar><typ>%2</typ><vyslovnost>%3</vyslovnost><zvuk>z%1.wav</zvuk>"
                          "<popis>p%1</popis></ntvar>")
        .arg(i)
        .arg(i % 4 + 1)
        .arg(sVyslovnosti ? QStringLiteral("v%1").arg(i) : QString());
}

// Seven items give two words. The dog is listed twice and joins once, and "000" before the cat's
// id is read as the plain number. 999 is no word of the dictionary, "abc" is no number, 1000000
// joins nothing, and an item with neither id nor word is passed over. None of them makes the
// import fail, since importuj expects it to succeed.
TEST_F(LtxImport, IdsJoinOnceAndBadOrMissingIdsAddNothing) {
    const QStringList ids = importuj(QStringLiteral("<item><id>%1</id></item><item><id>%1</id></item>"
                                                    "<item><id>000%2</id></item><item><id>999</id></item>"
                                                    "<item><id>abc</id></item><item><id>1000000</id></item>"
                                                    "<item><id></id><slovo></slovo></item>")
                                         .arg(kDog)
                                         .arg(kCat));
    EXPECT_EQ(ids.size(), 2);
    EXPECT_TRUE(ids.contains(QString::number(kDog)));
    EXPECT_TRUE(ids.contains(QString::number(kCat)));
    EXPECT_EQ(skupina->Nazev(), QStringLiteral("Zvířata"));
    // One waiting window for the whole import, opened and closed once, however many items the file
    // has.
    EXPECT_EQ(okna.otevrena, (QStringList{"Prosím čekejte", "konec čekání"}));
}

// A lesson imported for a hand-off is marked done by the entry's id, so a program killed before the entry
// left the queue does not import it again. A lesson of an entry taken out of the queue without an id leaves
// no mark, as no entry could be told apart by it.
TEST_F(LtxImport, ALessonOfAHandOffIsMarkedByItsIdAndOneWithoutAnIdLeavesNoMark) {
    const struct {
        const char* co;
        QString predani;
        QStringList znacky;
    } cases[] = {
        {"an entry with its id",
         QStringLiteral("6f1c2a8e-0d4b-4c1e-9a57-3b2f4e6d8c10"),
         {QStringLiteral("6f1c2a8e-0d4b-4c1e-9a57-3b2f4e6d8c10")}},
        {"an entry without an id", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        // The mark of the case before must go, or the case without an id would find it and fail.
        db().execute(QStringLiteral("DELETE FROM predani"), {});
        skupina.emplace();
        // The id of the hand-off has to be set before the import, because the mark is written by
        // the import itself. The empty id of the second case must leave the table empty, not add a
        // row with an empty text.
        skupina->setPredani(c.predani);
        EXPECT_EQ(importuj(QStringLiteral("<item><id>%1</id></item>").arg(kDog)),
                  QStringList{QString::number(kDog)});
        EXPECT_EQ(radky(QStringLiteral("SELECT id FROM predani"), {}), c.znacky);
    }
}

TEST_F(LtxImport, AUserWordComesWithItsPictureFormsAndSentences) {
    QString bloky;
    for (int i = 0; i < 3; ++i)
        bloky += tvar(i);
    bloky += tvar(9, false); // no pronunciation: not stored
    // The middle sentence has no translation and is expected to be left out, just as a form
    // without a pronunciation is, while the sentences on either side of it are kept in their
    // order.
    bloky += QStringLiteral("<prikladovaveta><veta>A cat.</veta><preklad>Kočka.</preklad></prikladovaveta>"
                            "<prikladovaveta><veta>No.</veta><preklad></preklad></prikladovaveta>"
                            "<prikladovaveta><veta>Cats sleep.</veta><preklad>Kočky spí.</preklad>"
                            "</prikladovaveta>");
    const QStringList ids = importuj(slovo(QStringLiteral("cat.jpg"), bloky));
    ASSERT_EQ(ids.size(), 1);
    const long long id = ids[0].toLongLong();
    // Ids above 1000000 are given to words that users make, lower ones belong to the dictionary
    // that all users share. A new id in the lower range would mix the user's word with the shared
    // ones.
    EXPECT_GT(id, 1000000);
    platform::db::Cursor r = db().query(
        QStringLiteral("SELECT slovo, popis, vysvetleni, vyslovnost, obrazek, zvuk, druh, uroven, anglictina, "
                       "forma FROM slovnik WHERE idw = ? AND user = ?"),
        {platform::db::Value(id), kPetr});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field(0).toString(), QStringLiteral("cat"));
    EXPECT_EQ(r.field(1).toString(), QStringLiteral("kočka"));
    EXPECT_EQ(r.field(2).toString(), QStringLiteral("animal"));
    EXPECT_EQ(r.field(3).toString(), QStringLiteral("k@t"));
    // The name in PicBank is "user_", the user's id, "_" and the name from the file. Petr's id is
    // 1, so cat.jpg becomes user_1_cat.jpg; the sound keeps its name as it is.
    EXPECT_EQ(r.field(4).toString(), QStringLiteral("user_1_cat.jpg"));
    EXPECT_EQ(r.field(5).toString(), QStringLiteral("cat.wav"));
    EXPECT_EQ(r.field(6).toInt(), 1);
    EXPECT_EQ(r.field(7).toInt(), 0); // "x" is not a number
    EXPECT_EQ(r.field(8).toInt(), 2);
    EXPECT_EQ(r.field(9).toInt(), 3);
    EXPECT_TRUE(picBank().contains(QStringLiteral("user_1_cat.jpg")));
    // Three forms of the four in the file: tvar(9) came without a pronunciation. The filter on an
    // empty form keeps blank rows out of the comparison, and the order by id is the order in the
    // file.
    EXPECT_EQ(radky(QStringLiteral("SELECT tvar, typ, vyslovnost, zvuk, popis FROM ntvary WHERE idw = ? AND user = ? "
                                   "AND tvar <> '' ORDER BY id"),
                    {platform::db::Value(id), kPetr}),
              (QStringList{"t0|1|v0|z0.wav|p0", "t1|2|v1|z1.wav|p1", "t2|3|v2|z2.wav|p2"}));
    EXPECT_EQ(radky(QStringLiteral("SELECT veta, preklad FROM vety WHERE idw = ? AND user = ? AND veta <> '' "
                                   "ORDER BY id"),
                    {platform::db::Value(id), kPetr}),
              (QStringList{"A cat.|Kočka.", "Cats sleep.|Kočky spí."}));
    // The dictionary's Czech search finds the imported word by its meaning, beside the fixture's cat.
    C_slovicko_kolekce nalezena;
    // The filter and its language have to be set before NactiVse, which does the loading. "kočk"
    // is only the beginning of "kočka", so the search has to find the imported word by a part of
    // its meaning.
    nalezena.SetFiltr(QStringLiteral("kočk"));
    nalezena.SetFiltrCesky(true);
    nalezena.NactiVse();
    QStringList nalezene;
    for (int16_t i = 0; i < nalezena.Count(); ++i)
        nalezene << nalezena.Item(i)->ID();
    EXPECT_EQ(nalezene, (QStringList{QString::number(kCat), QString::number(id)}));
    EXPECT_EQ(testsupport::rozdilySlovPopisu(db()), QStringList());
}

TEST_F(LtxImport, TwelveFormsKeepElevenAndPicturesNeverComeFromOutsideTheFolder) {
    QString bloky;
    for (int i = 0; i < 12; ++i)
        bloky += tvar(i);
    const QStringList predtim = picBank();
    const QStringList ids =
        importuj(slovo(QStringLiteral("../x.jpg"), bloky) + slovo(QStringLiteral("absent.jpg")));
    ASSERT_EQ(ids.size(), 2);
    // The forms of both words are added up, because the test does not rely on which of the two ids
    // is the first item's. Only that item has forms, so the sum is the number kept for one word:
    // eleven of twelve.
    EXPECT_EQ(pocet(QStringLiteral("SELECT COUNT(*) FROM ntvary WHERE idw = ? AND user = ? AND tvar <> ''"),
                    {platform::db::Value(ids[0].toLongLong()), kPetr}) +
                  pocet(QStringLiteral("SELECT COUNT(*) FROM ntvary WHERE idw = ? AND user = ? AND tvar <> ''"),
                        {platform::db::Value(ids[1].toLongLong()), kPetr}),
              11);
    EXPECT_EQ(pocet(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE user = ? AND obrazek = '<none>' "
                                   "AND idw > 1000000"),
                    {kPetr}),
              2);
    EXPECT_EQ(picBank(), predtim);
}

// Lessons whose pictures bear one name: each lesson's words go on showing their own picture whatever is
// imported after them. A picture whose name holds another file, in any letter case, takes a name of its own;
// the same picture imported again shares the name it has.
TEST_F(LtxImport, APictureNeverReplacesAnotherLessonsAndTheSamePictureSharesItsName) {
    // The widths tell whose picture is shown. obr1.gif is 5, 9 and 7 pixels wide in the three
    // lessons, so it is three different pictures, while Obr2.gif and OBR2.GIF are both 6 wide and
    // so have the same bytes.
    const QString prvni = lekceSObrazky(QStringLiteral("první"), {{"obr1.gif", 5}, {"Obr2.gif", 6}});
    const QString druha =
        lekceSObrazky(QStringLiteral("druhá"), {{"obr1.gif", 9}, {"OBR2.GIF", 6}, {"obr3.gif", 4}});
    const QString treti = lekceSObrazky(QStringLiteral("třetí"), {{"obr1.gif", 7}});
    C_skupina lekce[4];
    // The first file comes again at the end, when all its pictures are already in PicBank, and
    // must find them there by their content.
    const QString cesty[] = {prvni, druha, treti, prvni};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(lekce[i].Import(cesty[i])) << i;

    const QStringList prvniObrazky{"Obr2.gif: user_1_Obr2.gif 6", "obr1.gif: user_1_obr1.gif 5"};
    // All four imports are done before anything is looked at, so a picture replaced by a later
    // lesson would show here as a wrong width in an earlier one.
    EXPECT_EQ(obrazkySlov(lekce[0]), prvniObrazky);
    // OBR2.GIF has the bytes of the stored Obr2.gif and takes over that name with its letter case.
    // obr1.gif differs from the stored one and gets "_2" before its extension. obr3.gif finds its
    // name free. In the third lesson obr1.gif differs from both stored pictures and so ends as
    // "_3".
    EXPECT_EQ(obrazkySlov(lekce[1]),
              (QStringList{"OBR2.GIF: user_1_Obr2.gif 6", "obr1.gif: user_1_obr1_2.gif 9",
                           "obr3.gif: user_1_obr3.gif 4"}));
    EXPECT_EQ(obrazkySlov(lekce[2]), QStringList{"obr1.gif: user_1_obr1_3.gif 7"});
    EXPECT_EQ(obrazkySlov(lekce[3]), prvniObrazky) << "the same file again";
    QStringList banka = picBank();
    banka.sort();
    // Eight pictures were imported (two, three, one and two) and five files are left: one for each
    // different picture.
    EXPECT_EQ(banka, (QStringList{"user_1_Obr2.gif", "user_1_obr1.gif", "user_1_obr1_2.gif",
                                  "user_1_obr1_3.gif", "user_1_obr3.gif"}));
    EXPECT_EQ(
        testsupport::fileBytes(QDir(fixture.folder()).filePath(QStringLiteral("PicBank/user_1_obr1.gif"))),
        testsupport::fileBytes(prvni + QStringLiteral(" files/obr1.gif")));
}

// What a lesson import can leave behind, for comparing before and after.
QString stopyImportu(platform::db::Connection& db) {
    // The row counts of six tables, joined by "|". Two equal strings mean that no rows were added
    // or lost on balance; a row changed in place does not show. The table's name is put into the
    // text of the query because SQL takes parameters for values only, not for names.
    QStringList pocty;
    for (const char* tabulka : {"clanky", "slovnik", "ntvary", "vety", "slovnik_spojeni", "stitky"})
        pocty << db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka))).toString();
    return pocty.join(u'|');
}

// A picture that is in the lesson's media folder but cannot be copied ends the import with its cause, in the
// import's one box and in the trace: nothing of the lesson is stored, and PicBank is as it was, without the
// picture the import copied before it. That holds as well for a picture that is no file, or that no two reads
// agree on, and such an import ends at once. Once the bank takes the copy, or the picture is a picture
// again, the file imports whole. A picture that is not in the media folder is no picture, without a word.
TEST_F(LtxImport, APictureThatCannotBeCopiedEndsTheImportWithItsCauseAndAMissingOneIsNoPicture) {
    // What the import meets in PicBank: a bank that takes copies, a file size limit that stops the
    // larger picture, a plain file standing where the folder should be, and an fsync that fails
    // with EPROTO.
    enum class Banka { Bere, PlnyDisk, NeniSlozka, ChybaProtokolu };
    struct Pripad {
        std::string co;
        Banka banka;
        bool velkyChybi;                            // velky.gif is not in the media folder
        QString pricina;                            // of the failed import; empty when it is imported
        std::optional<testsupport::Unsteady> velky; // what stands in place of velky.gif
    };
    // Which picture the cause names tells how far the import got. The size limit lets maly.gif
    // through and stops velky.gif, so there a finished copy has to be taken back. A bank that is
    // no folder and the failing sync both stop at maly.gif, the first one.
    std::vector<Pripad> cases = {
        {"a full disk", Banka::PlnyDisk, false,
         QStringLiteral(
             "obrázek velky.gif se nepodařilo zkopírovat (soubor by byl větší, než systém dovoluje)"),
         std::nullopt},
        {"a bank that cannot be made", Banka::NeniSlozka, false,
         QStringLiteral("obrázek maly.gif se nepodařilo zkopírovat (část cesty není složka)"), std::nullopt},
        {"a disk over the network that answers the first copy's sync with a protocol error",
         Banka::ChybaProtokolu, false,
         QStringLiteral(
             "obrázek maly.gif se nepodařilo zkopírovat (disk poslal odpověď, které systém nerozumí)"),
         std::nullopt},
        {"a picture missing from the media folder", Banka::Bere, true, QString(), std::nullopt},
    };
    // Each kind of unsteady source stands in place of velky.gif, the second picture, so in these
    // cases too maly.gif has been copied before the import fails and has to disappear from
    // PicBank.
    for (const testsupport::UnsteadyCase& c : testsupport::kUnsteadySources)
        cases.push_back({c.name, Banka::Bere, false,
                         QStringLiteral("obrázek velky.gif se nepodařilo zkopírovat (%1)")
                             .arg(QString::fromUtf8(c.cause)),
                         c.kind});
    const QString banka = QDir(fixture.folder()).filePath(QStringLiteral("PicBank"));
    for (const Pripad& c : cases) {
        SCOPED_TRACE(c.co);
        // The pictures' names are free: an earlier case's velky.gif would be shared, not copied.
        QDir(banka).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(banka));
        // The case's name becomes the lesson's name and the name of its file. A slash in it would
        // be read as a folder that does not exist, so it is changed to a dash.
        const QString cesta = lekceSObrazky(QString::fromStdString(c.co).replace(u'/', u'-'),
                                            {{"maly.gif", 5}, {"velky.gif", 40000}}); // 160 kB
        if (c.velkyChybi) {
            ASSERT_TRUE(QFile::remove(cesta + QStringLiteral(" files/velky.gif")));
        }
        // A plain file takes the place of the folder, so any path below it fails with the cause
        // "part of the path is not a folder".
        if (c.banka == Banka::NeniSlozka) {
            QDir(banka).removeRecursively();
            ASSERT_TRUE(testsupport::writeFileBytes(banka, "soubor"));
        }
        // Both states are noted after the bank has been prepared for the case, because the
        // comparison is with what the import found, not with what the fixture began with.
        const QStringList predtimBanka = obsahPicBank();
        const QString predtim = stopyImportu(db());
        const size_t zprav = messages.shown().size();
        if (!c.pricina.isEmpty())
            messages.answer(platform::MsgAnswer::Ok);
        // The trace is deleted and switched on only around this import. Otherwise the cause found
        // in it below could come from an earlier case.
        QFile::remove(Main_hlavni::CestaLogu());
        Main_hlavni::ZapisovatLog = true;
        C_skupina lekce;
        bool importovano;
        {
            // A pipe or an endless device could hold a read forever, and the guard is there for
            // that. It is declared before the faults and so outlasts them. The block ends all of
            // them, and the checks and the second import run on a system that works again.
            const testsupport::HangGuard hlidac(c.co.c_str());
            // The limit is 65536 bytes. The few pixels of maly.gif stay far below it, while 40000
            // pixels go beyond it even at three bytes each.
            std::optional<testsupport::FileSizeLimit> plnyDisk;
            if (c.banka == Banka::PlnyDisk)
                plnyDisk.emplace(64 * 1024);
            std::optional<testsupport::FailingCall> sit;
            if (c.banka == Banka::ChybaProtokolu)
                sit.emplace(testsupport::SystemCall::Fsync, EPROTO);
            std::optional<testsupport::UnsteadySource> velky;
            if (c.velky)
                velky.emplace(cesta + QStringLiteral(" files/velky.gif"), *c.velky);
            importovano = lekce.Import(cesta);
        }
        Main_hlavni::ZapisovatLog = false;
        if (c.pricina.isEmpty()) {
            EXPECT_TRUE(importovano);
            EXPECT_EQ(messages.shown().size(), zprav);
            EXPECT_EQ(obrazkySlov(lekce),
                      (QStringList{"maly.gif: user_1_maly.gif 5", "velky.gif: <none> 1"}));
            continue;
        }
        EXPECT_FALSE(importovano);
        ASSERT_EQ(messages.shown().size(), zprav + 1);
        EXPECT_EQ(messages.shown().back().text,
                  QStringLiteral("Import neproběhl v pořádku: %1. Nic se neuložilo, "
                                 "import můžete zopakovat.")
                      .arg(c.pricina));
        EXPECT_TRUE(platform::readText1250(Main_hlavni::CestaLogu()).text.contains(c.pricina));
        EXPECT_EQ(stopyImportu(db()), predtim);
        // "0" is the id of a lesson that is not stored. The object must not keep an id from the
        // save that was undone.
        EXPECT_EQ(lekce.ID(), QStringLiteral("0"));
        EXPECT_EQ(obsahPicBank(), predtimBanka);

        // Only the file in the way is removed and no folder is made, so the import that follows
        // has to make PicBank itself.
        if (c.banka == Banka::NeniSlozka) {
            ASSERT_TRUE(QFile::remove(banka));
        }
        // A new lesson object and the same file. Width 40000 shows that the whole picture is in
        // the bank and not a piece of it left from the failed copy.
        C_skupina znovu;
        ASSERT_TRUE(znovu.Import(cesta));
        EXPECT_EQ(obrazkySlov(znovu),
                  (QStringList{"maly.gif: user_1_maly.gif 5", "velky.gif: user_1_velky.gif 40000"}));
    }
}

TEST_F(LtxImport, APictureWhoseBankNameIsAsLongAsTheSystemTakesIsImportedWhole) {
    // "user_1_" and the picture's own name make a name in PicBank of 244 and of 255 bytes.
    for (const size_t delka : {244, 255}) {
        SCOPED_TRACE(delka);
        // "user_1_" takes 7 bytes and ".gif" 4, so the rest is filled with the letter o: 233 of
        // them for a name of 244 bytes, and 244 for one of 255, the longest file name that the
        // usual Linux file systems take. A letter of one byte keeps characters and bytes equal.
        const std::string nazev = std::string(delka - 7 - 4, 'o') + ".gif";
        const QString cesta = lekceSObrazky(QStringLiteral("dlouhý %1").arg(delka), {{nazev.c_str(), 3}});
        C_skupina lekce;
        ASSERT_TRUE(lekce.Import(cesta));
        EXPECT_EQ(obrazkySlov(lekce), QStringList{QStringLiteral("%1: user_1_%1 3").arg(nazev.c_str())});
    }
}

// Petr exports a lesson of two shared words and two of his own, and Jana imports the file. The
// shared words must come back under their ids, and his own must become new words of hers with
// every field as it was, apart from the picture's name, which gets her prefix.
TEST_F(LtxImport, AnExportedLessonImportedByAnotherUserGivesTheSameLessonAndWords) {
    // Values picked to strain the way through the file: Czech letters even in a picture's name,
    // commas and brackets in the texts, signs such as @ and a colon in the pronunciation, and a
    // sound without an extension.
    const struct {
        const char *slovo, *popis, *vysvetleni, *vyslovnost, *obrazek, *zvuk;
        int druh, uroven, anglictina, forma;
    } vlastni[] = {
        {"foal", "hříbě", "mládě koně", "f@Ul", "hříbě.jpg", "foal.wav", 1, 3, 1, 0},
        {"ewe", "ovce, bahnice", "samice ovce (zool.)", "ju:", "ewe.png", "ewe", 1, 5, 2, 1},
    };
    C_skupina lekce;
    lekce.setNazev(QStringLiteral("Zvířata ze statku"));
    lekce.setPopis(QStringLiteral("Koně, ovce a jiná zvířata"));
    ASSERT_TRUE(lekce.Uloz());
    QStringList puvodniIds{QString::number(kDog), QString::number(kHorse)};
    for (const auto& v : vlastni) {
        C_slovicko s;
        // The id "0" marks a word that is not stored yet. Uloz gives it its real id, which is why
        // s.ID() is read only after the save.
        s.SetID(QStringLiteral("0"));
        s.SetAnglicky(QString::fromUtf8(v.slovo));
        s.SetCesky(QString::fromUtf8(v.popis));
        s.SetVysvetleni(QString::fromUtf8(v.vysvetleni));
        s.SetVyslovnost(QString::fromUtf8(v.vyslovnost));
        s.SetObrazekStr(QString::fromUtf8(v.obrazek));
        s.SetZvukStr(QString::fromUtf8(v.zvuk));
        s.SetSlovniDruh(int16_t(v.druh));
        s.SetUroven(int16_t(v.uroven));
        s.SetAnglictina(int16_t(v.anglictina));
        s.SetForma(int16_t(v.forma));
        s.Uloz();
        puvodniIds << s.ID();
    }
    for (const QString& id : puvodniIds)
        ASSERT_TRUE(lekce.PridatSlovicko(id)) << id.toStdString();

    const QDir dir(slozka.path());
    {
        // The choice of the target folder and the media are replaced only for the export. The
        // block takes both back before the import, which is to run with the usual media.
        testsupport::VybraneSoubory vyber(QString(), slozka.path());
        MediaZeSouboru media(FileSystem());
        const ScopedMedia instalace(media);
        messages.answer(platform::MsgAnswer::Ok);
        lekce.Export();
    }
    const QString soubor = dir.filePath(QStringLiteral("Zvířata ze statku.LTX"));
    ASSERT_TRUE(QFile::exists(soubor));
    // The test supplies the pictures itself, because the two words only name them and no such
    // files were ever put into PicBank. Each file holds its own name as its content.
    dir.mkpath(QStringLiteral("Zvířata ze statku.LTX files"));
    for (const auto& v : vlastni) {
        QFile f(dir.filePath(QStringLiteral("Zvířata ze statku.LTX files/") + QString::fromUtf8(v.obrazek)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(v.obrazek);
    }

    // skupina was made in SetUp while Petr was logged in, but it has not been saved. The import
    // stores for the user logged in at that moment, so the lesson and the new words are Jana's.
    Uzivatel().Login(kJana);
    ASSERT_TRUE(skupina->Import(soubor));
    EXPECT_EQ(skupina->Nazev(), lekce.Nazev());
    EXPECT_EQ(skupina->Popis(), lekce.Popis());
    EXPECT_NE(skupina->ID(), lekce.ID());
    skupina->NactiSlovicka();
    QStringList sdilena;
    int novych = 0;
    for (int i = 0; i < skupina->Slovicka()->Count(); ++i) {
        const QString id = skupina->Item(i)->ID();
        // Ids below 1000000 are shared words, which join the lesson as they are. Any other id must
        // be one that Petr's export did not contain, or Jana's lesson would lead to words of his.
        if (id.toLongLong() < 1000000) {
            sdilena << id;
            continue;
        }
        ++novych;
        EXPECT_FALSE(puvodniIds.contains(id)) << "a new word of Jana";
    }
    sdilena.sort();
    EXPECT_EQ(sdilena, (QStringList{QString::number(kDog), QString::number(kHorse)}));
    EXPECT_EQ(novych, 2);
    for (const auto& v : vlastni) {
        SCOPED_TRACE(v.slovo);
        platform::db::Cursor r = db().query(
            QStringLiteral("SELECT popis, vysvetleni, vyslovnost, obrazek, zvuk, druh, uroven, anglictina, forma "
                           "FROM slovnik WHERE slovo = ? AND user = ? AND idw >= 1000000"),
            {QString::fromUtf8(v.slovo), kJana});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.field(0).toString(), QString::fromUtf8(v.popis));
        EXPECT_EQ(r.field(1).toString(), QString::fromUtf8(v.vysvetleni));
        EXPECT_EQ(r.field(2).toString(), QString::fromUtf8(v.vyslovnost));
        // Jana's id is 2, so hříbě.jpg is stored as user_2_hříbě.jpg. The sound's name gets no
        // prefix and stays as in the file.
        EXPECT_EQ(r.field(3).toString(), QStringLiteral("user_2_") + QString::fromUtf8(v.obrazek));
        EXPECT_EQ(r.field(4).toString(), QString::fromUtf8(v.zvuk));
        EXPECT_EQ(r.field(5).toInt(), v.druh);
        EXPECT_EQ(r.field(6).toInt(), v.uroven);
        EXPECT_EQ(r.field(7).toInt(), v.anglictina);
        EXPECT_EQ(r.field(8).toInt(), v.forma);
        EXPECT_TRUE(picBank().contains(QStringLiteral("user_2_") + QString::fromUtf8(v.obrazek)));
    }
}

TEST_F(LtxImport, AStoreThatFailsEndsTheImportWithItsMessageAndKeepsNoPartOfTheItem) {
    // The lesson is saved while writing still works, so it has an id to which words could be
    // joined. The items then go straight to ImportujPolozky, and the failure comes from storing a
    // word, not from storing the lesson.
    skupina->setNazev(QStringLiteral("Zvířata"));
    ASSERT_TRUE(skupina->Uloz());
    // The folder stops being writable: every store fails from here on.
    Uzivatel().Databaze().executeScript(QStringLiteral("PRAGMA query_only = ON"));
    messages.answer(platform::MsgAnswer::Ok);
    const int slov = pocet(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE user = ?"), {kPetr});
    // No lekce.LTX is written in this test. The path only tells where the media folder lies, so
    // that cat.jpg is found and the store is what fails.
    EXPECT_FALSE(ctecky.ImportujPolozky(*skupina, QDir(slozka.path()).filePath(QStringLiteral("lekce.LTX")),
                                        slovo(QStringLiteral("cat.jpg"), tvar(0)) +
                                            QStringLiteral("<item><id>%1</id></item>").arg(kDog)));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Import neproběhl v pořádku: program nemůže zapisovat do "
                                                       "své složky. Nic se neuložilo, import můžete zopakovat."));
    Uzivatel().Databaze().executeScript(QStringLiteral("PRAGMA query_only = OFF"));
    // The counts are compared with those from before the import: no new word, and no form t0
    // without its word.
    EXPECT_EQ(pocet(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE user = ?"), {kPetr}), slov);
    EXPECT_EQ(pocet(QStringLiteral("SELECT COUNT(*) FROM ntvary WHERE tvar = 't0'"), {}), 0);
    // The second item is the dog, which needs no new word, only a link to the lesson. That there
    // is no link shows that the reader did not go on after the first failure.
    EXPECT_EQ(pocet(QStringLiteral("SELECT COUNT(*) FROM slovnik_spojeni WHERE idc = ?"), {skupina->ID()}), 0)
        << "the import stopped at the first item";
}

// The tests of this class run once for each fault that testsupport::poruchy() lists. The fault is
// raised only inside importujSPoruchou, so what a test does before and after it runs on a database
// that works.
class LtxImportFaults : public LtxImport, public ::testing::WithParamInterface<testsupport::PoruchaPripad> {
protected:
    // The one box of a failed import: the import's, naming the fault's cause.
    static QString zpravaImportu(testsupport::Porucha porucha) {
        using platform::db::DbFault;
        // A locked database and a full disk have their own causes; any other fault is expected to
        // be told as a folder that cannot be written to.
        const DbFault fault = porucha == testsupport::Porucha::Zamek      ? DbFault::Locked
                              : porucha == testsupport::Porucha::PlnyDisk ? DbFault::DiskFull
                                                                          : DbFault::Unwritable;
        return QStringLiteral("Import neproběhl v pořádku: %1. Nic se neuložilo, import můžete zopakovat.")
            .arg(platform::db::causeOf(fault));
    }
    // Imports the file under the fault: one box, the import's, and nothing of the lesson stored.
    void importujSPoruchou(const QString& cesta) {
        // It can be called once in a test, with no box shown before it, since it expects exactly
        // one box in all. An ASSERT that fails here returns only from this helper and the test
        // goes on. The fault ends with the inner block, because the checks after it read the
        // database.
        const QString predtim = stopyImportu(db());
        messages.answer(platform::MsgAnswer::Ok);
        {
            testsupport::VyvolanaPorucha porucha(GetParam().porucha, fixture.path());
            EXPECT_FALSE(skupina->Import(cesta));
        }
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, zpravaImportu(GetParam().porucha));
        EXPECT_EQ(stopyImportu(db()), predtim);
        EXPECT_EQ(skupina->ID(), QStringLiteral("0"));
    }
};

TEST_P(LtxImportFaults, AStoreThatFailsLeavesNoPartOfTheLessonAndTheFileImportsWholeAfterwards) {
    // 18 characters 400 times, so 7200 in each explanation. That is more than one page of SQLite
    // holds at its default size of 4096 bytes, so the save has to ask for new pages and a full
    // disk has something to refuse.
    const QString dlouhy = QStringLiteral("dlouhé vysvětlení ").repeated(400);
    QString polozky = QStringLiteral("<item><id>%1</id></item>").arg(kDog);
    for (int i = 0; i < 3; ++i)
        polozky += QStringLiteral("<item><id></id><slovo>foal%1</slovo><popis>hříbě</popis><vysvetleni>%2"
                                  "</vysvetleni>%3</item>")
                       .arg(i)
                       .arg(dlouhy, tvar(i));
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("lekce.LTX"));
    ASSERT_EQ(platform::writeText1250(cesta, QStringLiteral("<name>Hříbata</name>\n") + polozky),
              platform::TextFileError::None);
    importujSPoruchou(cesta);
    EXPECT_EQ(okna.otevrena, (QStringList{"Prosím čekejte", "konec čekání"}));

    C_skupina znovu;
    ASSERT_TRUE(znovu.Import(cesta));
    // One lesson under the plain name. Had the failed import left its lesson behind, the name
    // would be taken and this one would be called "Hříbata (2)".
    EXPECT_EQ(
        pocet(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE titulek = ?"), {QStringLiteral("Hříbata")}),
        1);
    // The dog and the three foals.
    EXPECT_EQ(znovu.Slovicka()->Count(), 4);
}

// A failed import takes back the pictures it copied: PicBank holds what it held, byte for byte, the picture
// the import shared with an earlier lesson included; the file imports whole afterwards.
TEST_P(LtxImportFaults, AStoreThatFailsLeavesPicBankAsItWas) {
    C_skupina prvni;
    ASSERT_TRUE(prvni.Import(lekceSObrazky(QStringLiteral("první"), {{"obr1.gif", 5}, {"spolecny.gif", 6}})));
    // One picture of each kind: obr1.gif has the name of a stored picture but differs from it,
    // spolecny.gif equals a stored one and shares its file, and obr2.gif is new. Taking back the
    // copies must remove the first and the last and leave the shared file alone, as the first
    // lesson still shows it.
    const QString druha =
        lekceSObrazky(QStringLiteral("druhá"), {{"obr1.gif", 9}, {"spolecny.gif", 6}, {"obr2.gif", 4}},
                      QStringLiteral("dlouhé vysvětlení ").repeated(400));
    // Noted after the first lesson's import, so that its pictures belong to the state that must be
    // kept.
    const QStringList predtim = obsahPicBank();
    importujSPoruchou(druha);
    EXPECT_EQ(obsahPicBank(), predtim);
    EXPECT_EQ(obrazkySlov(prvni),
              (QStringList{"obr1.gif: user_1_obr1.gif 5", "spolecny.gif: user_1_spolecny.gif 6"}));

    // With the fault gone the same file gets the names it would have got at once: obr1.gif as
    // "_2", spolecny.gif under the shared name and obr2.gif under its own.
    C_skupina znovu;
    ASSERT_TRUE(znovu.Import(druha));
    EXPECT_EQ(obrazkySlov(znovu), (QStringList{"obr1.gif: user_1_obr1_2.gif 9", "obr2.gif: user_1_obr2.gif 4",
                                               "spolecny.gif: user_1_spolecny.gif 6"}));
}

// A file of the earlier format stores its lesson before the matching window: a fault there is told in the
// import's one box too, and no window opens. (The description is long enough to need a page of its own.)
TEST_P(LtxImportFaults, AStoreThatFailsOnAnEarlierFormatFileGivesTheImportsOneBox) {
    // A header line with "/inf:" between the name and the description, one line more, and one
    // record of seven lines. The description has 13 characters 800 times, 10400 in all.
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("lekce.QZL"));
    ASSERT_EQ(platform::writeText1250(cesta, QStringLiteral("Zvířata/inf:") +
                                                 QStringLiteral("dlouhý popis ").repeated(800) +
                                                 QStringLiteral("\nx\ndog\n-\nanimal\npes\ndog.jpg\ndog.wav\n-")),
              platform::TextFileError::None);
    importujSPoruchou(cesta);
    // The matching window's entry contains "QZ3". It must not appear, because there is no stored
    // lesson whose words could be matched.
    EXPECT_FALSE(okna.otevrena.join(u',').contains(QStringLiteral("QZ3")));
}

INSTANTIATE_TEST_SUITE_P(EveryFault, LtxImportFaults, ::testing::ValuesIn(testsupport::poruchy()),
                         testsupport::nazevPripadu);

TEST_F(LtxImport, AFileOver20MBOrOfMoreThan5000WordsIsRefusedBeforeAnythingIsStored) {
    const QString hlavicka = QStringLiteral("<name>Velká</name>\n<ldesc>Popis</ldesc>\n");
    const QString polozka = QStringLiteral("<item><id>%1</id></item>\n").arg(kDog);
    // Padded with blanks to the size, in bytes.
    auto naVelikost = [](QByteArray bajty, qsizetype velikost) {
        // bajty is a copy, so the caller's text stays as it is. velikost must not be smaller than
        // the text, as the difference is the number of blanks added. Blanks after the last item
        // change nothing in what is read.
        bajty.append(QByteArray(velikost - bajty.size(), ' '));
        return bajty;
    };
    // Two header lines and then seven for each of the 5001 records, 35009 lines in all. The file
    // is far below the size limit, so only the number of words can refuse it.
    QStringList qz3{QStringLiteral("Velká/inf:Popis"), QStringLiteral("x")};
    for (int i = 0; i < 5001; ++i)
        qz3 << QStringLiteral("dog%1").arg(i) << "-"
            << "animal"
            << "pes"
            << "dog.jpg"
            << "dog.wav"
            << "-";
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("velka.LTX"));
    const QString velky =
        QStringLiteral("Soubor %1 je větší než 20 MB, takový soubor program nenačte. Import "
                       "se neprovedl a nic se neuložilo.")
            .arg(cesta);
    const QString mnoho =
        QStringLiteral("Soubor %1 má více než 5000 slovíček, takovou lekci program nenačte. "
                       "Import se neprovedl a nic se neuložilo.")
            .arg(cesta);
    const QString zmeneny = QStringLiteral("Soubor %1 se nepodařilo přečíst (soubor se během čtení změnil). "
                                           "Import se neprovedl a nic se neuložilo.")
                                .arg(cesta);
    // 20971520 bytes. The limit itself is still read and one byte more is refused; the first two
    // cases stand on either side of it. The limit on words is tried in the same way, with 5000 and
    // 5001 items.
    constexpr qsizetype k20MB = 20 * 1024 * 1024;
    const QByteArray lekce20MB = naVelikost(*platform::encode1250(hlavicka + polozka), k20MB);
    // What another program does to the file while the import looks at it: the size that counts is the one
    // of the file opened, and the read takes no more than that size says.
    enum class Mezitim { Nic, NahrazenPredOtevrenim, RostePredCtenim };
    // The items repeat one id, so even 5000 of them give a lesson of one word. The limit counts
    // the items in the file and not the words that would join. The earlier-format file is written
    // under the same .LTX name, so the format must be told from the content.
    const struct {
        const char* nazev;
        QByteArray obsah;
        QString zprava; // empty: imported
        Mezitim mezitim = Mezitim::Nic;
    } pripady[] = {
        {"20 MB and one byte", naVelikost(*platform::encode1250(hlavicka + polozka), k20MB + 1), velky},
        {"20 MB", lekce20MB, QString()},
        {"a small file for which one of 20 MB and one byte is put in place right before its open",
         *platform::encode1250(hlavicka + polozka), velky, Mezitim::NahrazenPredOtevrenim},
        {"20 MB that grows after its open", lekce20MB, zmeneny, Mezitim::RostePredCtenim},
        {"5001 items", *platform::encode1250(hlavicka + polozka.repeated(5001)), mnoho},
        {"5000 items", *platform::encode1250(hlavicka + polozka.repeated(5000)), QString()},
        {"an earlier-format file of 5001 words", *platform::encode1250(qz3.join(u'\n')), mnoho},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, p.obsah));
        const QString predtim = stopyImportu(db());
        const size_t zprav = messages.shown().size();
        okna.otevrena.clear();
        if (!p.zprava.isEmpty())
            messages.answer(platform::MsgAnswer::Ok);
        // In the same folder as the lesson file, because rename puts a file in the place of
        // another in one step only within one file system.
        const QString velkaJinde = cesta + QStringLiteral(".velka");
        std::optional<testsupport::BeforeCall> mezitim;
        if (p.mezitim == Mezitim::NahrazenPredOtevrenim) {
            ASSERT_TRUE(testsupport::writeFileBytes(velkaJinde, lekce20MB + ' '));
            // The hook is set after the files have been written, so that the open it waits for is
            // the import's and not one of the test's own. The small file is then gone before it is
            // opened, and a size measured earlier by its path would be the wrong one.
            mezitim.emplace(testsupport::SystemCall::Open, [&] {
                EXPECT_EQ(
                    ::rename(QFile::encodeName(velkaJinde).constData(), QFile::encodeName(cesta).constData()),
                    0);
            });
        }
        if (p.mezitim == Mezitim::RostePredCtenim)
            mezitim.emplace(testsupport::SystemCall::Read, [&] {
                // One item is added after the file was opened and measured. In Windows-1250 a
                // character is one byte, so the number of bytes written equals the length of the
                // text.
                QFile soubor(cesta);
                EXPECT_TRUE(soubor.open(QIODevice::Append));
                EXPECT_EQ(soubor.write(*platform::encode1250(polozka)), polozka.size());
            });
        C_skupina lekce;
        const bool precteno = lekce.Import(cesta);
        // Without this check a hook that no call set off would let the case pass as a plain
        // import.
        if (mezitim) {
            EXPECT_TRUE(mezitim->ran());
        }
        // The hook is taken away before the next case writes its files, which would open and write
        // under it.
        mezitim.reset();
        EXPECT_EQ(precteno, p.zprava.isEmpty());
        if (p.zprava.isEmpty()) {
            EXPECT_EQ(messages.shown().size(), zprav);
            // One word: the dog, once, after 20 MB of mostly blanks as well as after 5000 items of
            // the same id.
            EXPECT_EQ(lekce.Slovicka()->Count(), 1);
            continue;
        }
        ASSERT_EQ(messages.shown().size(), zprav + 1);
        EXPECT_EQ(messages.shown().back().text, p.zprava);
        EXPECT_EQ(stopyImportu(db()), predtim);
        EXPECT_EQ(lekce.ID(), QStringLiteral("0"));
        EXPECT_FALSE(okna.otevrena.join(u',').contains(QStringLiteral("QZ3"))) << "no matching window";
    }
}

// A file cut short (a copy or a download that stopped) ends inside an item: it is refused whole, naming the
// file, however far the cut lies, and nothing of it is stored. A file whose items are all closed reads as
// before, whatever follows its last item.
TEST_F(LtxImport, AFileCutShortInsideAnItemIsRefusedAndOneWithEveryItemClosedIsRead) {
    QString polozky;
    for (int i = 0; i < 24; ++i)
        polozky += QStringLiteral("<item><id></id><slovo>word%1</slovo><popis>slovo %1</popis>%2</item>\r\n")
                       .arg(i)
                       .arg(tvar(i));
    // Items count from word0, so the twelfth is word11. Each has its number in the word, in the
    // meaning and in its form, which lets the cuts below find their place by a text that occurs
    // once.
    const QString cely = QStringLiteral("<name>Useknutá</name>\r\n<ldesc>Popis</ldesc>\r\n") + polozky;
    // "<item><id></id><slovo>" is 22 characters long, so a search from 30 characters before
    // "word11" starts 8 before the twelfth item, inside the closing tag of the eleventh. The next
    // "<item>" is the one wanted. dvanacta + 6 then cuts right behind the opening tag, and
    // dvanacta + 3 leaves only "<it".
    const qsizetype dvanacta = cely.indexOf(QStringLiteral("<item>"), cely.indexOf(QStringLiteral("word11")) - 30);
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("useknuta.LTX"));
    const QString useknuty =
        QStringLiteral("Soubor %1 je neúplný, končí uprostřed slovíčka. Import se neprovedl a nic se neuložilo.")
            .arg(cesta);
    const struct {
        const char* nazev;
        QString text;
        // The number of words expected in the lesson. The last case has 25: the 24 and one item
        // that is closed itself although the form inside it is not, which does not count as a file
        // cut short.
        int slov; // -1: refused
    } pripady[] = {
        {"cut in the middle of the twelfth item", cely.left(cely.indexOf(QStringLiteral("slovo 11"))), -1},
        {"cut inside a form of the twelfth item", cely.left(cely.indexOf(QStringLiteral("t11</tvar>"))), -1},
        {"cut right after an item opened", cely.left(dvanacta + 6), -1},
        {"cut inside the last closing tag", cely.left(cely.lastIndexOf(QStringLiteral("</item>")) + 5), -1},
        {"cut inside the first item", cely.left(cely.indexOf(QStringLiteral("word0")) + 2), -1},
        {"cut inside the opening tag of the twelfth item", cely.left(dvanacta + 3), -1},
        {"every item closed", cely, 24},
        {"every item closed, then blank lines", cely + QStringLiteral("\r\n\r\n"), 24},
        {"a stray closing tag after the last item", cely + QStringLiteral("</item>\r\n"), 24},
        {"an item whose form is not closed", cely + QStringLiteral("<item><id></id><slovo>last</slovo><ntvar>"
                                                                 "<tvar>x</tvar></item>"),
         25},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, *platform::encode1250(p.text)));
        const QString predtim = stopyImportu(db());
        const size_t zprav = messages.shown().size();
        if (p.slov < 0)
            messages.answer(platform::MsgAnswer::Ok);
        C_skupina lekce;
        EXPECT_EQ(lekce.Import(cesta), p.slov >= 0);
        if (p.slov < 0) {
            ASSERT_EQ(messages.shown().size(), zprav + 1);
            EXPECT_EQ(messages.shown().back().text, useknuty);
            EXPECT_EQ(stopyImportu(db()), predtim);
            EXPECT_EQ(lekce.ID(), QStringLiteral("0"));
            continue;
        }
        EXPECT_EQ(messages.shown().size(), zprav);
        EXPECT_EQ(lekce.Slovicka()->Count(), p.slov);
        // The lesson is removed so that each case starts from a free name and from the same stored
        // lessons.
        ASSERT_TRUE(lekce.OdstranSkupinu());
    }
}

// A lesson file that is there but cannot be opened or read whole (no regular file, a failed open, measure,
// seek or read) ends the import with one box that names the file and the cause, and nothing is stored; a
// read that fails part-way, or at the end, gives no shorter lesson. Only a
// file that is not there, also one that goes right before its open, is not found. Once the fault is gone
// the file imports whole. The file is larger than one piece of a read, so the second read lies inside it.
TEST_F(LtxImport, AFileThatCannotBeOpenedOrReadWholeFailsWithItsCauseAndOnlyAMissingOneIsNotFound) {
    using testsupport::SystemCall;
    // How the file is spoiled: a system call that fails, a file without read permission, something
    // else put in its place, a file removed just before it is opened, and one that was never
    // there. The last two are expected to give the message "not found" and have no cause.
    enum class Porucha { Volani, BezOpravneni, Nahrada, Zmizi, Chybi };
    const struct {
        const char* co;
        Porucha porucha;
        SystemCall volani = SystemCall::Open;
        int chyba = 0;
        // With 0 the first call of that kind fails. For reads of this file 1 is the second piece
        // and 2 the read that only finds the end, as the content is taken in two pieces.
        int projde = 0; // the calls that pass before the failing one
        std::optional<testsupport::Unsteady> nahrada = std::nullopt;
        const char* pricina = nullptr; // nullptr: not found
    } pripady[] = {
        {"the open fails with a disk error after the file was found", Porucha::Volani, SystemCall::Open, EIO,
         0, std::nullopt, "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"the open fails with a protocol error of a network disk", Porucha::Volani, SystemCall::Open, EPROTO,
         0, std::nullopt, "disk poslal odpověď, které systém nerozumí"},
        {"the open is refused", Porucha::Volani, SystemCall::Open, EACCES, 0, std::nullopt,
         "chybí oprávnění k souboru nebo ke složce"},
        {"a file the user may not read", Porucha::BezOpravneni, SystemCall::Open, 0, 0, std::nullopt,
         "chybí oprávnění k souboru nebo ke složce"},
        {"the first read fails", Porucha::Volani, SystemCall::Read, EIO, 0, std::nullopt,
         "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"a read fails part-way through the file", Porucha::Volani, SystemCall::Read, EIO, 1, std::nullopt,
         "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"a link to a file under /proc, which gives more than its size says", Porucha::Nahrada,
         SystemCall::Open, 0, 0, testsupport::Unsteady::ProcLink, "soubor se během čtení změnil"},
        {"a pipe without a writer", Porucha::Nahrada, SystemCall::Open, 0, 0, testsupport::Unsteady::Pipe,
         "není to obyčejný soubor"},
        {"a link to a device without an end", Porucha::Nahrada, SystemCall::Open, 0, 0,
         testsupport::Unsteady::DeviceLink, "není to obyčejný soubor"},
        {"a socket, which no open takes", Porucha::Nahrada, SystemCall::Open, 0, 0,
         testsupport::Unsteady::Socket, "není to obyčejný soubor"},
        {"the open file cannot be measured", Porucha::Volani, SystemCall::Fstat, EIO, 0, std::nullopt,
         "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"the seek to its start fails", Porucha::Volani, SystemCall::Lseek, EIO, 0, std::nullopt,
         "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"the read that finds the end fails", Porucha::Volani, SystemCall::Read, EIO, 2, std::nullopt,
         "disk se nepodařilo přečíst nebo na něj zapsat"},
        {"a file that goes right before its open", Porucha::Zmizi},
        {"a missing file", Porucha::Chybi},
    };
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("čtení.LTX"));
    QByteArray obsah =
        *platform::encode1250(QStringLiteral("<name>Čtení</name>\r\n<item><id>%1</id></item>\r\n").arg(kDog));
    // One and a half megabytes of blanks (1572864 bytes) lie between the dog and the cat. A read
    // that stopped after its first piece would still give a well-formed lesson, but with the dog
    // alone.
    obsah += QByteArray(3 * 1024 * 1024 / 2, ' ') +
             QStringLiteral("<item><id>%1</id></item>\r\n").arg(kCat).toLatin1();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, obsah));
        const QString predtim = stopyImportu(db());
        const size_t zprav = messages.shown().size();
        okna.otevrena.clear();
        messages.answer(platform::MsgAnswer::Ok);
        C_skupina lekce;
        bool importovano;
        {
            // The pipe without a writer and the device without an end could keep the import
            // waiting or reading for good; the guard is there for them.
            const testsupport::HangGuard hlidac(p.co);
            std::optional<testsupport::UnsteadySource> nahrada;
            // The order of the steps below matters. What changes the file itself comes first, and
            // the faults of system calls are set last, right before the import, so that they
            // strike its calls and not those with which the test prepares the file.
            if (p.nahrada)
                nahrada.emplace(cesta, *p.nahrada);
            if (p.porucha == Porucha::BezOpravneni) {
                ASSERT_EQ(::chmod(QFile::encodeName(cesta).constData(), 0), 0);
            }
            if (p.porucha == Porucha::Chybi) {
                ASSERT_TRUE(QFile::remove(cesta));
            }
            // The superuser can read a file whatever its mode says, so mode 0 alone need not
            // refuse the open. The helper has to confirm that modes count for the test while the
            // import runs.
            std::optional<testsupport::ModesApply> opravneni;
            if (p.porucha == Porucha::BezOpravneni) {
                ASSERT_TRUE(opravneni.emplace().applies());
            }
            std::optional<testsupport::FailingCall> selhani;
            if (p.porucha == Porucha::Volani)
                selhani.emplace(p.volani, p.chyba, p.projde);
            std::optional<testsupport::BeforeCall> mezitim;
            if (p.porucha == Porucha::Zmizi)
                mezitim.emplace(SystemCall::Open, [&] { QFile::remove(cesta); });
            importovano = lekce.Import(cesta);
            // Proves that the failing call was really made by the import; otherwise a failure with
            // another origin could pass for the expected one.
            if (selhani) {
                EXPECT_TRUE(selhani->struck());
            }
        }
        EXPECT_FALSE(importovano);
        ASSERT_EQ(messages.shown().size(), zprav + 1);
        EXPECT_EQ(messages.shown().back().text,
                  p.pricina
                      ? QStringLiteral("Soubor %1 se nepodařilo přečíst (%2). Import se neprovedl a nic se "
                                       "neuložilo.")
                            .arg(cesta, QString::fromUtf8(p.pricina))
                      : QStringLiteral("Soubor lekce nebyl nalezen: ") + cesta);
        EXPECT_EQ(stopyImportu(db()), predtim);
        EXPECT_EQ(lekce.ID(), QStringLiteral("0"));
        // The import gives up before its waiting window, which a file that can be read does open.
        EXPECT_TRUE(okna.otevrena.isEmpty());

        ::chmod(QFile::encodeName(cesta).constData(), 0644);
        // The mode was given back just above, as a file of mode 0 could not be opened for writing.
        // For the cases where the file is gone that chmod fails without harm and the file is made
        // anew here.
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, obsah));
        C_skupina znovu;
        ASSERT_TRUE(znovu.Import(cesta));
        // The dog from before the blanks and the cat from behind them.
        EXPECT_EQ(znovu.Slovicka()->Count(), 2) << "whole";
        ASSERT_TRUE(znovu.OdstranSkupinu());
    }
}

TEST_F(LtxImport, ALessonFileInUTF8WithOrWithoutItsMarkReadsAsOneInWindows1250) {
    // Letters such as ř, ě and ů have other bytes in UTF-8 than in Windows-1250, so a wrong guess
    // of the encoding would show in the name, the description or the meaning.
    const QString text =
        QStringLiteral("<name>Zvířata</name>\r\n<ldesc>Koně a kočky</ldesc>\r\n<item><id></id>"
                       "<slovo>foal</slovo><popis>hříbě, kůň</popis></item>\r\n");
    const struct {
        const char* nazev;
        QByteArray obsah;
    } pripady[] = {
        {"Windows-1250", *platform::encode1250(text)},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("utf.LTX"));
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, p.obsah));
        C_skupina lekce;
        ASSERT_TRUE(lekce.Import(cesta));
        EXPECT_EQ(lekce.Nazev(), QStringLiteral("Zvířata"));
        EXPECT_EQ(lekce.Popis(), QStringLiteral("Koně a kočky"));
        ASSERT_EQ(lekce.Slovicka()->Count(), 1);
        EXPECT_EQ(lekce.Item(0)->Anglicky(), QStringLiteral("foal"));
        EXPECT_EQ(lekce.Item(0)->Cesky(), QStringLiteral("hříbě, kůň"));
        // The next reading takes the name again.
        ASSERT_TRUE(lekce.OdstranSkupinu());
    }
}

TEST(Qz3Parser, HeaderRecordsAndRecordingLine) {
    // Builds a file of two header lines, zaznamu records of seven lines and navic lines more. The
    // lines of a record are the word, a dash, the explanation, the meaning, the picture, the sound
    // with the pronunciation, and a dash.
    auto soubor = [](int zaznamu, int navic) {
        QStringList radky{QStringLiteral("Zvířata/inf:Lekce o zvířatech"), QStringLiteral("x")};
        for (int z = 0; z < zaznamu; ++z)
            radky << QStringLiteral("dog%1").arg(z) << "-" << "animal" << "pes" << "dog.jpg"
                  << QStringLiteral(" kun.wav |x ") << "-";
        for (int i = 0; i < navic; ++i)
            radky << QStringLiteral("r%1").arg(i);
        return radky.join(u'\n');
    };
    const std::optional<exchange::SouborQZ3> tri = exchange::RozeberQZ3(soubor(3, 0));
    ASSERT_TRUE(tri);
    EXPECT_EQ(tri->nazev, QStringLiteral("Zvířata"));
    EXPECT_EQ(tri->popis, QStringLiteral("Lekce o zvířatech"));
    ASSERT_EQ(tri->radky.size(), 3);
    EXPECT_EQ(tri->radky[2].anglicky, QStringLiteral("dog2"));
    EXPECT_EQ(tri->radky[0].cesky, QStringLiteral("pes"));
    EXPECT_EQ(tri->radky[0].vysvetleni, QStringLiteral("animal"));
    EXPECT_EQ(tri->radky[0].obrazek, QStringLiteral("dog.jpg"));
    // The line " kun.wav |x " is split at the bar. The sound loses the blanks on both sides, while
    // the pronunciation keeps the one at its end.
    EXPECT_EQ(tri->radky[0].zvuk, QStringLiteral("kun.wav"));
    EXPECT_EQ(tri->radky[0].vyslovnost, QStringLiteral("x "));
    EXPECT_EQ(exchange::RozeberQZ3(soubor(3, 5))->radky.size(), 3); // a last record of five lines
    // The seventh line may be missing at the end of a file: six lines over make a fourth record,
    // five do not and are dropped.
    EXPECT_EQ(exchange::RozeberQZ3(soubor(3, 6))->radky.size(), 4);
    // None of the three has the "/inf:" mark in its header, so there is nothing to return, not
    // even an empty lesson.
    for (const char* spatny : {"Zvířata", "Zvířata\nx\ndog", ""})
        EXPECT_FALSE(exchange::RozeberQZ3(QString::fromUtf8(spatny))) << spatny;
}

// A file chosen by mistake is named as no lesson file, whatever it holds, and stores nothing; a lesson file
// of either format keeps being read with its faulty rows left out, as before.
TEST_F(LtxImport, OnlyAFileWithoutEitherFormatsHeaderIsNamedAsNotALessonFile) {
    // Only a sign that the case is refused. The text of the expected box is put together below,
    // where the path is known.
    const QString neniLekce = QStringLiteral("není lekce");
    const struct {
        const char* co;
        // The first case gives its length, 16, because its bytes include zeros, at which a plain C
        // string would end.
        QByteArray obsah;
        QString zprava; // empty: imported
        // The windows tell which reader took the file. The exchange format opens the waiting
        // window even when no item is of use. The earlier format opens the matching window with
        // the number of whole records, here 1: the seven lines of the dog, while the lone "cat"
        // after them is dropped.
        QStringList okna;
    } pripady[] = {
        {"binary data", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), neniLekce, {}},
        {"plain text", "hello world\n", neniLekce, {}},
        {"an empty file", "", neniLekce, {}},
        {"blank lines", "\r\n\r\n", neniLekce, {}},
        {"an earlier file cut before its header's mark", "Zvirata", neniLekce, {}},
        {"a table of words", "dog;pes\ncat;kočka\n", neniLekce, {}},
        {"a web page", "<html><head><title>dog</title></head><body>pes</body></html>", neniLekce, {}},
        {"an exchange file whose items are all faulty",
         "<name>Vadná</name>\n<item><id>abc</id></item><item><slovo></slovo></item><item><id>0</id></item>",
         QString(),
         {"Prosím čekejte", "konec čekání"}},
        {"an earlier file whose last record is cut",
         "Stará/inf:popis\nx\ndog\n-\nanimal\npes\n\n\n-\ncat",
         QString(),
         {"Import z QZ3: 1"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // An answer is ready in every case, also where no box is expected; that none was shown is
        // checked by the count further down.
        messages.answer(platform::MsgAnswer::Ok);
        okna.otevrena.clear();
        const size_t zprav = messages.shown().size();
        const QString predtim = stopyImportu(db());
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("zvolený.LTX"));
        ASSERT_TRUE(testsupport::writeFileBytes(cesta, p.obsah));
        C_skupina lekce;
        const bool importovano = lekce.Import(cesta);
        EXPECT_EQ(okna.otevrena, p.okna);
        if (!p.zprava.isEmpty()) {
            EXPECT_FALSE(importovano);
            ASSERT_EQ(messages.shown().size(), zprav + 1);
            EXPECT_EQ(messages.shown().back().text,
                      QStringLiteral("Soubor %1 není soubor lekce. Import se neprovedl a nic se neuložilo.")
                          .arg(QDir::toNativeSeparators(cesta)));
            EXPECT_EQ(stopyImportu(db()), predtim);
            EXPECT_EQ(lekce.ID(), QStringLiteral("0"));
            continue;
        }
        EXPECT_TRUE(importovano);
        EXPECT_EQ(messages.shown().size(), zprav) << "no message";
        // A lesson without a single good row is still a lesson: it is stored with an id of its own
        // and can then be removed.
        EXPECT_NE(lekce.ID(), QStringLiteral("0")) << "the lesson is stored";
        ASSERT_TRUE(lekce.OdstranSkupinu());
    }
}

// A lesson of a name the user already has still imports, under that name with a number after it, in both
// formats; a shipped lesson's name counts as taken, a deleted lesson's does not.
TEST_F(LtxImport, ALessonOfANameTakenAlreadyImportsUnderTheNameNumbered) {
    const QDir dir(slozka.path());
    const QString ltx = dir.filePath(QStringLiteral("lekce.LTX"));
    const QString qzl = dir.filePath(QStringLiteral("stara.QZL"));
    ASSERT_EQ(platform::writeText1250(ltx, QStringLiteral("<name>Chytré věci</name>\n<ldesc></ldesc>\n")),
              platform::TextFileError::None);
    // A header and one line more, with no records, so the import has only the name to deal with.
    ASSERT_EQ(platform::writeText1250(qzl, QStringLiteral("Chytré věci/inf:popis\nQZ3")),
              platform::TextFileError::None);
    QStringList nazvy;
    // The formats alternate, so the second and the third lesson each meet a name taken by a file
    // of the other format. The lessons are kept between the rounds, unlike in the tests above, as
    // the numbers depend on them.
    for (const QString& cesta : {ltx, qzl, ltx}) {
        C_skupina nova;
        ASSERT_TRUE(nova.Import(cesta));
        nazvy << nova.Nazev();
    }
    EXPECT_EQ(nazvy, (QStringList{"Chytré věci", "Chytré věci (2)", "Chytré věci (3)"}));
    // Looks into the table, since nova.Nazev() could be changed in memory and the row still have
    // the old name.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE titulek = ?"),
                          {QStringLiteral("Chytré věci (2)")})
                  .toInt(),
              1)
        << "stored under its new name";

    // Saved and then removed, so whatever trace of it stays in the table must not count as a taken
    // name.
    C_skupina vyhozena;
    vyhozena.setNazev(QStringLiteral("Pryč"));
    ASSERT_TRUE(vyhozena.Uloz());
    ASSERT_TRUE(vyhozena.OdstranSkupinu());
    const QString dodana = QStringLiteral("Dodaná");
    // Written into the table directly with user 0, as C_skupina would store the lesson for the
    // user logged in. odstraneno is false, so the lesson counts as present.
    db().insertRow(QStringLiteral("clanky"),
                   {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                   {77, 77, 0, dodana, QString(), QString(), platform::db::Value::boolean(false)});
    EXPECT_EQ(skupina->NazevImportu(QStringLiteral("Pryč")), QStringLiteral("Pryč"));
    EXPECT_EQ(skupina->NazevImportu(dodana), dodana + QStringLiteral(" (2)"));
}

// A taken name is numbered as typed, whatever it holds: quotes, wildcards, a comment, Czech letters, and the
// place-holders of a text template.
TEST_F(LtxImport, ATakenNameOfAnyTextIsNumberedAsTyped) {
    // The added name has %2 and %1 in it. If it were put through QString::arg before the number,
    // the number would land inside the name instead of behind it.
    for (const QString& nazev : testsupport::hostileTexts() + QStringList{QStringLiteral("Lekce %2 a %1")}) {
        SCOPED_TRACE(nazev.left(40).toStdString());
        // Asked before the lesson of that name is stored and again afterwards, so one text shows
        // both answers. A text that broke the search for the name would fail one of the two.
        EXPECT_EQ(skupina->NazevImportu(nazev), nazev) << "free";
        C_skupina ulozena;
        ulozena.setNazev(nazev);
        ASSERT_TRUE(ulozena.Uloz());
        EXPECT_EQ(skupina->NazevImportu(nazev), nazev + QStringLiteral(" (2)"));
    }
}

// The word's meaning is taken apart at its commas, and a remark in brackets does not count. One
// part found as a whole word in the row is enough, in any letter case: "hřebec" matches "kůň,
// hřebec (zool.)" and "pes" matches "velký pes", but "pes" does not match "pesimista". The commas
// in "kůň," and "kůň,, oř" leave an empty part, which must match nothing; otherwise it would be
// found in any row.
TEST(ShodaVyznamu, SynonymRule) {
    const struct {
        const char* slovo;
        const char* radek;
        bool shoda;
    } pripady[] = {
        {"Pes", "pes", true},
        {"kůň, hřebec (zool.)", "hřebec", true},
        {"pes", "velký pes", true},
        {"pes", "pes, čokl", true},
        {"kůň,", "velký pes", false},
        {"kůň,, oř", "velký pes", false},
        {"kočka", "pes", false},
        {"pes", "pesimista", false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(exchange::ShodaVyznamu(QString::fromUtf8(p.slovo), QString::fromUtf8(p.radek)), p.shoda)
            << p.slovo << " / " << p.radek;
}

} // namespace
