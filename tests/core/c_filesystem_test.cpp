// The file and media service on a staged program folder: pictures and the placeholder, the title-picture
// fall-back, the order of recordings, spelling, usable names, choosers, text files and media import.
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/dovoz_medii.h"
#include "core/main_hlavni.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"
#include "platform/user_data.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"
#include "support/fixture_database.h"
#include "support/hang_guard.h"
#include "support/recording_sound.h"
#include "support/scripted_messages.h"
#include "support/throwing_end.h"
#include "support/unsteady_source.h"
#include "support/waiting_input.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {
using testsupport::RecordingSound;

// A 1 x 1 GIF: the placeholder, told apart from the other pictures by its size.
const QByteArray kGif1x1 = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

using testsupport::ProgramEnded;
using testsupport::ThrowingEnd;

struct Slovo final : SlovickoMedia {
    QString obrazek, zvuk, anglicky;
    QString ObrazekStr() const override { return obrazek; }
    QString ZvukStr() const override { return zvuk; }
    QString Anglicky() const override { return anglicky; }
};
// A lesson title to look pictures up by. As with Slovo, the service is given the object once and
// the tests then rename it, so a new nazev counts from the next call on.
struct Lekce final : SkupinaMedia {
    QString nazev;
    QString Nazev() const override { return nazev; }
};
// A word form with its recording name, handed over through fs.Tvar and changed in place between
// plays.
struct Forma final : TvarMedia {
    QString zvuk;
    QString Zvuk() const override { return zvuk; }
};

// Stages a program folder in a temporary directory and puts scripted messages, a throwing program
// end and a recording sound player in place of the real services. The folder and the settings it
// touches are program-wide, so each test's constructor sets them anew instead of relying on what
// the test before it left.
class FileSystemTest : public ::testing::Test {
protected:
    FileSystemTest() : m_services({nullptr, nullptr, &messages, &end, nullptr, &sound}) {
        platform::setProgramFolder(program.path());
        // mkpath also makes the parents, so SndBank itself comes into being through its spelling
        // folders. The file helper makes no folders, so a test that writes anywhere else has to
        // create the folder first.
        for (const char* folder :
             {"PicBank", "user_pic", "Titlepage", "Skiny/zakladni/TOOLBAR", "SndBank/spelling.am",
              "SndBank/spelling.am.female", "SndBank/spelling.br"})
            QDir(program.path()).mkpath(QString::fromLatin1(folder));
        // It lies directly in Skiny, outside the folder of the skin in use, so a change of setting
        // 24 doesn't change where it lies.
        file(QStringLiteral("Skiny/err.gif"), kGif1x1);
        // The second argument goes with the kind of value in the calls here: 0 with a bool, 1 with
        // a number, 2 with a text. Start values: American recordings first (0), spelling voice 1
        // (19), skin zakladni (24), sound on (25).
        Uzivatel().SetVlastnost(0, 0, true);
        Uzivatel().SetVlastnost(19, 1, 1);
        Uzivatel().SetVlastnost(24, 2, QStringLiteral("zakladni"));
        Uzivatel().SetVlastnost(25, 0, false);
    }

    // Writes the bytes and returns the full path. An existing file is emptied first, and the QFile
    // closes on return, so the contents are on disk before the caller goes on. The default single
    // byte serves the tests that only ask whether a file is there.
    QString file(const QString& name, const QByteArray& bytes = "x") {
        const QString path = QDir(program.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
        return path;
    }
    // Saves a picture that is told apart by its width alone. The format is given apart from the
    // name, so the two may differ: Qt writes no GIF, and the title picture ANIMALS AT.GIF is
    // really a PNG. A failed ASSERT here leaves only this helper, not the test.
    void picture(const QString& name, int width, const char* format) {
        QImage image(width, 2, QImage::Format_RGB32);
        // A new QImage has undefined pixels; filling it makes the saved file the same on each run.
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QDir(program.path()).filePath(name), format));
    }

    // The directory and all that a test put into it are deleted when the fixture is destroyed.
    QTemporaryDir program;
    testsupport::ScriptedMessages messages;
    ThrowingEnd end;
    RecordingSound sound;
    // It is constructed before the constructor body sets the program folder, and some tests set
    // folders later still, so the service has to look its folders up when it is used and not when
    // it is made.
    C_fileSystem fs;

private:
    // Declared last, so messages, end and sound exist before their addresses are handed over and
    // are destroyed only after this member is gone. Moving it up would leave the services pointing
    // at objects that are not alive yet.
    platform::ScopedServices m_services;
};

// Each picture has a width of its own, so the width tells which file was loaded; 1 is the
// placeholder, which stands in for a file that is absent, unreadable or outside the locations.
TEST_F(FileSystemTest, PicturesLoadFromTheirLocationOrGiveThePlaceholder) {
    picture(QStringLiteral("PicBank/PES.JPG"), 5, "JPG");
    picture(QStringLiteral("user_pic/jana.bmp"), 6, "BMP");
    picture(QStringLiteral("Skiny/zakladni/TOOLBAR/RIBD.BMP"), 7, "BMP");
    file(QStringLiteral("PicBank/broken.jpg"), "not a picture");
    file(QStringLiteral("outside.jpg"), "x");
    const struct {
        // In these cases 1 finds files in PicBank, 2 in user_pic and 5 in the folder of the skin
        // from setting 24. Letter case is ignored and a backslash separates folders: with 5,
        // toolbar\ribd.bmp finds Skiny/zakladni/TOOLBAR/RIBD.BMP, 7 wide.
        int umisteni;
        QString nazev;
        int width;
    } cases[] = {
        {1, QStringLiteral("pes.jpg"), 5},           {2, QStringLiteral("jana.bmp"), 6},
        {5, QStringLiteral("toolbar\\ribd.bmp"), 7}, {1, QString(), 1},
        {1, QStringLiteral("kocka.jpg"), 1},         {1, QStringLiteral("broken.jpg"), 1},
        {3, QStringLiteral("pes.jpg"), 1},           {1, QStringLiteral("../outside.jpg"), 1},
        {1, QStringLiteral("/etc/passwd"), 1},       {4, QStringLiteral("C:\\none.jpg"), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs.ZobrazObrazek(c.umisteni, c.nazev).width(), c.width) << c.nazev.toStdString();

    // The loaders without a location argument reach the same files: the word's picture comes from
    // PicBank (5), the skin's from the current skin (7) and the one for creating a user from
    // user_pic (6).
    Slovo slovo;
    slovo.obrazek = QStringLiteral("pes.jpg");
    fs.Slovicko(slovo);
    EXPECT_EQ(fs.NactiObrazekSlovicka().width(), 5);
    EXPECT_EQ(fs.NactiObrazekSkinu(QStringLiteral("toolbar/ribd.bmp")).width(), 7);
    EXPECT_EQ(fs.NactiObrazekUserCreate(QStringLiteral("jana.bmp")).width(), 6);

    // A skin name that leaves Skiny finds nothing.
    Uzivatel().SetVlastnost(24, 2, QStringLiteral(".."));
    EXPECT_EQ(fs.NactiObrazekSkinu(QStringLiteral("zakladni/toolbar/ribd.bmp")).width(), 1);
}

TEST_F(FileSystemTest, TheUserPictureIsThatOfTheUserSet) {
    picture(QStringLiteral("user_pic/petr.bmp"), 4, "BMP");
    testsupport::FixtureDatabase fixture;
    // petr works on the fixture's database, so the fixture is declared first and outlives him. He
    // is a separate object from the program-wide Uzivatel().
    C_User petr(fixture.db());
    petr.Login(testsupport::fixture::kPetr);
    petr.SetVlastnost(22, 2, QStringLiteral("petr.bmp"));
    // From here on the picture is looked up by setting 22 of petr and not of the program-wide
    // user; the width 4 belongs to petr.bmp.
    fs.aUser(petr);
    EXPECT_EQ(fs.NactiObrazekUser().width(), 4);
}

TEST_F(FileSystemTest, WithoutThePlaceholderTheProgramEndsWithItsMessage) {
    picture(QStringLiteral("PicBank/pes.jpg"), 5, "JPG");
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("Skiny/err.gif")));
    EXPECT_EQ(fs.ZobrazObrazek(1, QStringLiteral("pes.jpg")).width(), 5);
    // The answer is queued before the call, as the message is shown and answered inside
    // ZobrazObrazek.
    messages.answer(platform::MsgAnswer::Ok);
    // The replaced program end throws ProgramEnded where the real one would end the process, so
    // the test can look at the exit code and at the messages shown before it. Reaching FAIL means
    // that the call returned.
    try {
        fs.ZobrazObrazek(1, QStringLiteral("kocka.jpg"));
        FAIL() << "the program went on";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 1);
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Kritická chyba při načítání"));
    EXPECT_EQ(messages.shown()[0].icon, platform::MsgIcon::Error);
}

// Words are cut from the end until a file fits: "Animals at the zoo", then "Animals at the", then
// "Animals at", which matches ANIMALS AT.GIF whatever its letter case.
TEST_F(FileSystemTest, TheTitlePictureIsCutBeforeItsLastSpaceUntilOneIsFound) {
    picture(QStringLiteral("Titlepage/ANIMALS AT.GIF"), 9, "PNG");
    // Shown for a lesson without a title picture of its own. ExistujeObrazekSkupiny doesn't count
    // it: for "Zoo" it answers false while NactiObrazekSkupiny still gives this picture, 3 wide.
    picture(QStringLiteral("Titlepage/none.jpg"), 3, "JPG");
    Lekce lekce;
    fs.Skupina(lekce);
    lekce.nazev = QStringLiteral("Animals at the zoo");
    EXPECT_TRUE(fs.ExistujeObrazekSkupiny());
    EXPECT_EQ(fs.NactiObrazekSkupiny().width(), 9);
    lekce.nazev = QStringLiteral("Zoo");
    EXPECT_FALSE(fs.ExistujeObrazekSkupiny());
    EXPECT_EQ(fs.NactiObrazekSkupiny().width(), 3);
    // The cuts end at "Animal", which is not "Animals": a title must match a whole file name, and
    // the beginning of one is not enough.
    lekce.nazev = QStringLiteral("Animal at the zoo");
    EXPECT_FALSE(fs.ExistujeObrazekSkupiny());
    // This one takes the name directly, without extension, and needs no lesson. The current lesson
    // still finds nothing at this point.
    EXPECT_TRUE(fs.ExistujeObrazekSkupinySoubor(QStringLiteral("animals at")));
    // With none.jpg gone too, the last resort is the general placeholder, 1 wide. The order is
    // title picture, none.jpg, err.gif.
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("Titlepage/none.jpg")));
    EXPECT_EQ(fs.NactiObrazekSkupiny().width(), 1);
}

TEST_F(FileSystemTest, AWordsRecordingsAreTriedPlainFirstThenInTheOrderOfSetting0) {
    const struct {
        // The names of the files put into SndBank. The played name is expected as it is spelled on
        // disk, so DOG.BR.WAV is found for "dog" and reported in capitals.
        QStringList present;
        bool preferAmerican;
        QString played; // empty: nothing
    } cases[] = {
        {{"dog.br.wav"}, true, "dog.br.wav"},
        {{"dog.br.wav"}, false, "dog.br.wav"},
        {{"dog.wav", "dog.am.wav", "dog.br.wav"}, true, "dog.wav"},
        {{"dog.wav", "dog.am.wav", "dog.br.wav"}, false, "dog.wav"},
        {{"dog.am.wav", "dog.br.wav"}, true, "dog.am.wav"},
        {{"dog.am.wav", "DOG.BR.WAV"}, false, "DOG.BR.WAV"},
        {{}, true, ""},
    };
    Slovo slovo;
    slovo.zvuk = QStringLiteral("dog");
    fs.Slovicko(slovo);
    for (const auto& c : cases) {
        // The end of each pass removes the whole folder, so that a recording of one case can't be
        // played in the next; it has to be made again before files are written.
        QDir(program.path()).mkpath(QStringLiteral("SndBank"));
        for (const QString& name : c.present)
            file(QStringLiteral("SndBank/") + name);
        Uzivatel().SetVlastnost(0, 0, c.preferAmerican);
        sound.clear();
        fs.PrehrajZvukSlovicka();
        const QStringList expected =
            c.played.isEmpty() ? QStringList{} : QStringList{QStringLiteral("SndBank/") + c.played};
        EXPECT_EQ(sound.names(), expected) << c.present.join(u' ').toStdString() << " " << c.preferAmerican;
        // A word's recording is started without waiting for its end, unlike the letters of
        // Vyhlaskuj.
        for (const RecordingSound::Play& p : sound.played())
            EXPECT_FALSE(p.wait);
        QDir(QDir(program.path()).filePath(QStringLiteral("SndBank"))).removeRecursively();
    }
}

// The plain go.wav is present all along, so a fall-back to it would show in the list of plays. The
// accent buttons and the forms never use it.
TEST_F(FileSystemTest, AccentButtonsAndFormsPlayOnlyTheAccentRecordings) {
    file(QStringLiteral("SndBank/go.wav"));
    file(QStringLiteral("SndBank/go.br.wav"));
    file(QStringLiteral("SndBank/go.am.wav"));
    Slovo slovo;
    slovo.zvuk = QStringLiteral("go");
    fs.Slovicko(slovo);
    fs.PrehrajZvukSlovickaBr();
    fs.PrehrajZvukSlovickaAm();
    EXPECT_TRUE(fs.ObsahujeSlovickoBr());
    // Changing the field is enough, without another call of Slovicko. "went" has no recording, so
    // the button plays nothing and adds no entry to the list.
    slovo.zvuk = QStringLiteral("went");
    fs.PrehrajZvukSlovickaAm();
    EXPECT_FALSE(fs.ObsahujeSlovickoAm());

    Forma forma;
    fs.Tvar(forma);
    // A form's name may carry an accent, an extension or capitals; it is cut to its base name and
    // setting 0 picks the accent. Setting 0 is true here, so all four names play go.am.wav,
    // "go.br" included.
    for (const char* zvuk : {"go.am.wav", "go", "go.br", "GO.AM.WAV"}) {
        forma.zvuk = QString::fromLatin1(zvuk);
        fs.PrehrajZvukTvaru();
    }
    // The form still says GO.AM.WAV, yet with setting 0 false go.br.wav plays: the setting chooses
    // the accent, not the suffix in the name.
    Uzivatel().SetVlastnost(0, 0, false);
    fs.PrehrajZvukTvaru();
    // Seven plays in order: the British button, the American button, four forms with American
    // preferred, and the last form with British preferred. The button press for "went" left no
    // trace.
    EXPECT_EQ(sound.names(),
              (QStringList{"SndBank/go.br.wav", "SndBank/go.am.wav", "SndBank/go.am.wav", "SndBank/go.am.wav",
                           "SndBank/go.am.wav", "SndBank/go.am.wav", "SndBank/go.br.wav"}));
}

// Voice 0 spells from spelling.am and 1 from spelling.am.female; 2 and 7 both spell from
// spelling.br. A pause follows each third character only when more characters come: "house" is h,
// o, u, pause, s, e, but "Cat" ends without one.
TEST_F(FileSystemTest, SpellingUsesTheVoiceOfSetting19AndPausesAfterEveryThirdCharacter) {
    const struct {
        QString word;
        int voice;
        QString folder;
        // Space and apostrophe have files with names of their own and count as characters. In "ice
        // cream" the second group is space, c, r, so the next pause falls before e, a, m. Capitals
        // are kept: "Cat" asks for C.wav.
        QStringList files;
    } cases[] = {
        {"ice cream", 0, "spelling.am", {"i", "c", "e", "pause", "space", "c", "r", "pause", "e", "a", "m"}},
        {"don't", 1, "spelling.am.female", {"d", "o", "n", "pause", "apostrophe", "t"}},
        {"house", 7, "spelling.br", {"h", "o", "u", "pause", "s", "e"}},
        {"four", 2, "spelling.br", {"f", "o", "u", "r"}},
        {"Cat", 1, "spelling.am.female", {"C", "a", "t"}},
    };
    Slovo slovo;
    fs.Slovicko(slovo);
    for (const auto& c : cases) {
        slovo.anglicky = c.word;
        Uzivatel().SetVlastnost(19, 1, c.voice);
        sound.clear();
        // No spelling files are staged. The plays are recorded all the same, so the test checks
        // which names are asked for and not that such files exist.
        fs.Vyhlaskuj();
        QStringList expected;
        for (const QString& f : c.files)
            expected << c.folder + u'/' + f + QStringLiteral(".wav");
        EXPECT_EQ(sound.names(), expected) << c.word.toStdString();
        // Each letter is played to its end before the next starts; otherwise the letters would run
        // into each other.
        for (const RecordingSound::Play& p : sound.played())
            EXPECT_TRUE(p.wait);
    }
}

// The recording exists and the word and the form both name it, so the silence comes from setting
// 25 alone. It covers word, form and spelling.
TEST_F(FileSystemTest, Setting25SilencesEveryRecording) {
    file(QStringLiteral("SndBank/dog.wav"));
    Uzivatel().SetVlastnost(25, 0, true);
    Slovo slovo;
    slovo.zvuk = QStringLiteral("dog");
    slovo.anglicky = QStringLiteral("dog");
    Forma forma;
    forma.zvuk = QStringLiteral("dog");
    fs.Slovicko(slovo);
    fs.Tvar(forma);
    fs.PrehrajZvukSlovicka();
    fs.PrehrajZvukTvaru();
    fs.Vyhlaskuj();
    EXPECT_TRUE(sound.played().empty());
}

// Playing lets pending events run first, sound on or off; the user's input that waits then (the Esc that
// follows an Enter whose answer plays the word) acts once the step that plays is over, not inside it.
TEST_F(FileSystemTest, PlayingLetsPendingEventsRunButTheInputThatWaitsActsAfterTheStep) {
    file(QStringLiteral("SndBank/dog.wav"));
    Slovo slovo;
    slovo.zvuk = QStringLiteral("dog");
    fs.Slovicko(slovo);
    testsupport::CekajiciVstup vstup;
    // The second pass turns the sound off by setting 25, because the events must be handled the
    // same way on the silent path.
    for (const bool ticho : {false, true}) {
        Uzivatel().SetVlastnost(25, 0, ticho);
        // The input has to be waiting before the play. The first check comes directly after
        // PrehrajZvukSlovicka returns, while the step still counts as running, and the second once
        // it is over, so the order of these four calls matters.
        vstup.zarad();
        fs.PrehrajZvukSlovicka();
        vstup.overBehemKroku(ticho ? "PlayASound, no sound" : "PlayASound");
        vstup.overPoKroku("PlayASound");
    }
    // Two passes but one recorded play: the silent pass lets events run without playing anything.
    EXPECT_EQ(sound.played().size(), 1U);
}

TEST_F(FileSystemTest, UsableMediaNames) {
    file(QStringLiteral("PicBank/Pes.jpg"));
    file(QStringLiteral("SndBank/kocka.am.wav"));
    file(QStringLiteral("SndBank/ptak.wav"));
    // A real file beside the banks. From SndBank the name "../outside" would lead to it, so the
    // expected false shows that a name may not leave its folder, not merely that nothing was
    // found.
    file(QStringLiteral("outside.wav"));
    const struct {
        QString nazev;
        bool obrazek, zvuk;
    } cases[] = {
        {"pes.jpg", true, false},     {"kocka", false, true}, {"ptak", false, true},
        {"<none>", false, false},     {"", false, false},     {"sub/pes.jpg", false, false},
        {"../outside", false, false}, {"..", false, false},   {"a*b", false, false},
        {"kun", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs.ObsahujeObrazek(c.nazev), c.obrazek) << c.nazev.toStdString();
        EXPECT_EQ(fs.ObsahujeZvuk(c.nazev), c.zvuk) << c.nazev.toStdString();
    }
}

// Stands in for the chooser windows: each method returns odpoved at once, and VyberMedium also
// records what it was asked, so a test can check the folders and the preselected name.
struct Vybery final : VyberySouboru {
    QString odpoved;
    // One entry for each call: the kind of medium, the folders offered and the preselected name.
    // As the tests use it, kind 1 is a word's recording, 0 a word's picture and 3 a user's
    // picture.
    std::vector<std::tuple<int, QStringList, QString>> media;
    QString VyberMedium(int typ, const QStringList& slozky, const QString& predvybrany) override {
        media.emplace_back(typ, slozky, predvybrany);
        return odpoved;
    }
    QString VyberSoubor() override { return odpoved; }
    QString VyberSlozku() override { return odpoved; }
};

TEST_F(FileSystemTest, ChoosersAnswerThroughFileName) {
    Vybery vybery;
    // The service gets only the address, so vybery must live through all the chooser calls below;
    // changing odpoved sets the next answer.
    fs.NastavVybery(&vybery);
    vybery.odpoved = QStringLiteral("dog.am.wav");
    // A chosen recording comes back as its base name, dog.am.wav as "dog", because a word names a
    // recording and not one of its accent files. A picture keeps its full name. FileName repeats
    // the latest answer.
    EXPECT_EQ(fs.VyberZvukSLovicka(QStringLiteral("cat")), QStringLiteral("dog"));
    EXPECT_EQ(fs.FileName(), QStringLiteral("dog"));
    vybery.odpoved = QStringLiteral("pes.jpg");
    EXPECT_EQ(fs.VyberObrazekSlovicka(QStringLiteral("kocka.jpg")), QStringLiteral("pes.jpg"));
    EXPECT_EQ(fs.VyberObrazekUser(QString()), QStringLiteral("pes.jpg"));
    ASSERT_EQ(vybery.media.size(), 3u);
    const QString root = program.path() + u'/';
    EXPECT_EQ(vybery.media[0],
              std::make_tuple(1, QStringList{root + QStringLiteral("SndBank/")}, QStringLiteral("cat")));
    EXPECT_EQ(vybery.media[1],
              std::make_tuple(0, QStringList{root + QStringLiteral("PicBank/")}, QStringLiteral("kocka.jpg")));
    EXPECT_EQ(vybery.media[2], std::make_tuple(3, QStringList{root + QStringLiteral("user_pic/")}, QString()));

    // A chosen folder comes back with exactly one slash at its end, added only where it is
    // missing, so that a file name can be appended directly. An empty answer stays empty: a slash
    // added to it would name the root folder.
    vybery.odpoved = QStringLiteral("/home/jana/lekce");
    EXPECT_EQ(fs.VyberCestu(), QStringLiteral("/home/jana/lekce/"));
    vybery.odpoved = QStringLiteral("/home/jana/");
    EXPECT_EQ(fs.VyberCestu(), QStringLiteral("/home/jana/"));
    vybery.odpoved = QString();
    EXPECT_EQ(fs.VyberCestu(), QString());
    EXPECT_EQ(fs.FileName(), QString());
    vybery.odpoved = QStringLiteral("/home/jana/a.LTX");
    EXPECT_EQ(fs.VyberSouobor(), QStringLiteral("/home/jana/a.LTX"));
}

// Each line end is stored as CR LF, and one is added after the last line if the text has none.
// Loading turns them back into a single newline, so the text returns with a newline at its end
// that it didn't have when saved.
TEST_F(FileSystemTest, TextFilesAreWholeWindows1250WithOneLineEnd) {
    const QString path = QDir(program.path()).filePath(QStringLiteral("game.dat"));
    fs.SaveStrFile(QStringLiteral("Žluťoučký kůň\nřádek"), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The d and e of the last word are written as \x64\x65 because a C++ hex escape takes in all
    // the hex digits that follow: \xe1 followed by a plain "de" would be read as one overlong
    // escape.
    EXPECT_EQ(f.readAll(), QByteArray("\x8elu\x9dou\xe8k\xfd k\xf9\xf2\r\n\xf8\xe1\x64\x65k\r\n"));
    EXPECT_EQ(fs.LoadStrFile(path), QStringLiteral("Žluťoučký kůň\nřádek\n"));

    // A missing file in an existing folder reads as empty text and isn't created by the read. A
    // missing folder is an error for loading and saving alike.
    const QString missing = QDir(program.path()).filePath(QStringLiteral("missing.dat"));
    EXPECT_EQ(fs.LoadStrFile(missing), QString());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_THROW(fs.LoadStrFile(QDir(program.path()).filePath(QStringLiteral("no/such.dat"))),
                 std::runtime_error);
    EXPECT_THROW(
        fs.SaveStrFile(QStringLiteral("x"), QDir(program.path()).filePath(QStringLiteral("no/such.dat"))),
        std::runtime_error);
}

TEST_F(FileSystemTest, ImportedMediaAreCopiedUnderTheUsersNames) {
    testsupport::FixtureDatabase fixture;
    fixture.logInProgramUser(3);
    // Set again after the login, as are the sound setting below, so that both hold for user 3
    // whatever the login changed. The user's number becomes the prefix of the imported names,
    // user_3_.
    platform::setProgramFolder(program.path());
    Uzivatel().SetVlastnost(25, 0, false);
    // The media of a lesson lie in a folder beside it, named like the lesson file with " files"
    // added. The lesson file itself is never written here; the import needs only its path.
    const QString lekce = QDir(program.path()).filePath(QStringLiteral("import/lekce.LTX"));
    QDir(program.path()).mkpath(QStringLiteral("import/lekce.LTX files"));
    file(QStringLiteral("import/lekce.LTX files/pes.jpg"), "picture");
    file(QStringLiteral("import/lekce.LTX files/pes.br.wav"), "sound");
    // One folder above the lesson's media, so "../x.jpg" names a file that really exists and must
    // still be refused.
    file(QStringLiteral("import/x.jpg"), "outside");
    // Another lesson's picture of that name: it stays, and the copy takes a name of its own.
    const QString old = file(QStringLiteral("PicBank/user_3_pes.jpg"), "old");
    // A source file that everyone may read still gives a copy that only its user reads, also in a staged
    // program folder that other OS users share.
    QFile::setPermissions(QDir(program.path()).filePath(QStringLiteral("import/lekce.LTX files/pes.jpg")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);

    // Keeps account of the files the import makes. It is not told to keep them here, so they are
    // removed when it goes out of scope; the checks on the copies have to come before the end of
    // the test.
    DovozMedii dovoz;
    EXPECT_EQ(fs.ImportImageFile(lekce, QStringLiteral("pes.jpg"), dovoz),
              QStringLiteral("user_3_pes_2.jpg"));
    // The word gets the name without accent and extension, while the file keeps both:
    // user_3_pes.br.wav is on disk and "user_3_pes" is returned.
    EXPECT_EQ(fs.ImportSoundFile(lekce, QStringLiteral("pes.br.wav"), dovoz), QStringLiteral("user_3_pes"));
    const QString copied = QDir(program.path()).filePath(QStringLiteral("PicBank/user_3_pes_2.jpg"));
    EXPECT_EQ(testsupport::fileBytes(copied), QByteArray("picture"));
    EXPECT_EQ(testsupport::fileMode(copied), 0600);
    EXPECT_EQ(testsupport::fileBytes(old), QByteArray("old"));
    EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("SndBank/user_3_pes.br.wav"))));

    // Taken after the successful copies, so any further file that a refused name brought into
    // PicBank would make the later comparison fail.
    const QStringList before =
        QDir(QDir(program.path()).filePath(QStringLiteral("PicBank"))).entryList(QDir::Files);
    // The log switch is static and would stay on for the tests that follow; it is on only around
    // the refused names.
    Main_hlavni::ZapisovatLog = true;
    for (const char* name : {"../x.jpg", "/etc/passwd", "kocka.jpg", "", "sub/pes.jpg"}) {
        EXPECT_EQ(fs.ImportImageFile(lekce, QString::fromLatin1(name), dovoz), QStringLiteral("<none>"))
            << name;
        EXPECT_EQ(fs.ImportSoundFile(lekce, QString::fromLatin1(name), dovoz), QStringLiteral("<none>"))
            << name;
    }
    Main_hlavni::ZapisovatLog = false;
    const QString log = platform::readText1250(Main_hlavni::CestaLogu()).text;
    for (const char* name : {"../x.jpg", "/etc/passwd", "sub/pes.jpg"})
        EXPECT_TRUE(log.contains(QStringLiteral("filesystem : vSlozce : CHYBA - ") +
                                 QStringLiteral("název mimo složku: ") + QString::fromLatin1(name)))
            << name;
    EXPECT_EQ(QDir(QDir(program.path()).filePath(QStringLiteral("PicBank"))).entryList(QDir::Files), before);
    // Had the name been joined to a path without the check, a copy of ../x.jpg could have landed
    // beside the bank or beside the media folder; neither place may have one.
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("user_3_x.jpg"))));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("import/user_3_x.jpg"))));
}

// The media of one lesson file imported for user 3, into the banks of the program folder.
class MediaImportTest : public FileSystemTest {
protected:
    // Runs after the base constructor. The login comes first and the folder and sound setting
    // after it, so the test's own values are the ones that stand.
    void SetUp() override {
        fixture.logInProgramUser(3);
        platform::setProgramFolder(program.path());
        Uzivatel().SetVlastnost(25, 0, false);
        QDir(program.path()).mkpath(QStringLiteral("import/lekce.LTX files"));
    }
    // A file of the lesson's media folder.
    void medium(const QString& name, const QByteArray& bytes) {
        file(QStringLiteral("import/lekce.LTX files/") + name, bytes);
    }
    QString lekce() const { return QDir(program.path()).filePath(QStringLiteral("import/lekce.LTX")); }
    // One entry point for both kinds, so the tables below can run the same steps on pictures and
    // recordings. A recording returns its base name, a picture its whole file name.
    QString import(DovozMedii& dovoz, bool zvuk, const QString& name) {
        return zvuk ? fs.ImportSoundFile(lekce(), name, dovoz) : fs.ImportImageFile(lekce(), name, dovoz);
    }
    // Both banks empty.
    void prazdneBanky() {
        // The folders are made again at once because the file helper can't create them. The
        // spelling folders below SndBank are gone afterwards.
        for (const char* banka : {"PicBank", "SndBank"}) {
            QDir(QDir(program.path()).filePath(QLatin1String(banka))).removeRecursively();
            QDir(program.path()).mkpath(QLatin1String(banka));
        }
    }
    // Both banks' files with their bytes.
    QStringList banks() const {
        // Comparing two of these lists shows in one step whether a file was added, removed or
        // changed, as the bytes are part of each entry.
        const QDir dir(program.path());
        return testsupport::folderBytes(dir.filePath(QStringLiteral("PicBank"))) +
               testsupport::folderBytes(dir.filePath(QStringLiteral("SndBank")));
    }

    testsupport::FixtureDatabase fixture;
};

// The name a medium takes beside what a bank holds: the name the user's import gives it where that is free or
// holds the same bytes, else one of its own that no file of the bank has, whatever its letter case; a
// recording's name counts as taken by any file of its base name, which a word would play.
TEST_F(MediaImportTest, ANameThatHoldsAnotherFileGivesTheMediumANameOfItsOwn) {
    // The medium holds "A"; a file of the bank that holds it afterwards and was there before was shared. A
    // file in SndBank is a recording.
    const struct {
        const char* co;
        std::vector<std::pair<const char*, const char*>> banka; // the files there before, with their bytes
        const char* nazev;
        // The name the word gets: a whole file name for a picture, the base name for a recording.
        // When the bytes are shared it is the spelling found in the bank, User_3_Pes.JPG and not
        // user_3_pes.jpg.
        const char* vysledek;
        const char* soubor; // the file that holds the medium afterwards
    } cases[] = {
        {"a free name", {}, "pes.jpg", "user_3_pes.jpg", "PicBank/user_3_pes.jpg"},
        {"the same bytes",
         {{"PicBank/user_3_pes.jpg", "A"}},
         "pes.jpg",
         "user_3_pes.jpg",
         "PicBank/user_3_pes.jpg"},
        {"the same bytes in another letter case",
         {{"PicBank/User_3_Pes.JPG", "A"}},
         "pes.jpg",
         "User_3_Pes.JPG",
         "PicBank/User_3_Pes.JPG"},
        {"other bytes",
         {{"PicBank/user_3_pes.jpg", "B"}},
         "pes.jpg",
         "user_3_pes_2.jpg",
         "PicBank/user_3_pes_2.jpg"},
        {"the same bytes under the next name",
         {{"PicBank/user_3_pes.jpg", "B"}, {"PicBank/user_3_pes_2.jpg", "A"}},
         "pes.jpg",
         "user_3_pes_2.jpg",
         "PicBank/user_3_pes_2.jpg"},
        {"other bytes in another letter case, and the next name taken too",
         {{"PicBank/USER_3_PES.JPG", "B"}, {"PicBank/user_3_PES_2.jpg", "C"}},
         "pes.jpg",
         "user_3_pes_3.jpg",
         "PicBank/user_3_pes_3.jpg"},
        {"a name without an extension",
         {{"PicBank/user_3_pes", "B"}},
         "pes",
         "user_3_pes_2",
         "PicBank/user_3_pes_2"},
        {"the same recording",
         {{"SndBank/user_3_pes.br.wav", "A"}},
         "pes.br.wav",
         "user_3_pes",
         "SndBank/user_3_pes.br.wav"},
        {"another recording",
         {{"SndBank/user_3_pes.br.wav", "B"}},
         "pes.br.wav",
         "user_3_pes_2",
         "SndBank/user_3_pes_2.br.wav"},
        {"another recording's plain file",
         {{"SndBank/user_3_pes.wav", "B"}},
         "pes.br.wav",
         "user_3_pes_2",
         "SndBank/user_3_pes_2.br.wav"},
        {"another recording's accent in another letter case",
         {{"SndBank/USER_3_PES.AM.WAV", "B"}},
         "pes.wav",
         "user_3_pes_2",
         "SndBank/user_3_pes_2.wav"},
        {"a file of the base name that no word plays",
         {{"SndBank/user_3_pes.jpg", "B"}},
         "pes.wav",
         "user_3_pes",
         "SndBank/user_3_pes.wav"},
    };
    // Worked through for one case: USER_3_PES.JPG holds "B" and user_3_PES_2.jpg holds "C", both
    // names count as taken despite their letter case, and the medium "A" becomes user_3_pes_3.jpg.
    // For recordings pes.br.wav gives way even to user_3_pes.wav, but not to user_3_pes.jpg, which
    // no word plays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        prazdneBanky();
        for (const auto& [nazev, bajty] : c.banka)
            file(QLatin1String(nazev), bajty);
        medium(QLatin1String(c.nazev), "A");
        const QStringList predtim = banks();
        const QString soubor = QLatin1String(c.soubor);
        DovozMedii dovoz;
        // Whether the medium goes in as a recording is read from the folder of the expected file,
        // so the table needs no column for it.
        EXPECT_EQ(import(dovoz, soubor.startsWith(QStringLiteral("SndBank")), QLatin1String(c.nazev)),
                  QLatin1String(c.vysledek));
        EXPECT_EQ(testsupport::fileBytes(QDir(program.path()).filePath(soubor)), "A");
        const QStringList potom = banks();
        for (const QString& drivejsi : predtim)
            EXPECT_TRUE(potom.contains(drivejsi)) << drivejsi.toStdString() << " stays as it was";
        // The medium was shared if its file was in the bank before; then the number of files stays
        // the same, otherwise it grows by one. With "B" at user_3_pes.jpg and "A" at
        // user_3_pes_2.jpg the second is shared and the count stays 2.
        const bool sdileny =
            std::any_of(c.banka.begin(), c.banka.end(), [&](const auto& f) { return soubor == f.first; });
        EXPECT_EQ(potom.size(), predtim.size() + (sdileny ? 0 : 1));
    }
}

// The files of one recording that an import brings keep one base name, the one its first file took, so a
// word plays them together; another lesson's recording of the name stays its own.
TEST_F(MediaImportTest, ARecordingsFilesKeepOneBaseName) {
    // This plain file takes the base name, so even pes.br.wav, whose own file name is free, moves
    // to user_3_pes_2. Without that the word would play this plain recording together with the
    // imported British one.
    file(QStringLiteral("SndBank/user_3_pes.wav"), "jiný");
    medium(QStringLiteral("pes.br.wav"), "britský");
    medium(QStringLiteral("pes.am.wav"), "americký");
    medium(QStringLiteral("pes.wav"), "prostý");
    // The same object serves all three calls, and it has to: the base name chosen for the first
    // file must carry over to the others of the recording.
    DovozMedii dovoz;
    for (const char* nazev : {"pes.br.wav", "pes.am.wav", "pes.wav"})
        EXPECT_EQ(import(dovoz, true, QLatin1String(nazev)), QStringLiteral("user_3_pes_2")) << nazev;
    // Marks the copies as kept; without it they would be deleted with dovoz at the end of the
    // test.
    dovoz.Ponech();

    const struct {
        const char* zvuk;
        // The contents of the files played, in the order of the three calls below: the word
        // itself, which prefers the plain file, then the British and the American button. A button
        // without a recording adds nothing.
        std::vector<const char*> prehrano;
        bool br, am;
    } slova[] = {
        {"user_3_pes_2", {"prostý", "britský", "americký"}, true, true},
        {"user_3_pes", {"jiný"}, false, false},
    };
    for (const auto& s : slova) {
        SCOPED_TRACE(s.zvuk);
        Slovo slovo;
        slovo.zvuk = QLatin1String(s.zvuk);
        fs.Slovicko(slovo);
        sound.clear();
        fs.PrehrajZvukSlovicka();
        fs.PrehrajZvukSlovickaBr();
        fs.PrehrajZvukSlovickaAm();
        QStringList prehrano;
        // The bytes of the played file are compared, since they show which recording was really
        // heard, whatever its name.
        for (const RecordingSound::Play& p : sound.played())
            prehrano << QString::fromUtf8(testsupport::fileBytes(p.path));
        QStringList ocekavano;
        for (const char* bajty : s.prehrano)
            ocekavano << QString::fromUtf8(bajty);
        EXPECT_EQ(prehrano, ocekavano);
        EXPECT_EQ(fs.ObsahujeSlovickoBr(), s.br);
        EXPECT_EQ(fs.ObsahujeSlovickoAm(), s.am);
    }
}

// A recording whose base name, and then the next one, is held by another file of any of a recording's three
// files: all the files this import brings move on together to the first base name that no file holds.
TEST_F(MediaImportTest, ASuffixedNameHeldByAnyFileOfARecordingMovesAllItsFilesOnTogether) {
    const QStringList koncovky{".wav", ".am.wav", ".br.wav"};
    for (const QString& drzena : koncovky) {
        SCOPED_TRACE(drzena.toStdString());
        QDir(QDir(program.path()).filePath(QStringLiteral("SndBank"))).removeRecursively();
        QDir(program.path()).mkpath(QStringLiteral("SndBank"));
        // The same suffix holds the base name and the next one. With ".br.wav" held,
        // user_3_pes.wav would be free as a file name, yet the recording still has to move on to
        // user_3_pes_3.
        file(QStringLiteral("SndBank/user_3_pes") + drzena, "jiný");
        file(QStringLiteral("SndBank/user_3_pes_2") + drzena, "jiný");
        // Each file contains its own suffix as text, so a mix-up of the three copies would show
        // when they are read back.
        for (const QString& koncovka : koncovky)
            medium(QStringLiteral("pes") + koncovka, koncovka.toUtf8());
        DovozMedii dovoz;
        for (const QString& koncovka : koncovky)
            EXPECT_EQ(import(dovoz, true, QStringLiteral("pes") + koncovka), QStringLiteral("user_3_pes_3"))
                << koncovka.toStdString();
        dovoz.Ponech();
        for (const QString& koncovka : koncovky)
            EXPECT_EQ(testsupport::fileBytes(
                          QDir(program.path()).filePath(QStringLiteral("SndBank/user_3_pes_3") + koncovka)),
                      koncovka.toUtf8());
        // Two files of the other recordings and three copies, with nothing left over from the
        // names tried on the way.
        EXPECT_EQ(banks().size(), 5);
    }
}

// Files are compared piece by piece: a file larger than a piece shares a name only when every byte is the
// same, also in its last piece.
TEST_F(MediaImportTest, ALargeFileSharesANameOnlyWhenEveryByteIsTheSame) {
    constexpr int kVelikost = 300 * 1024; // a few of the pieces compared at once
    QByteArray velky(kVelikost, '\0');
    // The pattern repeats only every 251 bytes, an odd length that doesn't divide block sizes of a
    // power of two, so blocks at different places in the file differ and a comparison of the wrong
    // ones would be noticed.
    for (int i = 0; i < kVelikost; ++i)
        velky[i] = char(i * 7 % 251);
    const struct {
        const char* co;
        int zmeneny; // the byte that differs in the bank's file; -1 for none
        const char* vysledek;
    } cases[] = {
        {"every byte the same", -1, "user_3_pes.jpg"},
        {"the last byte differs", kVelikost - 1, "user_3_pes_2.jpg"},
        {"a byte of the second piece differs", 70000, "user_3_pes_2.jpg"},
        {"the first byte differs", 0, "user_3_pes_2.jpg"},
    };
    medium(QStringLiteral("pes.jpg"), velky);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        QDir(QDir(program.path()).filePath(QStringLiteral("PicBank"))).removeRecursively();
        QDir(program.path()).mkpath(QStringLiteral("PicBank"));
        // A copy of its own: changing it leaves velky as it was. Flipping the lowest bit of one
        // byte keeps the length, so only a comparison of the contents can tell the two files
        // apart.
        QByteArray vBance = velky;
        if (c.zmeneny >= 0)
            vBance[c.zmeneny] = char(vBance[c.zmeneny] ^ 1);
        const QString drivejsi = file(QStringLiteral("PicBank/user_3_pes.jpg"), vBance);
        DovozMedii dovoz;
        EXPECT_EQ(import(dovoz, false, QStringLiteral("pes.jpg")), QLatin1String(c.vysledek));
        dovoz.Ponech();
        // The file that was in the bank first keeps its bytes, whether it was shared or passed
        // over.
        EXPECT_EQ(testsupport::fileBytes(drivejsi), vBance);
        EXPECT_EQ(testsupport::fileBytes(
                      QDir(program.path()).filePath(QStringLiteral("PicBank/") + QLatin1String(c.vysledek))),
                  velky);
    }
}

// A file of the bank whose length is not the medium's cannot hold its bytes and is never read, so a large
// file at the name costs the import nothing.
TEST_F(MediaImportTest, ABankFileOfAnotherLengthIsNeverRead) {
    // Two bytes against the medium's one, so the lengths alone settle that the contents differ.
    const QString drivejsi = file(QStringLiteral("PicBank/user_3_pes.jpg"), "BB");
    medium(QStringLiteral("pes.jpg"), "A");
    // Counts the reads of the bank's file while it exists. Zero passes together with the name
    // user_3_pes_2.jpg show that the file was passed over without being opened for its contents.
    const testsupport::ChangingFile cteni(drivejsi);
    DovozMedii dovoz;
    EXPECT_EQ(import(dovoz, false, QStringLiteral("pes.jpg")), QStringLiteral("user_3_pes_2.jpg"));
    dovoz.Ponech();
    EXPECT_EQ(cteni.passes(), 0);
}

// A medium that is in the media folder but cannot be copied is an error that names it and its cause, and
// leaves the bank as it was; one that is not there is no medium, without an error.
TEST_F(MediaImportTest, AMediumThatCannotBeCopiedThrowsItsCauseAndAMissingOneIsNone) {
    // Both media are 200 KiB and the limit set below is 64 KiB, so a copy begins and then fails
    // partway. What was written by then has to be removed again.
    medium(QStringLiteral("kocka.gif"), QByteArray(200 * 1024, 'k'));
    medium(QStringLiteral("pes.br.wav"), QByteArray(200 * 1024, 'p'));
    // The picture's name is held by other bytes and the recording's is free, so the failure is
    // tried both with and without a move to the next name.
    file(QStringLiteral("PicBank/user_3_kocka.gif"), "jiná");
    QDir(program.path()).mkpath(QStringLiteral("SndBank"));
    const QStringList predtim = banks();
    const struct {
        bool zvuk;
        const char* nazev;
        const char* pricina;
    } cases[] = {
        {false, "kocka.gif",
         "obrázek kocka.gif se nepodařilo zkopírovat (soubor by byl větší, než systém dovoluje)"},
        {true, "pes.br.wav",
         "nahrávku pes.br.wav se nepodařilo zkopírovat (soubor by byl větší, než systém dovoluje)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazev);
        DovozMedii dovoz;
        const testsupport::FileSizeLimit plnyDisk(64 * 1024);
        try {
            import(dovoz, c.zvuk, QLatin1String(c.nazev));
            ADD_FAILURE() << "copied";
        } catch (const ChybaKopieMedia& chyba) {
            // The cause tells the kind of medium, its name in the lesson and the system's reason,
            // so it can be shown to the user as it is.
            EXPECT_EQ(chyba.Pricina(), QString::fromUtf8(c.pricina));
        }
        EXPECT_EQ(import(dovoz, c.zvuk, QStringLiteral("chybi.gif")), QStringLiteral("<none>"));
        EXPECT_EQ(import(dovoz, c.zvuk, QString()), QStringLiteral("<none>"));
    }
    EXPECT_EQ(banks(), predtim);

    // A bank that cannot be made: a file lies where its folder would be.
    QDir(QDir(program.path()).filePath(QStringLiteral("SndBank"))).removeRecursively();
    // A plain file in the folder's place makes every path below SndBank fail. The recording is
    // still there, so this is an error with its cause and not a missing medium.
    file(QStringLiteral("SndBank"), "soubor");
    DovozMedii dovoz;
    try {
        import(dovoz, true, QStringLiteral("pes.br.wav"));
        ADD_FAILURE() << "copied";
    } catch (const ChybaKopieMedia& chyba) {
        EXPECT_EQ(chyba.Pricina(),
                  QStringLiteral("nahrávku pes.br.wav se nepodařilo zkopírovat (část cesty není složka)"));
    }
}

// A medium that lies in the media folder but is no file, or that no two reads agree on, throws its cause at
// once, whether its name in the bank is free or held by another file that it would be compared with: no
// name is tried without end, and the banks are as they were.
TEST_F(MediaImportTest, AMediumThatIsNoFileOrReadsOtherBytesEachTimeThrowsItsCauseAndLeavesTheBanks) {
    medium(QStringLiteral("kocka.gif"), "kočka");
    medium(QStringLiteral("pes.br.wav"), "pes");
    QDir(program.path()).mkpath(QStringLiteral("import/lekce.LTX files/slozka.gif"));
    // Gives the new name after a copy and the cause after a failure, both as text. A copy that
    // should have failed then shows as a name in place of the expected cause.
    const auto zkopirovano = [&](bool zvuk, const QString& nazev) {
        DovozMedii dovoz;
        try {
            return import(dovoz, zvuk, nazev);
        } catch (const ChybaKopieMedia& chyba) {
            return chyba.Pricina();
        }
    };
    // Four combinations: picture or recording, with its name in the bank free or held. A held name
    // makes the import read the medium for the comparison as well, a path the free name doesn't
    // take.
    for (const bool drzeny : {false, true})
        for (const bool zvuk : {false, true}) {
            const QString nazev = zvuk ? QStringLiteral("pes.br.wav") : QStringLiteral("kocka.gif");
            const QString bankovni = zvuk ? QStringLiteral("SndBank/user_3_pes.br.wav")
                                          : QStringLiteral("PicBank/user_3_kocka.gif");
            QDir(QDir(program.path()).filePath(QStringLiteral("PicBank"))).removeRecursively();
            QDir(QDir(program.path()).filePath(QStringLiteral("SndBank"))).removeRecursively();
            QDir(program.path()).mkpath(QStringLiteral("PicBank"));
            QDir(program.path()).mkpath(QStringLiteral("SndBank"));
            if (drzeny)
                file(bankovni, "jiný");
            const QStringList predtim = banks();
            for (const testsupport::UnsteadyCase& c : testsupport::kUnsteadySources) {
                SCOPED_TRACE(std::string(c.name) + (drzeny ? ", the name held" : ", the name free") +
                             (zvuk ? ", a recording" : ", a picture"));
                // Declared before the source, so it is still in force while the source is taken
                // away again; an import that tried names without end would otherwise stop the
                // whole test run.
                const testsupport::HangGuard hlidac(c.name);
                // Takes the place of the medium in the lesson's folder for this pass, in the way
                // the case describes.
                const testsupport::UnsteadySource zdroj(
                    QDir(program.path()).filePath(QStringLiteral("import/lekce.LTX files/") + nazev), c.kind);
                EXPECT_EQ(zkopirovano(zvuk, nazev),
                          QStringLiteral("%1 %2 se nepodařilo zkopírovat (%3)")
                              .arg(zvuk ? QStringLiteral("nahrávku") : QStringLiteral("obrázek"), nazev,
                                   QString::fromUtf8(c.cause)));
                EXPECT_EQ(banks(), predtim);
            }
            // A folder whose name looks like a picture: what counts is what lies there and not the
            // extension.
            EXPECT_EQ(
                zkopirovano(false, QStringLiteral("slozka.gif")),
                QStringLiteral("obrázek slozka.gif se nepodařilo zkopírovat (není to obyčejný soubor)"));
            EXPECT_EQ(banks(), predtim);
        }
}

// Another run of the program puts a file at the medium's name in the bank after this import looked at the
// bank and before its copy is linked there. That file stays as it is and never counts as the import's own: of
// other bytes it sends the medium on to the next name, of the same bytes it is shared, and an import not
// kept leaves it.
TEST_F(MediaImportTest, AFilePutAtTheNameMeanwhileStaysAndIsNeverTheImportsOwn) {
    const struct {
        const char* co;
        bool zvuk;
        const char* nazev;
        const char* bajty; // of the file put at the name meanwhile; the medium holds "A"
        const char* vysledek;
        const char* soubor; // the file that holds the medium afterwards
    } cases[] = {
        {"a picture, other bytes", false, "pes.jpg", "B", "user_3_pes_2.jpg", "PicBank/user_3_pes_2.jpg"},
        {"a picture, the same bytes", false, "pes.jpg", "A", "user_3_pes.jpg", "PicBank/user_3_pes.jpg"},
        {"a recording, other bytes", true, "pes.br.wav", "B", "user_3_pes_2", "SndBank/user_3_pes_2.br.wav"},
        {"a recording, the same bytes", true, "pes.br.wav", "A", "user_3_pes", "SndBank/user_3_pes.br.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        prazdneBanky();
        medium(QLatin1String(c.nazev), "A");
        // The first name the import tries, with the medium's own extension; the hook below puts
        // the other file exactly there.
        const QString drzeny =
            (c.zvuk ? QStringLiteral("SndBank/user_3_") : QStringLiteral("PicBank/user_3_")) + c.nazev;
        DovozMedii dovoz;
        {
            // Runs just before the linkat call that gives the finished copy its name, the last
            // moment at which the name can be taken. linkat fails on an existing name instead of
            // replacing it, so the import notices the other file. The block ends the hook before
            // the later checks.
            const testsupport::BeforeCall mezitim(testsupport::SystemCall::Linkat,
                                                  [&] { file(drzeny, c.bajty); });
            EXPECT_EQ(import(dovoz, c.zvuk, QLatin1String(c.nazev)), QLatin1String(c.vysledek));
            // Without this check the test would pass for the wrong reason if the import took its
            // name by another call and the file was never put there.
            ASSERT_TRUE(mezitim.ran());
        }
        EXPECT_EQ(testsupport::fileBytes(QDir(program.path()).filePath(QLatin1String(c.soubor))), "A");
        // With other bytes this removes user_3_pes_2 and leaves the file put there; with the same
        // bytes there is nothing of the import's own to remove. One file remains in both cases.
        dovoz.Zrus();
        EXPECT_EQ(testsupport::fileBytes(QDir(program.path()).filePath(drzeny)), c.bajty);
        EXPECT_EQ(banks().size(), 1) << "the file put meanwhile stays, and nothing else";
    }
}

// A link at the medium's name in the bank, to a file outside the bank that is missing or that holds the same
// or other bytes: put there before the import looks at the bank, after the look and before the copy (as the
// copy opens the medium), or right before the copy takes its name. Nothing is ever written where it points
// and it is never shared: the medium takes the next free name, and the link and what it points to stay as
// they were, also once an import not kept has removed what it made.
TEST_F(MediaImportTest, ALinkAtTheNameIsNeverWrittenThroughNorSharedAndStays) {
    // The moments are told apart by system calls: before the look the link is simply there, before
    // the copy it appears at the first open, and before the naming at linkat.
    enum class Kdy { PredPohledem, PredKopii, PredPojmenovanim };
    const struct {
        const char* co;
        Kdy kdy;
        bool zvuk;
        const char* venku; // the bytes of the file outside the bank that the link points to; none: missing
    } cases[] = {
        {"a picture, a link to a missing file, put before the copy", Kdy::PredKopii, false, nullptr},
        {"a picture, a link to the same bytes, put before the copy", Kdy::PredKopii, false, "A"},
        {"a picture, a link to other bytes, put before the copy", Kdy::PredKopii, false, "B"},
        {"a recording, a link to a missing file, put before the copy", Kdy::PredKopii, true, nullptr},
        {"a recording, a link to the same bytes, put before the copy", Kdy::PredKopii, true, "A"},
        {"a picture, a link to a missing file, put before the copy takes its name", Kdy::PredPojmenovanim,
         false, nullptr},
        {"a picture, a link to the same bytes, put before the copy takes its name", Kdy::PredPojmenovanim,
         false, "A"},
        {"a picture, a link to a missing file, there before the look", Kdy::PredPohledem, false, nullptr},
        {"a recording, a link to the same bytes, there before the look", Kdy::PredPohledem, true, "A"},
    };
    const QDir slozka(program.path());
    const QString venku = slozka.filePath(QStringLiteral("venku"));
    // What lies in the folder, links that point nowhere included, each with its bytes or where it points.
    const auto obsah = [](const QString& cesta) {
        QStringList polozky;
        const QDir dir(cesta);
        // QDir::System is needed for links whose target is missing, which Qt leaves out otherwise,
        // and the sort by name gives a fixed order, so the joined text can be compared as a whole.
        for (const QFileInfo& f :
             dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            polozky << f.fileName() + (f.isSymLink()
                                           ? QStringLiteral(" -> ") + f.symLinkTarget()
                                           : u' ' + QString::fromUtf8(testsupport::fileBytes(f.filePath())));
        return polozky.join(QStringLiteral(" | ")).toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        prazdneBanky();
        QDir(venku).removeRecursively();
        ASSERT_TRUE(slozka.mkpath(QStringLiteral("venku")));
        const QString nazev = c.zvuk ? QStringLiteral("pes.br.wav") : QStringLiteral("pes.jpg");
        const QString banka = slozka.filePath(c.zvuk ? QStringLiteral("SndBank") : QStringLiteral("PicBank"));
        const QString cil = QDir(venku).filePath(nazev);
        // Without contents the target stays missing, and the link points to a path that a careless
        // write would create.
        if (c.venku) {
            ASSERT_TRUE(testsupport::writeFileBytes(cil, c.venku));
        }
        medium(nazev, "A");
        // Makes the link in the bank under the first name the import tries, pointing to the file
        // outside. The ASSERT inside leaves only the lambda.
        const auto polozOdkaz = [&] {
            ASSERT_TRUE(QFile::link(cil, QDir(banka).filePath(QStringLiteral("user_3_") + nazev)));
        };
        if (c.kdy == Kdy::PredPohledem)
            polozOdkaz();
        // Taken once the target is ready and before the import, so any write through the link
        // would show as a difference, including the creation of a missing target.
        const std::string venkuPredtim = obsah(venku);
        DovozMedii dovoz;
        {
            // Optional, because a link that was there before the look needs no hook. The block
            // ends it before the folders are read, so the test's own calls don't set it off.
            std::optional<testsupport::BeforeCall> mezitim;
            if (c.kdy != Kdy::PredPohledem)
                mezitim.emplace(c.kdy == Kdy::PredKopii ? testsupport::SystemCall::Open
                                                        : testsupport::SystemCall::Linkat,
                                polozOdkaz);
            // The name moves on even where the link leads to the same bytes: only a real file of
            // the bank may be shared, since one outside can change or vanish without the bank.
            EXPECT_EQ(import(dovoz, c.zvuk, nazev).toStdString(),
                      c.zvuk ? "user_3_pes_2" : "user_3_pes_2.jpg");
            ASSERT_TRUE(!mezitim || mezitim->ran());
        }
        // In the sorted listing the link comes before the copy, as the dot in user_3_pes.jpg sorts
        // before the underscore in user_3_pes_2.jpg.
        const QString odkaz = QStringLiteral("user_3_") + nazev + QStringLiteral(" -> ") + cil;
        const QString kopie =
            c.zvuk ? QStringLiteral("user_3_pes_2.br.wav A") : QStringLiteral("user_3_pes_2.jpg A");
        EXPECT_EQ(obsah(banka), (odkaz + QStringLiteral(" | ") + kopie).toStdString());
        EXPECT_EQ(obsah(venku), venkuPredtim) << "nothing is written outside the bank";
        dovoz.Zrus();
        EXPECT_EQ(obsah(banka), odkaz.toStdString()) << "the link stays after the import's clean-up";
        EXPECT_EQ(obsah(venku), venkuPredtim);
    }
}

// What an import made goes when its words are not stored; what it shared stays, and so does what was made
// before the words that name it were stored.
TEST_F(MediaImportTest, AnImportNotKeptRemovesOnlyTheFilesItMade) {
    file(QStringLiteral("PicBank/user_3_pes.jpg"), "pes");
    medium(QStringLiteral("pes.jpg"), "pes");
    medium(QStringLiteral("kocka.jpg"), "kočka");
    medium(QStringLiteral("kun.br.wav"), "kůň");
    const QStringList predtim = banks();
    QStringList ulozeno;
    {
        DovozMedii dovoz;
        EXPECT_EQ(import(dovoz, false, QStringLiteral("pes.jpg")), QStringLiteral("user_3_pes.jpg"));
        EXPECT_EQ(import(dovoz, false, QStringLiteral("kocka.jpg")), QStringLiteral("user_3_kocka.jpg"));
        // The second import finds the copy that the first one made, with the same bytes, and uses
        // it again. It must still count as the import's own, so Zrus removes it.
        EXPECT_EQ(import(dovoz, false, QStringLiteral("kocka.jpg")), QStringLiteral("user_3_kocka.jpg"));
        EXPECT_EQ(import(dovoz, true, QStringLiteral("kun.br.wav")), QStringLiteral("user_3_kun"));
        // Deletes kocka and kun, which were made here, but not user_3_pes.jpg, which was in the
        // bank before. The object can be used again afterwards.
        dovoz.Zrus();
        EXPECT_EQ(banks(), predtim) << "not stored";

        EXPECT_EQ(import(dovoz, false, QStringLiteral("kocka.jpg")), QStringLiteral("user_3_kocka.jpg"));
        // Settles only what was made so far. The recording imported after it is again open and
        // goes when dovoz is destroyed at the end of the block, without a call of Zrus.
        dovoz.Ponech();
        // Taken before the last import, so this list holds the earlier picture and kocka.jpg, one
        // more than at the start.
        ulozeno = banks();
        EXPECT_EQ(import(dovoz, true, QStringLiteral("kun.br.wav")), QStringLiteral("user_3_kun"));
    }
    EXPECT_EQ(ulozeno.size(), predtim.size() + 1);
    EXPECT_EQ(banks(), ulozeno) << "the stored picture stays, the recording made after it goes";
}

// An installed program: the user's own data folder lies apart from the program folder of delivered media.
class UserMediaTest : public FileSystemTest {
protected:
    // The same steps as for the media import, with a second temporary folder set as the user's own
    // data folder, so each bank now exists in two places.
    void SetUp() override {
        fixture.logInProgramUser(3);
        platform::setProgramFolder(program.path());
        platform::setUserDataFolder(home.path());
        Uzivatel().SetVlastnost(25, 0, false);
    }
    // The user's folder is a program-wide setting and home is deleted with the fixture; it is
    // taken back so that later tests don't look into a folder that is gone.
    void TearDown() override { platform::setUserDataFolder(QString()); }

    QString own(const QString& name) const { return QDir(home.path()).filePath(name); }
    // The home folder starts empty, so the picture's folder is made first. As with the delivered
    // pictures, the width tells which one was loaded.
    void ownPicture(const QString& name, int width) {
        QDir(home.path()).mkpath(QFileInfo(own(name)).path());
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(own(name), "BMP"));
    }

    testsupport::FixtureDatabase fixture;
    QTemporaryDir home;
};

// pes.bmp is in both folders, 8 wide in the user's and 5 in the delivered one, and 8 wins.
// kocka.bmp is only delivered and is still found, and kun.bmp is in neither and gives the
// placeholder.
TEST_F(UserMediaTest, LookUpsFindTheUsersOwnFileFirstAndTheDeliveredOneNext) {
    picture(QStringLiteral("PicBank/pes.bmp"), 5, "BMP");
    picture(QStringLiteral("PicBank/kocka.bmp"), 3, "BMP");
    ownPicture(QStringLiteral("PicBank/pes.bmp"), 8);
    ownPicture(QStringLiteral("user_pic/eva.bmp"), 6);
    file(QStringLiteral("SndBank/dog.wav"), "delivered");
    QDir(home.path()).mkpath(QStringLiteral("SndBank"));
    // An empty file is enough, because recordings are looked up by name and the player only
    // records the path.
    QFile vlastni(own(QStringLiteral("SndBank/user_3_cat.br.wav")));
    ASSERT_TRUE(vlastni.open(QIODevice::WriteOnly));
    vlastni.close();

    const struct {
        int umisteni;
        const char* nazev;
        int width;
    } cases[] = {{1, "pes.bmp", 8}, {1, "kocka.bmp", 3}, {2, "eva.bmp", 6}, {1, "kun.bmp", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(fs.ZobrazObrazek(c.umisteni, QString::fromLatin1(c.nazev)).width(), c.width) << c.nazev;
    EXPECT_TRUE(fs.ObsahujeObrazek(QStringLiteral("pes.bmp")));
    EXPECT_TRUE(fs.ObsahujeZvuk(QStringLiteral("dog")));
    EXPECT_TRUE(fs.ObsahujeZvuk(QStringLiteral("user_3_cat")));
    EXPECT_FALSE(fs.ObsahujeZvuk(QStringLiteral("horse")));

    Slovo slovo;
    slovo.zvuk = QStringLiteral("user_3_cat");
    fs.Slovicko(slovo);
    fs.PrehrajZvukSlovicka();
    ASSERT_EQ(sound.played().size(), 1u);
    // The full path is compared here, since the name alone would not tell the user's folder from
    // the delivered one.
    EXPECT_EQ(sound.played()[0].path, own(QStringLiteral("SndBank/user_3_cat.br.wav")));
}

TEST_F(UserMediaTest, ImportsGoPrivatelyIntoTheUsersFolderAndChoosersListBothFolders) {
    const QString lekce = QDir(program.path()).filePath(QStringLiteral("import/lekce.LTX"));
    QDir(program.path()).mkpath(QStringLiteral("import/lekce.LTX files"));
    const QString zdroj = file(QStringLiteral("import/lekce.LTX files/pes.jpg"), "picture");
    QFile::setPermissions(zdroj, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
    // Listed before the import and compared after it: the delivered bank must stay unchanged when
    // the user has a folder of their own.
    const QStringList delivered = QDir(program.path() + QStringLiteral("/PicBank")).entryList(QDir::Files);

    DovozMedii dovoz;
    EXPECT_EQ(fs.ImportImageFile(lekce, QStringLiteral("pes.jpg"), dovoz), QStringLiteral("user_3_pes.jpg"));
    EXPECT_EQ(testsupport::fileBytes(own(QStringLiteral("PicBank/user_3_pes.jpg"))), QByteArray("picture"));
    EXPECT_EQ(testsupport::fileMode(own(QStringLiteral("PicBank/user_3_pes.jpg"))), 0600);
    // The test never made this folder in home; the import created it, open to its owner only. The
    // picture gets 0600 although its source can be read by everyone.
    EXPECT_EQ(testsupport::fileMode(own(QStringLiteral("PicBank"))), 0700);
    // Hidden files are listed too, so a temporary copy with a leading dot would be noticed.
    EXPECT_EQ(QDir(own(QStringLiteral("PicBank"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("user_3_pes.jpg")})
        << "no temporary file is left";
    EXPECT_EQ(QDir(program.path() + QStringLiteral("/PicBank")).entryList(QDir::Files), delivered);

    Vybery vybery;
    fs.NastavVybery(&vybery);
    fs.VyberObrazekSlovicka(QString());
    fs.VyberObrazekUser(QString());
    ASSERT_EQ(vybery.media.size(), 2u);
    const QString user = home.path() + u'/', installed = program.path() + u'/';
    // The order matters and matches the look-ups: the user's folder first, then the installed one.
    EXPECT_EQ(std::get<1>(vybery.media[0]),
              (QStringList{user + QStringLiteral("PicBank/"), installed + QStringLiteral("PicBank/")}));
    EXPECT_EQ(std::get<1>(vybery.media[1]),
              (QStringList{user + QStringLiteral("user_pic/"), installed + QStringLiteral("user_pic/")}));
    EXPECT_EQ(testsupport::fileMode(own(QStringLiteral("user_pic"))), 0700)
        << "made for the pictures the user adds through \"Otevřít složku\"";
}

// The suffixes .wav, .am and .br are tried in this order, each once and only at the end. In
// "dog.am.br" the .am is not at the end when its turn comes, so only .br goes and "dog.am" stays;
// "dog.wav.wav" loses one .wav. Letter case doesn't matter to the cut and the rest keeps its own.
TEST(ZakladZvuku, CutsWavThenAmThenBrOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"dog.am.wav", "dog"}, {"dog.br.wav", "dog"},   {"dog.wav", "dog"},         {"dog", "dog"},
        {"dog.br", "dog"},     {"dog.am.br", "dog.am"}, {"dog.wav.wav", "dog.wav"}, {"DOG.AM.WAV", "DOG"},
    };
    for (const auto& [nazev, zaklad] : cases)
        EXPECT_EQ(ZakladZvuku(QString::fromLatin1(nazev)), QString::fromLatin1(zaklad)) << nazev;
}

} // namespace
