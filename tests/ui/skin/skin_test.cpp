// The skin: every name of its format loads from the default skin at the generator's size, each picture is
// decoded when first asked for, masks are clean, missing files give the placeholder, and pictures outlive a
// rebuilt skin.
#include "core/main_hlavni.h"
#include "platform/drawing/drawing_surface.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "skin_sizes.h"
#include "support/scripted_messages.h"
#include "support/throwing_end.h"
#include "ui/skin/c_skiny.h"
#include "ui/skin/skin_names.h"
#include "ui/skin/skin_picture_loader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// One file of the format beside the picture handed out for it. The name keeps the spelling of the
// skin tables, with a backslash after a folder as in toolico\toolm5.bmp, so tests compare it in
// that form and turn the backslash into a slash before they touch the disk.
struct Soubor {
    QString jmeno;
    QImage obrazek;
};

// Every file of the format with the picture its getter hands out.
std::vector<Soubor> vsechnyObrazky(const C_Skiny& skiny) {
    std::vector<Soubor> result;
    for (const auto& o : skin::kSamostatneObrazky)
        result.push_back({QString::fromLatin1(o.soubor), skiny.obrazek(o.obrazek)});
    // A slot without a file name is skipped, so the result counts files and not slots; the total
    // checked in the size test depends on this.
    for (skin::Tabulka t : skin::kTabulky)
        for (int i = 0; i < skin::pocetSlotu(t); ++i)
            if (const QString s = skin::souborSlotu(t, i); !s.isEmpty())
                result.push_back({s, skiny.zTabulky(t, i)});
    return result;
}

// Searches by the exact table spelling and asks every getter again on each call. A name the format
// lacks gives a null picture, which the mask test then notices as a wrong size.
QImage obrazekSouboru(const C_Skiny& skiny, const QString& jmeno) {
    for (const Soubor& s : vsechnyObrazky(skiny))
        if (s.jmeno == jmeno)
            return s.obrazek;
    return {};
}

// The size of the largest window, which the page background is decoded to.
QSize nejvetsiOkno() {
    // Starting at 1 × 1 means that with no window at all the expected background is a single
    // pixel. Width and height grow separately: windows of 300 × 100 and 200 × 400 give 300 × 400,
    // a size neither of them has.
    QSize velikost(1, 1);
    for (const QWidget* okno : QApplication::topLevelWidgets())
        velikost = velikost.expandedTo(okno->size());
    return velikost;
}

// QImage's own comparison calls pictures of different pixel formats unequal, so both sides are
// brought to RGB32 first. This leaves transparency out of the comparison, and two null pictures
// count as equal.
bool stejne(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A program folder of its own per test: the built skin hard-linked in, so a test may remove or rename files
// (a test that writes a file unlinks it first, leaving the built skin as it is). Links cannot cross file
// systems (a temporary folder on tmpfs): there the skin is copied.
class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path zdroj = fs::path(TARVENIX_BUILT_PROGRAM_DIR) / "Skiny";
        const fs::path cil = fs::path(m_slozka.path().toStdString()) / "Skiny";
        std::error_code chyba;
        // The overload with an error code reports a refused link instead of throwing, which leaves
        // room for the plain copy below.
        fs::copy(zdroj, cil, fs::copy_options::recursive | fs::copy_options::create_hard_links, chyba);
        if (chyba) {
            // A failed run may already have made folders or some of the links. They have to go
            // first, because a copy without an overwrite option fails on files that exist.
            fs::remove_all(cil);
            fs::copy(zdroj, cil, fs::copy_options::recursive);
        }
        // Tests name a skin and never its path, so the folder must be set before any C_Skiny is
        // built; otherwise changes made under cesta() would not reach the skin under test.
        platform::setProgramFolder(m_slozka.path());
    }
    QString cesta(const QString& relativni) const {
        return m_slozka.filePath(QStringLiteral("Skiny/") + relativni);
    }
    // The placeholder lies beside the skin folders, not inside one, so it is there even for a skin
    // name that does not exist. It is decoded afresh on each call and therefore needs err.gif to
    // be still in place.
    QImage zastupce() const { return skin::nactiObrazek(cesta(QStringLiteral("err.gif"))); }

    QTemporaryDir m_slozka;
    testsupport::ScriptedMessages m_zpravy;
    testsupport::ThrowingEnd m_konec;
    // Holds pointers to the two members above. Members are destroyed in reverse order, so
    // declaring this one last takes the services away before the objects they point to.
    platform::ScopedServices m_sluzby{{nullptr, nullptr, &m_zpravy, &m_konec}};
};

TEST_F(SkinTest, EveryFileLoadsAtTheSizeOfTheGeneratorsTable) {
    const C_Skiny skiny(QStringLiteral("zakladni"));
    const auto obrazky = vsechnyObrazky(skiny);
    ASSERT_EQ(obrazky.size(), 284u);
    const QImage err = zastupce();
    for (const Soubor& s : obrazky) {
        const QSize velikost = skinart::velikostSouboru(s.jmeno);
        // The background is the one picture whose size depends on the windows: the table's size is
        // cut to the largest window in each direction. All others must match the table exactly.
        EXPECT_EQ(s.obrazek.size(),
                  s.jmeno == QLatin1String("pozadi.bmp") ? velikost.boundedTo(nejvetsiOkno()) : velikost)
            << s.jmeno.toStdString();
        // A right size alone would not rule out a placeholder that happens to have the same size.
        EXPECT_FALSE(stejne(s.obrazek, err)) << s.jmeno.toStdString();
    }
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(SkinTest, FilesAreInTheFormatsTheirNamesGive) {
    const QHash<QString, QByteArray> formaty = {
        {QStringLiteral("bmp"), "bmp"}, {QStringLiteral("gif"), "gif"}, {QStringLiteral("jpg"), "jpeg"}};
    for (const QString& soubor : skin::vsechnySouborySkinu()) {
        // The replacement works on a copy, as the listed name is constant; the disk needs slashes
        // where the format writes backslashes.
        const QString c = cesta(QStringLiteral("zakladni/") + QString(soubor).replace(u'\\', u'/'));
        // The format is recognised from the file's content, so a BMP stored under a .jpg name
        // would fail here. A suffix missing from the map gives an empty expected value.
        EXPECT_EQ(QImageReader::imageFormat(c), formaty.value(QFileInfo(c).suffix().toLower()))
            << soubor.toStdString();
    }
    EXPECT_EQ(QImageReader::imageFormat(cesta(QStringLiteral("err.gif"))), QByteArray("gif"));
}

TEST_F(SkinTest, MasksAreBinaryAndPicturesBlackUnderTheirWhite) {
    const C_Skiny skiny(QStringLiteral("zakladni"));
    int dvojic = 0;
    for (const Soubor& s : vsechnyObrazky(skiny)) {
        const QString jmenoMasky = skin::souborMasky(s.jmeno);
        // An empty name means that the file has no mask; such files do not enter the count at the
        // end.
        if (jmenoMasky.isEmpty())
            continue;
        ++dvojic;
        const QImage maska = obrazekSouboru(skiny, jmenoMasky);
        // This must stop the test on a mismatch, since the loops below use the mask's coordinates
        // to read the picture, and a pixel outside a QImage has no valid value.
        ASSERT_EQ(maska.size(), s.obrazek.size()) << s.jmeno.toStdString();
        int bilych = 0;
        for (int y = 0; y < maska.height(); ++y)
            for (int x = 0; x < maska.width(); ++x) {
                // The top byte of a QRgb is alpha. Cutting it off leaves the colour alone, so
                // opaque white 0xFFFFFFFF becomes 0xFFFFFF.
                const QRgb m = maska.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << jmenoMasky.toStdString() << " " << x << "," << y;
                if (m == 0xFFFFFF) {
                    ++bilych;
                    ASSERT_EQ(s.obrazek.pixel(x, y) & 0xFFFFFF, 0u)
                        << s.jmeno.toStdString() << " " << x << "," << y;
                }
            }
        // With no white pixel in the mask, the check of the picture's black would never have run
        // for this pair.
        EXPECT_GT(bilych, 0) << jmenoMasky.toStdString();
    }
    // The total of 82 guards the skip above: if souborMasky stopped recognising a group of names,
    // those pairs would drop out unnoticed without it.
    EXPECT_EQ(dvojic, 70 + 6 + 3 + 1 + 2); // tools, small levels, marks, repetition, two speakers
}

TEST_F(SkinTest, GettersReadTheFilesTheFormatNames) {
    const C_Skiny skiny(QStringLiteral("zakladni"));
    const struct {
        QImage obrazek;
        const char* soubor;
    } cases[] = {
        {skiny.Uroven(1), "level/st.gif"},
        {skiny.Uroven(6), "level/at.gif"},
        {skiny.UrovenSmall(3), "level/3.bmp"},
        {skiny.UrovenSmallMask(3), "level/3m.bmp"},
        {skiny.PrehledObr(0), "select/NLH.jpg"},
        {skiny.PrehledObr(4), "select/NSS.jpg"},
        {skiny.PrehledObr(13), "select/ASS.jpg"},
        {skiny.PrehledObr(26), "select/DPD.jpg"},
        {skiny.IcoSlovicko(0), "woldico/ico0.jpg"},
        {skiny.RibbonButtonObr(12), "toolico/tool12.bmp"},
        {skiny.RibbonButtonObrM(12), "toolico/toolm12.bmp"},
        {skiny.IcoSound(), "ico/sound.jpg"},
        {skiny.RibbonButtonD(), "toolbar/ribd.bmp"},
        {skiny.GameBE(), "games/g.bmp"},
        {skiny.IcoMemory(), "ico/accept.bmp"},
        {skiny.OtazkovacIcoCup(), "ico/cup.sport.gif"},
        {skiny.ScrollSliderCenterA(), "scroll/ppsa.bmp"},
    };
    // The expected picture is decoded directly from the named file, past the skin, so a getter
    // tied to another picture's slot fails. The numbering differs between getters: Uroven counts
    // from 1, PrehledObr from 0.
    for (const auto& c : cases)
        EXPECT_TRUE(stejne(c.obrazek, skin::nactiObrazek(cesta(QStringLiteral("zakladni/") +
                                                               QString::fromLatin1(c.soubor)))))
            << c.soubor;
    // This getter does not return the file as decoded but its black-and-white form, so the
    // expected side goes through binaryMask as well.
    EXPECT_TRUE(stejne(skiny.IcoSoundM(), platform::drawing::binaryMask(skin::nactiObrazek(
                                              cesta(QStringLiteral("zakladni/soundm.jpg"))))));
    // Mask names follow different patterns: the b of soundb turns into m, tool12 takes an m before
    // its number, and level 1 takes it after.
    EXPECT_EQ(skin::souborMasky(QStringLiteral("soundb.jpg")), QStringLiteral("soundm.jpg"));
    EXPECT_EQ(skin::souborMasky(QStringLiteral("toolico\\tool12.bmp")),
              QStringLiteral("toolico\\toolm12.bmp"));
    EXPECT_EQ(skin::souborMasky(QStringLiteral("level\\1.bmp")), QStringLiteral("level\\1m.bmp"));
}

// A slot that has no file gives a null picture, unlike a missing file, which gives the
// placeholder. Uroven is tried on both sides of its range: 1 and 6 have files in the test above,
// while 0, -1 and 7 give null.
TEST_F(SkinTest, EmptySlotsAndLevelsBelowOneGiveNoPicture) {
    const C_Skiny skiny(QStringLiteral("zakladni"));
    const QImage prazdne[] = {
        skiny.Uroven(0),
        skiny.Uroven(-1),
        skiny.UrovenSmall(0),
        skiny.UrovenSmallMask(0),
        skiny.Uroven(7),
        skiny.RibbonButtonObr(70),
        skiny.RibbonButtonObrM(70),
        skiny.PrehledObr(27),
        skiny.PrehledObr(30),
        skiny.IcoSlovicko(10),
        skiny.IcoSlovicko(11),
        skiny.RibbonButtonObr(-1),
    };
    for (const QImage& obrazek : prazdne)
        EXPECT_TRUE(obrazek.isNull());
}

TEST_F(SkinTest, LoadingWritesOneTraceLine) {
    // The switch is shared by the whole process, so it is on only while the skin is built; left
    // on, it would let later tests write to the log too.
    Main_hlavni::ZapisovatLog = true;
    const C_Skiny skiny(QStringLiteral("zakladni"));
    Main_hlavni::ZapisovatLog = false;
    QFile log(Main_hlavni::CestaLogu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = log.readAll().split('\n');
    // Splitting a text that ends in a line feed gives an empty last piece, so one written line
    // makes two pieces. An older entry in the log would break this count.
    ASSERT_EQ(radky.size(), 2); // one line and its line end
    // Only the end of the line is compared, which leaves whatever stands before it free, and
    // trimming removes a carriage return if there is one.
    EXPECT_TRUE(radky[0].trimmed().endsWith(": skiny : init :")) << radky[0].toStdString();
}

TEST_F(SkinTest, FixedValues) {
    C_Skiny skiny(QStringLiteral("zakladni"));
    EXPECT_EQ(skiny.Okraj(), 500);
    EXPECT_EQ(skiny.ButtonVelikost(), 18);
    EXPECT_EQ(skiny.ButtonBarvaA(), QStringLiteral("33023"));
    EXPECT_EQ(skiny.ButtonBarvaN(), QStringLiteral("0"));
    skiny.setOkraj(300);
    EXPECT_EQ(skiny.Okraj(), 300);
}

TEST_F(SkinTest, FileNamesMatchWhateverTheirLetterCase) {
    // The renames come before the skin is built, because a skin learns which files exist from a
    // listing made while loading. A file, a folder and the skin's own name each get a different
    // letter case.
    QFile::rename(cesta(QStringLiteral("zakladni/ico/cog.bmp")),
                  cesta(QStringLiteral("zakladni/ico/COG.Bmp")));
    QFile::rename(cesta(QStringLiteral("zakladni/toolbar")), cesta(QStringLiteral("zakladni/Toolbar")));
    const C_Skiny skiny(QStringLiteral("ZAKLADNI"));
    EXPECT_FALSE(stejne(skiny.IcoCog(), zastupce()));
    EXPECT_FALSE(stejne(skiny.RibbonPozadi(), zastupce()));
    skin::NacitacObrazkuSkinu nacitac(QStringLiteral("zakladni"));
    // Starts as false so that the check after the call proves the loader set it, and that the
    // picture came from the file and not from the placeholder.
    bool zeSouboru = false;
    EXPECT_EQ(nacitac.nacti(QStringLiteral("BUTN.JPG"), &zeSouboru).size(), QSize(105, 41));
    EXPECT_TRUE(zeSouboru);
}

TEST_F(SkinTest, AMissingFileGivesThePlaceholderForItsGetterOnly) {
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("zakladni/toolico/toolm5.bmp"))));
    const C_Skiny skiny(QStringLiteral("zakladni"));
    const QImage err = zastupce();
    // The comparison runs both ways: the removed mask must equal the placeholder, and every other
    // file must differ from it, including toolico\tool5.bmp, whose mask is the one missing.
    for (const Soubor& s : vsechnyObrazky(skiny))
        EXPECT_EQ(stejne(s.obrazek, err), s.jmeno == QLatin1String("toolico\\toolm5.bmp"))
            << s.jmeno.toStdString();
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(SkinTest, PicturesAreDecodedWhenFirstAskedForAndThenKept) {
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("zakladni/ico/cog.bmp"))));
    QStringList dekodovane;
    // The decoder handed to the skin records each path by its last two parts before doing the real
    // work. A file in a subfolder shows as toolico/tool7.bmp, one directly in the skin as
    // zakladni/pozadismall.bmp.
    const C_Skiny skiny(QStringLiteral("zakladni"), [&dekodovane](const QString& c) {
        dekodovane << QDir(QFileInfo(c).path()).dirName() + u'/' + QFileInfo(c).fileName();
        return skin::nactiObrazek(c);
    });
    // Building the skin lists its files but decodes none of them.
    EXPECT_TRUE(dekodovane.isEmpty());

    const QImage pozadi = skiny.PozadiSmall();
    EXPECT_EQ(pozadi.size(), skinart::velikostSouboru(QStringLiteral("pozadismall.bmp")));
    EXPECT_TRUE(stejne(skiny.PozadiSmall(), pozadi));
    // Two calls to the getter, one entry: the second was answered from the kept picture.
    EXPECT_EQ(dekodovane, QStringList{QStringLiteral("zakladni/pozadismall.bmp")});

    // A picture over a JPEG mask needs the mask; the mask is then kept for its own getter.
    dekodovane.clear();
    skiny.IcoSoundB();
    skiny.IcoSoundM();
    skiny.RibbonButtonObr(7);
    skiny.RibbonButtonObr(7);
    // Five calls would give five entries without keeping. IcoSoundM adds none because IcoSoundB
    // already fetched the mask, the second tool7 call adds none either, and toolm7.bmp is absent
    // because a BMP picture does not need its mask.
    EXPECT_EQ(dekodovane,
              (QStringList{QStringLiteral("zakladni/soundb.jpg"), QStringLiteral("zakladni/soundm.jpg"),
                           QStringLiteral("toolico/tool7.bmp")}));

    // A file the folder lacks is the placeholder without any decoding.
    dekodovane.clear();
    // The file was removed before the skin was built, so the listing already shows that it is
    // absent.
    EXPECT_TRUE(stejne(skiny.IcoCog(), zastupce()));
    EXPECT_TRUE(skiny.RibbonButtonObr(70).isNull());
    EXPECT_TRUE(dekodovane.isEmpty());
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(SkinTest, ThePageBackgroundIsReadOnlyAsFarAsTheWindowsReach) {
    QStringList dekodovane;
    const auto pocitajici = [&dekodovane](const QString& c) {
        dekodovane << QFileInfo(c).fileName();
        return skin::nactiObrazek(c);
    };
    // The skin is installed as the program's current one because ObnovPozadiPro takes no skin
    // argument and works with the current one.
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni"), pocitajici));
    // Decoded directly and not through pocitajici, so this reference picture does not appear among
    // the counted files.
    const QImage cele = skin::nactiObrazek(cesta(QStringLiteral("zakladni/pozadi.bmp")));
    const auto rohCeleho = [&cele](const QImage& obrazek) {
        return cele.copy(QRect(QPoint(), obrazek.size()));
    };

    // A widget without a parent is a top-level window even when it is never shown, so its size
    // counts.
    QWidget okno;
    okno.resize(cele.size() / 2);
    // Guards the rest of the test: a larger window left by another test in the same process would
    // change the size of the corner.
    ASSERT_EQ(nejvetsiOkno(), okno.size());
    const QImage roh = Skiny()->Pozadi();
    EXPECT_EQ(roh.size(), okno.size());
    EXPECT_EQ(roh, rohCeleho(roh));

    // A window that grows gets a larger corner, never more than the picture holds; a page that took the
    // smaller one takes it again once it has grown, and a piece may be cut beyond any window.
    okno.resize(cele.width() / 2 + 100, cele.height() + 500);
    QImage naStrance = roh;
    // The picture already covers 10 × 10, so it is left alone; it is never replaced by a smaller
    // one.
    ObnovPozadiPro(naStrance, QSize(10, 10));
    EXPECT_EQ(naStrance.size(), roh.size());
    ObnovPozadiPro(naStrance, okno.size());
    // The width follows the window, half the picture plus 100, while the height asked for is 500
    // more than the picture has and stops at its edge.
    EXPECT_EQ(naStrance.size(), QSize(cele.width() / 2 + 100, cele.height()));
    EXPECT_EQ(naStrance, rohCeleho(naStrance));
    EXPECT_EQ(Skiny()->Pozadi().size(), naStrance.size());
    // The picture taken earlier keeps its size when the skin moves on to a larger corner.
    EXPECT_EQ(roh.size(), cele.size() / 2);
    // Fifteen units make one pixel. For a picture 1000 pixels wide the piece starts at 15 × 997 =
    // 14955 and ends 30 units later at 14985, which is pixel 999, so the corner must grow to 999
    // columns.
    const double kusVpravo = 15.0 * (cele.width() - 3); // two pixels wide, ending a pixel short of the edge
    const QImage vetsi = Skiny()->PozadiPod({30.0, 30.0, kusVpravo, 0.0, 30.0, 30.0});
    EXPECT_EQ(vetsi, cele.copy(0, 0, cele.width() - 1, cele.height()));
    EXPECT_TRUE(dekodovane.isEmpty()); // the rows are read straight from the file

    // Any other file is decoded whole, once.
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("zakladni/pozadi.bmp"))));
    // The content is now PNG under the old .bmp name, so the rows cannot be read directly and the
    // counting decoder has to be used.
    ASSERT_TRUE(cele.save(cesta(QStringLiteral("zakladni/pozadi.bmp")), "PNG"));
    // A new skin is needed, as the current one still holds the corner it read from the old file.
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni"), pocitajici));
    EXPECT_TRUE(stejne(Skiny()->Pozadi(), cele));
    EXPECT_TRUE(stejne(Skiny()->Pozadi(), cele));
    EXPECT_EQ(dekodovane, QStringList{QStringLiteral("pozadi.bmp")});
    // The decoder refers to the local list dekodovane, so the skin that holds it must be gone
    // before this test returns.
    NastavSkiny(nullptr);
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(SkinTest, AMissingPlaceholderEndsTheProgramWhenFirstNeeded) {
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("err.gif"))));
    // One answer for each of the two endings below. ThrowingEnd turns the end of the program into
    // an exception, which lets the test carry on after the first.
    m_zpravy.answer(platform::MsgAnswer::Ok);
    m_zpravy.answer(platform::MsgAnswer::Ok);
    // An unreadable file is found only when drawn: the skin loads, its first drawing ends the program.
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("zakladni/ico/eye.bmp"))));
    QFile poskozeny(cesta(QStringLiteral("zakladni/ico/eye.bmp")));
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
    poskozeny.write("not a picture");
    poskozeny.close();
    const C_Skiny skiny(QStringLiteral("zakladni"));
    EXPECT_FALSE(skiny.IcoCog().isNull());
    EXPECT_TRUE(m_zpravy.shown().empty());
    // The damaged file passed the listing because it exists. Decoding it fails, the placeholder is
    // needed, and err.gif is gone, so the program ends only here.
    EXPECT_THROW(skiny.IcoEye(), testsupport::ProgramEnded);
    // A missing file is known from the listing: the skin does not load.
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("zakladni/games/xwl.bmp"))));
    EXPECT_THROW(C_Skiny(QStringLiteral("zakladni")), testsupport::ProgramEnded);
    ASSERT_EQ(m_zpravy.shown().size(), 2u);
    for (const auto& zprava : m_zpravy.shown())
        EXPECT_EQ(zprava.text, QStringLiteral("Kritická chyba při načítání"));
}

TEST_F(SkinTest, UnknownOrUnsafeSkinNamesGivePlaceholdersAndNoMessage) {
    // Some of these would lead to the real skin if joined to the folder as a path, such as
    // ../Skiny/zakladni. Getting placeholders for them shows that the name is not followed as a
    // path.
    const QString nazvy[] = {QStringLiteral("neexistuje"),        QString(),
                             QStringLiteral("../Skiny/zakladni"), QStringLiteral("zakladni/."),
                             QStringLiteral("zakladni\\"),        QStringLiteral("..")};
    const QImage err = zastupce();
    for (const QString& nazev : nazvy) {
        const C_Skiny skiny(nazev);
        for (const Soubor& s : vsechnyObrazky(skiny))
            ASSERT_TRUE(stejne(s.obrazek, err)) << nazev.toStdString() << " " << s.jmeno.toStdString();
    }
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(SkinTest, AMissingPlaceholderEndsTheProgramWithAMessage) {
    QFile::remove(cesta(QStringLiteral("err.gif")));
    m_zpravy.answer(platform::MsgAnswer::Ok);
    // An unknown skin lacks every file, so the placeholder is already needed in the constructor
    // and no getter has to be called.
    EXPECT_THROW(C_Skiny(QStringLiteral("neexistuje")), testsupport::ProgramEnded);
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Kritická chyba při načítání"));
    EXPECT_EQ(m_zpravy.shown()[0].icon, platform::MsgIcon::Error);
}

TEST_F(SkinTest, PicturesTakenBeforeARebuildStayDrawable) {
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    const QImage pozadi = Skiny()->PozadiSmall();
    const QImage ramecek = Skiny()->PrehledObr(13);
    // A deep copy, so that the later comparison does not depend on memory shared with the skin
    // that is about to be replaced.
    const QImage ocekavane = pozadi.copy();
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("neexistuje")));
    EXPECT_TRUE(stejne(Skiny()->PozadiSmall(), zastupce()));
    platform::drawing::RasterSurface surface(QSize(64, 64));
    surface.paintPicture(pozadi, 0, 0);
    surface.paintPicture(ramecek, 0, 0);
    // The frame is painted second and covers the corner. The background is checked at 40, 40,
    // which the frame must leave free, and the frame itself at 4, 4.
    EXPECT_EQ(surface.image().pixel(40, 40), ocekavane.pixel(40, 40));
    EXPECT_EQ(surface.image().pixel(4, 4), ramecek.pixel(4, 4));
    NastavSkiny(nullptr);
    EXPECT_EQ(Skiny(), nullptr);
}

TEST_F(SkinTest, JpegMasksAreMadeBlackAndWhiteOnLoading) {
    // A noisy speaker pair: grey in the mask and a tint under its white.
    QImage maska(20, 20, QImage::Format_RGB32);
    QImage obrazek(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The left ten columns are nearly white in the mask and nearly black in the picture;
            // the right ten are nearly black in the mask and plainly coloured in the picture.
            maska.setPixel(x, y, x < 10 ? qRgb(250, 247, 252) : qRgb(6, 3, 9));
            obrazek.setPixel(x, y, x < 10 ? qRgb(5, 4, 7) : qRgb(40, 60, 80));
        }
    // The skin files are links to the built ones: unlink before writing new content.
    for (const char* soubor : {"zakladni/soundm.jpg", "zakladni/soundb.jpg"})
        ASSERT_TRUE(QFile::remove(cesta(QString::fromLatin1(soubor))));
    // BMP content under the .jpg name keeps the chosen values exact, where JPEG compression would
    // shift them. The loader has to go by the content.
    ASSERT_TRUE(maska.save(cesta(QStringLiteral("zakladni/soundm.jpg")), "BMP"));
    ASSERT_TRUE(obrazek.save(cesta(QStringLiteral("zakladni/soundb.jpg")), "BMP"));
    const C_Skiny skiny(QStringLiteral("zakladni"));
    // Column 3 lies in the white half: the mask's 250, 247, 252 becomes full white and the
    // picture's 5, 4, 7 becomes black. Column 15 lies in the black half, where the picture keeps
    // 40, 60, 80 unchanged.
    EXPECT_EQ(skiny.IcoSoundM().pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(skiny.IcoSoundM().pixel(15, 3), qRgb(0, 0, 0));
    EXPECT_EQ(skiny.IcoSoundB().pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(skiny.IcoSoundB().pixel(15, 3), qRgb(40, 60, 80));
}

} // namespace
