// The word collection: defaults, slots and the 2000-word cap (also during a load), the average level
// weight, the counters, printing without a printer, and the exchange items and export file.
#include "support/english_locale.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/unwritable_folder.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "word_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {
using namespace testsupport::fixture;
using wordtest::WordFixture;

TEST(C_slovicko_kolekce, ANewCollectionHasTheDefaults) {
    C_slovicko_kolekce k;
    EXPECT_EQ(k.Count(), 0);
    EXPECT_EQ(k.Limit(), -1);
    EXPECT_EQ(k.DelkaSlova(), -1);
    EXPECT_EQ(k.FiltrDatumMensi(), -1);
    EXPECT_EQ(k.FiltrDatumVetsi(), -1);
    EXPECT_EQ(k.RaditPodle(), 0);
    // An empty collection answers with a null pointer rather than a blank word, so a caller has to
    // check the result of Item before using it.
    EXPECT_EQ(k.Item(0), nullptr);
}

TEST(C_slovicko_kolekce, SlotsAndTheCapOf2000) {
    C_slovicko_kolekce k;
    // Slot i gets the ID i + 1, so the last slot, 1999, holds "2000".
    for (int i = 0; i < 2000; ++i)
        k.Add(i + 1);
    EXPECT_EQ(k.Count(), 2000);
    EXPECT_EQ(k.Item(1999)->ID(), "2000");
    // Adding to a full collection neither fails nor grows it: the new word takes the last slot.
    // Slot 1999 changes from "2000" to "1234567", while slot 1998 keeps "1999".
    k.Add(1234567);
    EXPECT_EQ(k.Count(), 2000);
    EXPECT_EQ(k.Item(1999)->ID(), "1234567");
    EXPECT_EQ(k.Item(1998)->ID(), "1999");
    // Valid slots run from 0 to Count() - 1. The values tried are one below the range, the first
    // one past its end and one further out.
    for (int16_t spatny : {int16_t(-1), int16_t(2000), int16_t(2005)})
        EXPECT_EQ(k.Item(spatny), nullptr) << spatny;
    k.clear();
    EXPECT_EQ(k.Count(), 0);
    EXPECT_EQ(k.Item(0), nullptr);
}

// A level u weighs 2^(u - 1), so levels 1, 2, 3 weigh 1 + 2 + 4 = 7 and average 7/3, while level 0
// weighs 0.5. The running sum is rounded half to even after each word, which makes the order
// count: for {1, 0} it goes 1, then 1.5 to 2, giving 2/2 = 1; for {0, 1} it goes 0.5 to 0, then 1,
// giving 1/2. Two words of level 0 stay at 0, and an empty collection gives 0 instead of dividing
// by zero.
TEST(C_slovicko_kolekce, TheAverageLevelWeightRoundsAsItSums) {
    const std::pair<std::vector<int16_t>, double> pripady[] = {
        {{}, 0}, {{1, 2, 3}, 7.0 / 3}, {{0, 0}, 0}, {{1, 0}, 1}, {{0, 1}, 0.5}};
    for (const auto& [urovne, prumer] : pripady) {
        C_slovicko_kolekce k;
        // The words share the ID 1 on purpose: equal IDs are not merged, so three levels still
        // count as three words.
        for (int16_t u : urovne)
            k.Add(1)->SetUroven(u);
        EXPECT_DOUBLE_EQ(k.UrovenNormalizovana(), prumer);
    }
}

// The load has to stop by itself, because Add on a full collection overwrites the last slot.
// Without that stop, slot 1999 would end up with the last word of the group instead of the fifth.
TEST_F(WordFixture, ALoadStopsWhenTheCollectionIsFull) {
    C_slovicko_kolekce k;
    // IDs 900000 to 901994 fill slots 0 to 1994 and leave exactly five free, 1995 to 1999.
    for (int i = 0; i < 1995; ++i)
        k.Add(900000 + i);
    k.PridejSkupinu(QString());
    ASSERT_EQ(k.Count(), 2000);
    EXPECT_EQ(k.Item(1994)->ID(), "901994");
    EXPECT_EQ(k.Item(1995)->Anglicky(), "canine");
    EXPECT_EQ(k.Item(1999)->Anglicky(), "go") << "the fifth word in order, not the last";
    // A second load starts with the collection already full. If it added even its first word,
    // "canine" would replace "go" in the last slot.
    k.PridejSkupinu(QString());
    EXPECT_EQ(k.Item(1999)->Anglicky(), "go");
}

TEST_F(WordFixture, CountersAndDefaultsAfterALoad) {
    C_slovicko_kolekce k;
    // The filter is a comma-separated list of word IDs and must be set before NactiVse, which
    // applies it. Four IDs give the four words counted below.
    k.SetFiltrIdwIN(QStringLiteral("20,21,22,1"));
    k.NactiVse();
    EXPECT_EQ(k.CountObrazek(), 2);
    EXPECT_EQ(k.CountZvuk(), 2);
    EXPECT_EQ(k.CountVysvetleni(), 0);
    // Going back to the defaults clears the filter but keeps the words already loaded, so Count
    // stays at 4.
    k.VychoziNastaveni();
    EXPECT_EQ(k.Count(), 4);
    EXPECT_EQ(k.FiltrIdwIN(), "");
}

TEST_F(WordFixture, PrintingWithoutAPrinterSaysSo) {
    // The answer is prepared before the call, because Tisk reports through the message service
    // while it runs.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    C_slovicko_kolekce k;
    k.Tisk();
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, "Nebyla nalezena žádná tiskárna.");
    EXPECT_EQ(m_zpravy.shown()[0].icon, platform::MsgIcon::Information);
}

// The ID alone decides the form of an exported word. 999999 is the last one written as a bare
// reference, and 1000000 is the first one written with its whole content.
TEST(C_slovickoExport, UserWordsInFullShippedWordsByReference) {
    C_slovicko s;
    s.SetID(QStringLiteral("999999"));
    EXPECT_EQ(s.Export(), "<item>\r\n     <id>999999</id>\r\n</item>\r\n");
    s.SetID(QStringLiteral("1000000"));
    s.SetAnglicky(QStringLiteral("it's"));
    s.SetCesky(QStringLiteral("to je"));
    s.SetObrazekStr(QString());
    s.SetSlovniDruh(-1);
    EXPECT_EQ(s.Export(), "<item>\r\n"
                          "    <slovo>it's</slovo>\r\n"
                          "    <popis>to je</popis>\r\n"
                          "    <vysvetleni></vysvetleni>\r\n"
                          "    <vyslovnost></vyslovnost>\r\n"
                          "    <obrazek><none></obrazek>\r\n"
                          "    <zvuk></zvuk>\r\n"
                          "    <slovnidruh>-1</slovnidruh>\r\n"
                          "    <uroven>0</uroven>\r\n"
                          "    <anglictina>0</anglictina>\r\n"
                          "    <forma>0</forma>\r\n"
                          "</item>\r\n");
}

TEST_F(WordFixture, ExportWritesTheFileInWindows1250) {
    QTemporaryDir slozka;
    wordtest::ZnamaMedia media;
    // The folder ends with a slash because the file name is put straight after it.
    media.slozka = slozka.path() + QStringLiteral("/");
    ScopedMedia m(media);
    C_slovicko_kolekce k;
    C_slovicko* vlastni = k.Add(1000001);
    vlastni->SetAnglicky(QStringLiteral("don't"));
    vlastni->SetCesky(QStringLiteral("nedělej"));
    vlastni->SetVysvetleni(QStringLiteral("žluťoučký kůň"));
    // The picture name is encoded like the other texts: "kůň.jpg" becomes k, F9, F2 and then plain
    // ASCII, one byte per character.
    vlastni->SetObrazekStr(QStringLiteral("kůň.jpg"));
    vlastni->SetZvukStr(QString());
    vlastni->SetUroven(3);
    vlastni->SetSlovniDruh(5);
    vlastni->SetAnglictina(2);
    vlastni->SetForma(1);
    // A second word with a low ID checks that full words and references can stand in one file, in
    // the order they were added.
    k.Add(7);
    m_zpravy.answer(platform::MsgAnswer::Ok);
    // A slash cannot be part of a file name, so Export turns "Já/ty.LTX" into "Já-ty.LTX";
    // otherwise the name would point into a subfolder "Já". The success message shows the changed
    // name as well.
    ASSERT_TRUE(k.Export(QStringLiteral("<name>Lekce</name>\r\n"), QStringLiteral("Já/ty.LTX")));
    QFile soubor(QDir(slozka.path()).filePath(QStringLiteral("Já-ty.LTX")));
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Lekce byla exportována do ") + soubor.fileName());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // The header comes first and unchanged, then the items, then one more line end that closes the
    // file. The bytes are spelled out so that the result does not depend on the encoding of this
    // source.
    const QByteArray ocekavane = QByteArray("<name>L") +
                                 "ekce</name>\r\n"
                                 "<item>\r\n"
                                 "    <slovo>don't</slovo>\r\n"
                                 "    <popis>ned\xec"
                                 "lej</popis>\r\n"
                                 "    <vysvetleni>\x9elu\x9dou\xe8k\xfd k\xf9\xf2</vysvetleni>\r\n"
                                 "    <vyslovnost></vyslovnost>\r\n"
                                 "    <obrazek>k\xf9\xf2.jpg</obrazek>\r\n"
                                 "    <zvuk><none></zvuk>\r\n"
                                 "    <slovnidruh>5</slovnidruh>\r\n"
                                 "    <uroven>3</uroven>\r\n"
                                 "    <anglictina>2</anglictina>\r\n"
                                 "    <forma>1</forma>\r\n"
                                 "</item>\r\n"
                                 "<item>\r\n"
                                 "     <id>7</id>\r\n"
                                 "</item>\r\n"
                                 "\r\n";
    EXPECT_EQ(soubor.readAll(), ocekavane);
}

TEST_F(WordFixture, ExportWithoutAFolderWritesNothingAndWithoutANameUsesTheDate) {
    // The English locale stays in force for the whole test, so a date formatted by the system
    // settings would not match the Czech form expected at the end.
    const testsupport::AnglickeProstredi anglicky;
    QTemporaryDir slozka;
    wordtest::ZnamaMedia media;
    ScopedMedia m(media);
    C_slovicko_kolekce k;
    // The folder is still at its default here, and Export must return false.
    EXPECT_FALSE(k.Export(QStringLiteral("hlavička")));
    // The installed media object is the same one as this variable, so a change made after
    // ScopedMedia still reaches Export.
    media.slozka = slozka.path() + QStringLiteral("/");
    m_zpravy.answer(platform::MsgAnswer::Ok);
    ASSERT_TRUE(k.Export(QStringLiteral("hlavička")));
    const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1);
    EXPECT_EQ(soubory[0], QStringLiteral("export_12.12.26.LTX"))
        << "today in Czech form under an English system";
}

// A failed export says why, and advises what mends that cause: only a want of room is mended by freeing
// some. It reports no success and leaves a file of that name as it was, with no temporary file beside it: a
// folder that is not there, a write that fails part-way (a file size limit stands for a full disk) over an
// earlier export, a folder without write permission, and a folder in the file's place, which only the
// rename meets.
TEST_F(WordFixture, AFailedExportSaysWhyAndLeavesAnEarlierFileAsItWas) {
    QTemporaryDir slozka;
    const QByteArray drivejsi = "<name>Dřívější</name>\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(slozka.filePath(QStringLiteral("a.LTX")), drivejsi));
    const QString jenCteni = slozka.filePath(QStringLiteral("jen_cteni"));
    ASSERT_TRUE(QDir().mkpath(jenCteni));
    // mkpath makes a.LTX itself a folder here, so the final name is already taken by something a
    // file cannot replace.
    ASSERT_TRUE(QDir().mkpath(slozka.filePath(QStringLiteral("slozka/a.LTX"))));
    const QString jinou = QStringLiteral("Vyberte jinou složku.");
    const struct {
        const char* nazev;
        QString podslozka;
        // The limit counts bytes. A reference with a one-digit ID takes 8 + 17 + 9 = 34 bytes, so
        // twenty of them pass 100 bytes well before the end and the write breaks off part-way.
        rlim_t limit;
        bool bezZapisu;
        QString zprava;
    } pripady[] = {
        {"no folder", QStringLiteral("/chybi/"), RLIM_INFINITY, false,
         QStringLiteral("soubor nebo složka neexistuje. ") + jinou},
        {"full disk", QStringLiteral("/"), 100, false,
         QStringLiteral(
             "soubor by byl větší, než systém dovoluje. Uvolněte místo na disku, nebo vyberte jinou "
             "složku.")},
        {"no write permission", QStringLiteral("/jen_cteni/"), RLIM_INFINITY, true,
         QStringLiteral("chybí oprávnění k souboru nebo ke složce. ") + jinou},
        {"a folder in the file's place", QStringLiteral("/slozka/"), RLIM_INFINITY, false,
         QStringLiteral("na místě souboru je složka. ") + jinou},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        wordtest::ZnamaMedia media;
        media.slozka = slozka.path() + p.podslozka;
        ScopedMedia m(media);
        C_slovicko_kolekce k;
        for (int32_t id = 1; id <= 20; ++id)
            k.Add(id);
        // The messages of earlier cases stay in the list, so each case checks that exactly one was
        // added.
        const size_t predtim = m_zpravy.shown().size();
        m_zpravy.answer(platform::MsgAnswer::Ok);
        {
            // The size limit and the missing write permission last only for this block. They must
            // be gone before the checks below and before the next case.
            const testsupport::FileSizeLimit limit(p.limit);
            std::optional<testsupport::UnwritableFolder> bezZapisu;
            if (p.bezZapisu)
                bezZapisu.emplace(jenCteni);
            EXPECT_FALSE(k.Export(QStringLiteral("hlavička"), QStringLiteral("a.LTX")));
        }
        ASSERT_EQ(m_zpravy.shown().size(), predtim + 1);
        EXPECT_EQ(m_zpravy.shown().back().text,
                  QStringLiteral("Soubor %1a.LTX se nepodařilo uložit: ").arg(media.slozka) + p.zprava);
        EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Error);
        EXPECT_EQ(testsupport::fileBytes(slozka.filePath(QStringLiteral("a.LTX"))), drivejsi);
        // Hidden files are listed too, because a temporary file may have a name starting with a
        // dot.
        EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("a.LTX")});
        // In the other three cases the target is a different folder, which must hold no file
        // either. A missing folder lists as empty, and a folder named a.LTX is not counted among
        // files.
        if (p.podslozka != QStringLiteral("/")) {
            EXPECT_EQ(QDir(media.slozka).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }
}

// A character that Windows-1250 lacks stops the export: the message names the word that holds it (or the
// lesson's name or description), the character and its code, so the user can mend it; nothing is written
// and an earlier file of that name stays as it was.
TEST_F(WordFixture, AnExportWithACharacterOutsideWindows1250NamesTheWordAndTheCharacter) {
    QTemporaryDir slozka;
    const QByteArray drivejsi = "<name>Dřívější</name>\r\n";
    ASSERT_TRUE(testsupport::writeFileBytes(slozka.filePath(QStringLiteral("a.LTX")), drivejsi));
    const QString zacatek = QStringLiteral("Soubor nelze uložit: obsahuje znaky, které nelze zapsat. ");
    // Two cases hold more than one bad character, which fixes the order of the search: the header
    // comes before the words, and the English text of a word before its explanation. A character
    // beyond U+FFFF is reported as one code, U+1F600, not as its two surrogates.
    const struct {
        const char* nazev;
        QString hlavicka, vysvetleni, anglicky;
        QString zprava;
    } pripady[] = {
        {"an explanation", QStringLiteral("<name>Lekce</name>"), QStringLiteral("naïve"),
         QStringLiteral("simple"), QStringLiteral("Slovíčko „simple“ obsahuje znak „ï“ (U+00EF).")},
        {"a character of two UTF-16 units in the English", QStringLiteral("<name>Lekce</name>"),
         QStringLiteral("ı"), QStringLiteral("smile \U0001F600"),
         QStringLiteral("Slovíčko „smile \U0001F600“ obsahuje znak „\U0001F600“ (U+1F600).")},
        {"the lesson's name", QStringLiteral("<name>Lekce ı</name>"), QStringLiteral("naïve"),
         QStringLiteral("simple"), QStringLiteral("Název nebo popis lekce obsahuje znak „ı“ (U+0131).")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        wordtest::ZnamaMedia media;
        media.slozka = slozka.path() + QStringLiteral("/");
        ScopedMedia m(media);
        C_slovicko_kolekce k;
        k.Add(7);
        C_slovicko* dobre = k.Add(1000001);
        // Accented Czech letters exist in Windows-1250, so this word and the reference before it
        // must not be blamed.
        dobre->SetAnglicky(QStringLiteral("kůň"));
        C_slovicko* spatne = k.Add(1000002);
        spatne->SetAnglicky(p.anglicky);
        spatne->SetVysvetleni(p.vysvetleni);
        // This later word cannot be written either, but the message names the first one found, so
        // it must never appear there.
        k.Add(1000003)->SetVysvetleni(QStringLiteral("日本"));
        const size_t predtim = m_zpravy.shown().size();
        m_zpravy.answer(platform::MsgAnswer::Ok);
        EXPECT_FALSE(k.Export(p.hlavicka, QStringLiteral("a.LTX")));
        ASSERT_EQ(m_zpravy.shown().size(), predtim + 1);
        EXPECT_EQ(m_zpravy.shown().back().text, zacatek + p.zprava);
        EXPECT_EQ(m_zpravy.shown().back().icon, platform::MsgIcon::Error);
        EXPECT_EQ(testsupport::fileBytes(slozka.filePath(QStringLiteral("a.LTX"))), drivejsi);
        EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("a.LTX")});
    }
}

} // namespace
