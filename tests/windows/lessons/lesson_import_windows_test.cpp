// The lesson import's windows, reached through the real readers: the wait window over both imports;
// "Import z QZ3" with the exact matches taken when it opens, "Synonyma", "Přidat" with the file's media,
// "Hledat" through the add-word window, "Odstranit", the commands on an empty list; and the main road from
// the lesson chooser's "Import" to a printed listing of the imported lesson; a match that cannot be stored
// ends the matching with one message; new words whose media bear the names of another lesson's, or cannot
// be copied.
#include "core/c_filesystem.h"
#include "exchange/ctecky_souboru.h"
#include "exchange/frm_print.h"
#include "learning/c_skupina.h"
#include "lesson_page_fixture.h"
#include "platform/text_file_1250.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/hang_guard.h"
#include "support/keyboard_walk.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
#include "support/recording_sound.h"
#include "support/save_fault.h"
#include "support/unsteady_source.h"
#include "support/vybrane_soubory.h"
#include "ui/controls/link_buttons.h"
#include "ui/list/c_slepy_seznam.h"
#include "windows/lessons/frm_cekejte.h"
#include "windows/lessons/frm_import_qz3.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/testing/frm_nahled_zkouseni.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <span>
#include <stdexcept>

namespace {

using testsupport::fixture::kCat;
using testsupport::fixture::kPetr;
using windows::frmImportQZ3;

// A record of the earlier format: English, Czech, the picture and the recording line.
struct Zaznam {
    const char* anglicky;
    const char* cesky;
    const char* obrazek;
    const char* zvuk;
};

// Zebras of three files, whose pictures and recordings bear the same names: the savanna's and the steppe's
// hold the same bytes, the mountains' others, and its recording is the plain one of the savanna's British.
const Zaznam kSavana[] = {{"zebra", "zebra pruhovaná", "zebra.jpg", "zebra.br.wav"}};
const Zaznam kStep[] = {{"zebra", "zebra stepní", "zebra.jpg", "zebra.br.wav"}};
const Zaznam kHory[] = {{"zebra", "zebra horská", "zebra.jpg", "zebra.wav"}};

// The records of the test file.
const Zaznam kZvirata[] = {
    {"cat", "kočka, kocour", "cat.jpg", "cat.wav"}, // Petr's own meaning of cat: taken on opening
    {"dog", "Pes", "", ""},                          // "pes" in another case: a synonym
    {"horse", "hřebec", "", ""},                     // Petr's horse means "kůň"
    {"zebra", "zebra", "zebra.jpg", " zebra.wav |zi:br@"},
};

class ImportZQZ3 : public testsupport::LessonPage {
protected:
    void SetUp() override {
        LessonPage::SetUp();
        QDir(fixture.folder()).mkpath(QStringLiteral("PicBank"));
        QDir(fixture.folder()).mkpath(QStringLiteral("SndBank"));
        m_predtim = nastavCteckyLekci(&m_ctecky);
    }
    void TearDown() override {
        nastavCteckyLekci(m_predtim);
        LessonPage::TearDown();
    }

    // "<nazev>.QZL" with the records, in Windows-1250, and its media folder holding the records' pictures
    // and recordings, each file holding the prefix and its own name.
    QString soubor(const QString& nazev, std::span<const Zaznam> zaznamy, const QByteArray& predpona) {
        QStringList radky{nazev + QStringLiteral("/inf:Lekce o zvířatech"), QStringLiteral("QZ3")};
        QStringList media;
        for (const Zaznam& z : zaznamy) {
            radky << QString::fromUtf8(z.anglicky) << "-" << "animal" << QString::fromUtf8(z.cesky)
                  << QString::fromUtf8(z.obrazek) << QString::fromUtf8(z.zvuk) << "-";
            media << QString::fromUtf8(z.obrazek) << QString::fromUtf8(z.zvuk).section(u'|', 0, 0).trimmed();
        }
        const QDir dir(m_slozka.path());
        const QString cesta = dir.filePath(nazev + QStringLiteral(".QZL"));
        dir.mkpath(cesta + QStringLiteral(" files"));
        media.removeAll(QString());
        for (const QString& medium : media)
            EXPECT_TRUE(testsupport::writeFileBytes(cesta + QStringLiteral(" files/") + medium,
                                                    predpona + medium.toUtf8()));
        EXPECT_EQ(platform::writeText1250(cesta, radky.join(u'\n')), platform::TextFileError::None);
        return cesta;
    }
    // "Zvířata.QZL" with the test records.
    QString soubor() { return soubor(QStringLiteral("Zvířata"), kZvirata, {}); }

    // The English of the rows still to import, in order.
    static QStringList radky(const frmImportQZ3& okno) {
        QStringList r;
        const core::ListSource* seznam = okno.prehled().Seznam();
        for (int i = 0; seznam && i < seznam->Count(); ++i)
            r << seznam->Item(i)->SeznamPolozka(0);
        return r;
    }
    // The ids of the lesson's words, sorted.
    static QStringList slovaLekce(C_skupina& skupina) {
        skupina.NactiSlovicka();
        QStringList ids;
        for (int i = 0; i < skupina.Slovicka()->Count(); ++i)
            ids << skupina.Item(i)->ID();
        ids.sort();
        return ids;
    }
    static void klikni(frmImportQZ3& okno, const QString& tlacitko) {
        testsupport::klikNaTlacitko(okno.ribbon(), tlacitko);
    }
    // "Přidat" on the last row.
    static void pridejPosledni(frmImportQZ3& okno) {
        QTest::keyClick(&okno.prehled(), Qt::Key_End);
        klikni(okno, QStringLiteral("Přidat"));
    }
    // What the lesson's zebra shows and plays: its picture's name and the picture file's bytes, its
    // recording's base name and the bytes of the recording it plays.
    QString zebra(C_skupina& skupina) {
        skupina.NactiSlovicka();
        for (int i = 0; i < skupina.Slovicka()->Count(); ++i) {
            const C_slovicko& slovo = *skupina.Item(i);
            if (slovo.Anglicky() != QStringLiteral("zebra"))
                continue;
            testsupport::RecordingSound zvuky;
            platform::Services sluzby = platform::services();
            sluzby.sound = &zvuky;
            const platform::ScopedServices instalace(sluzby);
            FileSystem().Slovicko(slovo);
            FileSystem().PrehrajZvukSlovicka();
            const QString obrazek =
                QDir(fixture.folder()).filePath(QStringLiteral("PicBank/") + slovo.ObrazekStr());
            return QStringList{slovo.ObrazekStr(), QString::fromUtf8(testsupport::fileBytes(obrazek)),
                               slovo.ZvukStr(),
                               zvuky.played().empty()
                                   ? QString()
                                   : QString::fromUtf8(testsupport::fileBytes(zvuky.played().back().path))}
                .join(QStringLiteral(" | "));
        }
        return QString();
    }
    // PicBank's and SndBank's files with their bytes.
    QStringList banky() const {
        const QDir dir(fixture.folder());
        return testsupport::folderBytes(dir.filePath(QStringLiteral("PicBank"))) +
               testsupport::folderBytes(dir.filePath(QStringLiteral("SndBank")));
    }

    QTemporaryDir m_slozka;

private:
    exchange::CteckySouboru m_ctecky;
    CteckyLekci* m_predtim = nullptr;
};

TEST_F(ImportZQZ3, ExactMatchesGoOnOpeningSynonymsOnRequestAndANewWordTakesTheFilesMedia) {
    C_skupina skupina;
    QStringList poOtevreni, poSynonymech, poPridani, poOdstraneni;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        EXPECT_EQ(okno.windowTitle(), "Import z QZ3");
        poOtevreni = radky(okno);
        klikni(okno, QStringLiteral("Synonyma"));
        poSynonymech = radky(okno);
        QTest::keyClick(&okno.prehled(), Qt::Key_End);
        klikni(okno, QStringLiteral("Přidat"));
        poPridani = radky(okno);
        QTest::keyClick(&okno.prehled(), Qt::Key_Home);
        klikni(okno, QStringLiteral("Odstranit"));
        poOdstraneni = radky(okno);
        // On an empty list the row commands do nothing and open nothing.
        for (const char* tlacitko : {"Odstranit", "Přidat", "Hledat"})
            klikni(okno, QString::fromUtf8(tlacitko));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(skupina.Import(soubor()));

    EXPECT_EQ(poOtevreni, (QStringList{"dog", "horse", "zebra"}));
    EXPECT_EQ(poSynonymech, (QStringList{"horse", "zebra"}));
    EXPECT_EQ(poPridani, QStringList{"horse"});
    EXPECT_TRUE(poOdstraneni.isEmpty());
    EXPECT_EQ(skupina.Nazev(), "Zvířata");
    EXPECT_EQ(skupina.Popis(), "Lekce o zvířatech");

    const QStringList ids = slovaLekce(skupina);
    ASSERT_EQ(ids.size(), 3) << ids.join(u',').toStdString();
    EXPECT_TRUE(ids.contains(QString::number(kCat)));
    auto r = fixture.db().query(
        QStringLiteral("SELECT idw, obrazek, zvuk, vyslovnost FROM slovnik WHERE slovo = 'zebra' AND user = ?"),
        {kPetr});
    ASSERT_FALSE(r.eof());
    EXPECT_GE(r.field(0).toInt64(), 1000000);
    EXPECT_TRUE(ids.contains(r.field(0).toString()));
    EXPECT_EQ(r.field(1).toString(), "user_1_zebra.jpg");
    EXPECT_EQ(r.field(2).toString(), "user_1_zebra");
    EXPECT_EQ(r.field(3).toString(), "zi:br@");
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder()).filePath(QStringLiteral("PicBank/user_1_zebra.jpg"))));
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder()).filePath(QStringLiteral("SndBank/user_1_zebra.wav"))));
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE slovo = 'horse' AND "
                                                 "user = ?"),
                                  {kPetr})
                  .toInt(),
              0)
        << "a removed row adds no word";
}

// Each lesson's new zebra shows its own picture and plays its own recording, whatever is imported after it:
// the mountains' zebra, whose files would take the names the savanna's hold (its plain recording would be
// played before the savanna's British one), gets names of its own; the steppe's, of the savanna's very files,
// shares their names.
TEST_F(ImportZQZ3, ANewWordsMediaNeverReplaceAnotherLessonsAndTheSameFilesShareTheirNames) {
    Uzivatel().SetVlastnost(25, 0, false);
    const QString cesty[] = {soubor(QStringLiteral("Savana"), kSavana, "savana "),
                             soubor(QStringLiteral("Hory"), kHory, "hory "),
                             soubor(QStringLiteral("Step"), kStep, "savana ")};
    C_skupina lekce[3];
    for (int i = 0; i < 3; ++i) {
        QStringList zbyva;
        testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
            pridejPosledni(okno);
            zbyva = radky(okno);
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        ASSERT_TRUE(lekce[i].Import(cesty[i])) << i;
        EXPECT_TRUE(zbyva.isEmpty()) << i;
    }
    const QString savana = "user_1_zebra.jpg | savana zebra.jpg | user_1_zebra | savana zebra.br.wav";
    EXPECT_EQ(zebra(lekce[0]), savana);
    EXPECT_EQ(zebra(lekce[1]), "user_1_zebra_2.jpg | hory zebra.jpg | user_1_zebra_2 | hory zebra.wav");
    EXPECT_EQ(zebra(lekce[2]), savana);
    const QDir dir(fixture.folder());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("PicBank"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"user_1_zebra.jpg", "user_1_zebra_2.jpg"}));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("SndBank"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"user_1_zebra.br.wav", "user_1_zebra_2.wav"}));
}

// A new word whose picture or recording is in the media folder but cannot be copied stays in the list, and a
// message says why: nothing is stored, and the banks hold what they held, without the recording copied before
// a picture that failed. So it goes too for a medium that is no file, or that no two reads agree on, and the
// press ends at once. Once the bank takes the copy, or the medium is itself again, "Přidat" brings the word
// with its media.
TEST_F(ImportZQZ3, ANewWordWhoseMediumCannotBeCopiedStaysInTheListAndTheMessageSaysWhy) {
    struct Pripad {
        std::string lekce; // also the zebra's meaning, which no word of the vocabulary has
        bool obrazek;      // the picture cannot be copied, after the recording was; else the recording
        std::optional<testsupport::Unsteady> vada; // none: it is too large for the disk
        QString pricina;
    };
    std::vector<Pripad> cases = {
        {"Obrázek", true, std::nullopt, QStringLiteral("soubor by byl větší, než systém dovoluje")},
        {"Nahrávka", false, std::nullopt, QStringLiteral("soubor by byl větší, než systém dovoluje")},
    };
    for (const testsupport::UnsteadyCase& c : testsupport::kUnsteadySources)
        cases.push_back({QString::fromUtf8(c.name).replace(u'/', u'-').toStdString(), cases.size() % 2 == 0,
                         c.kind, QString::fromUtf8(c.cause)});
    const QString pocetZeber =
        QStringLiteral("SELECT COUNT(*) FROM slovnik WHERE slovo = 'zebra' AND user = ?");
    for (const Pripad& c : cases) {
        SCOPED_TRACE(c.lekce);
        const Zaznam zebra[] = {
            {"zebra", c.lekce.c_str(), "zebra.jpg", c.obrazek ? "zebra.wav" : "zebra.br.wav"}};
        // Each lesson's media hold bytes of their own, so they never share a name in the banks.
        const QString cesta =
            soubor(QString::fromStdString(c.lekce), zebra, QByteArray::fromStdString(c.lekce + ' '));
        const QString medium = cesta + QStringLiteral(" files/") + (c.obrazek ? "zebra.jpg" : "zebra.br.wav");
        if (!c.vada) {
            ASSERT_TRUE(testsupport::writeFileBytes(medium, QByteArray(200 * 1024, 'v')));
        }
        const QString zprava = QStringLiteral("%1 se nepodařilo zkopírovat (%2). Akce se neprovedla a nic se "
                                              "neuložilo.")
                                   .arg(c.obrazek ? QStringLiteral("Obrázek zebra.jpg")
                                                  : QStringLiteral("Nahrávku zebra.br.wav"),
                                        c.pricina);
        const QStringList predtim = banky();
        const int zeber = fixture.db().scalar(pocetZeber, {kPetr}).toInt();
        const size_t zprav = zpravy.shown().size();
        QStringList poChybe, radkyPoChybe, radkyPak;
        int zeberPoChybe = -1;
        C_skupina lekce;
        testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
            zpravy.answer(platform::MsgAnswer::Ok);
            {
                const testsupport::HangGuard hlidac(c.lekce.c_str());
                std::optional<testsupport::FileSizeLimit> plnyDisk;
                std::optional<testsupport::UnsteadySource> vadny;
                if (c.vada)
                    vadny.emplace(medium, *c.vada);
                else
                    plnyDisk.emplace(64 * 1024);
                pridejPosledni(okno);
            }
            poChybe = banky();
            radkyPoChybe = radky(okno);
            zeberPoChybe = fixture.db().scalar(pocetZeber, {kPetr}).toInt();
            pridejPosledni(okno);
            radkyPak = radky(okno);
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        ASSERT_TRUE(lekce.Import(cesta));
        ASSERT_EQ(zpravy.shown().size(), zprav + 1);
        EXPECT_EQ(zpravy.shown().back().text, zprava);
        EXPECT_EQ(zpravy.shown().back().icon, platform::MsgIcon::Warning);
        EXPECT_EQ(radkyPoChybe, QStringList{"zebra"});
        EXPECT_EQ(poChybe, predtim);
        EXPECT_EQ(zeberPoChybe, zeber);

        EXPECT_TRUE(radkyPak.isEmpty());
        ASSERT_EQ(slovaLekce(lekce).size(), 1);
        EXPECT_EQ(banky().size(), predtim.size() + 2);
    }
}

// The window opens on its list; Tab reaches the tool bar and goes round, and the bar's keys press its
// buttons as a click does.
TEST_F(ImportZQZ3, TabReachesTheToolBarWhoseKeysPressItsButtons) {
    C_skupina skupina;
    QStringList poSynonymech, poOdstraneni;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        const testsupport::ZavriNaKonci zavri(okno);
        ASSERT_TRUE(testsupport::aktivuj(okno));
        ASSERT_EQ(QApplication::focusWidget(), &okno.prehled()) << "the first key is the list's";
        testsupport::ocekavejTab({&okno.ribbon(), &okno.prehled(), &okno.ribbon()});
        EXPECT_EQ(testsupport::tlacitkaKlavesami(okno.ribbon()),
                  (QStringList{"synonyma", "del", "pridat", "add", "show"}));
        ASSERT_TRUE(testsupport::stiskniKlavesou(okno.ribbon(), QStringLiteral("Synonyma"), Qt::Key_Space));
        poSynonymech = radky(okno);
        EXPECT_EQ(QApplication::focusWidget(), &okno.prehled()) << "as after a click";
        for (const auto& [klavesa, modifikator] :
             {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
              std::pair{Qt::Key_Enter, Qt::KeyboardModifiers{Qt::KeypadModifier}}}) {
            testsupport::ocekavejTab({&okno.ribbon()});
            ASSERT_TRUE(testsupport::stiskniKlavesou(okno.ribbon(), QStringLiteral("Odstranit"), klavesa,
                                                     modifikator));
            poOdstraneni << radky(okno).join(u',');
        }
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(skupina.Import(soubor()));
    EXPECT_EQ(poSynonymech, (QStringList{"horse", "zebra"}));
    EXPECT_EQ(poOdstraneni, (QStringList{"zebra", ""}));
}

TEST_F(ImportZQZ3, HledatTakesTheRowOutOnlyWhenAWordWasAddedByHand) {
    C_skupina skupina;
    QString hledano;
    QStringList poZavreni, poPridani;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        QTest::keyClick(&okno.prehled(), Qt::Key_Down);
        testsupport::naOkne<windows::frmSkupinaPridat>([&](windows::frmSkupinaPridat& pridat) {
            hledano = pridat.ribbon().textovePole()->text();
            pridat.reject();
        });
        klikni(okno, QStringLiteral("Hledat"));
        poZavreni = radky(okno);
        testsupport::naOkne<windows::frmSkupinaPridat>([](windows::frmSkupinaPridat& pridat) {
            // Enter on the found word adds it to the lesson and closes the window.
            QTest::keyClick(&pridat.prehled(), Qt::Key_Return);
            if (pridat.isVisible())
                pridat.reject();
        });
        klikni(okno, QStringLiteral("Hledat"));
        poPridani = radky(okno);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(skupina.Import(soubor()));
    EXPECT_EQ(hledano, "horse") << "the row's English is searched";
    EXPECT_EQ(poZavreni, (QStringList{"dog", "horse", "zebra"})) << "closed without a word";
    EXPECT_EQ(poPridani, (QStringList{"dog", "zebra"}));
    EXPECT_TRUE(slovaLekce(skupina).contains(QString::number(testsupport::fixture::kHorse)));
}

// Whether the wait window is up, checked whenever events run.
class HlidacCekani {
public:
    HlidacCekani() {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] { m_videno = m_videno || zobrazeno(); });
        m_casovac.start(0);
    }
    static bool zobrazeno() {
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (qobject_cast<windows::frmCekejte*>(okno) && okno->isVisible())
                return true;
        return false;
    }
    bool videno() const { return m_videno; }

private:
    QTimer m_casovac;
    bool m_videno = false;
};

TEST_F(ImportZQZ3, BothImportsRunBehindTheWaitWindowWhichGoesAfterwards) {
    {
        SCOPED_TRACE("an exchange file");
        const QString cesta = QDir(m_slozka.path()).filePath(QStringLiteral("Zvířata.LTX"));
        ASSERT_EQ(platform::writeText1250(cesta, QStringLiteral("<name>Zvířata</name>\n<ldesc></ldesc>\n"
                                                                "<item><id>%1</id></item>\n")
                                                     .arg(kCat)),
                  platform::TextFileError::None);
        const HlidacCekani hlidacCekani;
        C_skupina skupina;
        ASSERT_TRUE(skupina.Import(cesta));
        EXPECT_TRUE(hlidacCekani.videno());
        EXPECT_FALSE(HlidacCekani::zobrazeno());
        EXPECT_EQ(slovaLekce(skupina), QStringList{QString::number(kCat)});
    }
    SCOPED_TRACE("a file of the earlier format");
    bool cekaniPriOtevreni = true;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        cekaniPriOtevreni = HlidacCekani::zobrazeno();
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    const HlidacCekani hlidacCekani;
    C_skupina skupina;
    ASSERT_TRUE(skupina.Import(soubor()));
    EXPECT_TRUE(hlidacCekani.videno()) << "over the exact matching";
    EXPECT_FALSE(cekaniPriOtevreni) << "gone once the window is up";
}

// Every box is answered Ok; a second one means that the matching went on after a failed save, where it
// would go on for ever, so the test stops there.
class JednaZprava final : public platform::MessageBoxes {
public:
    platform::MsgAnswer show(const platform::Message& zprava) override {
        texty << zprava.text;
        if (texty.size() > 1)
            throw std::runtime_error("a second box: the matching went on after the failed save");
        return platform::MsgAnswer::Ok;
    }
    QStringList texty;
};

class ImportZQZ3Porucha : public ImportZQZ3,
                          public ::testing::WithParamInterface<testsupport::PoruchaPripad> {};

TEST_P(ImportZQZ3Porucha, AMatchThatCannotBeStoredEndsTheMatchingWithOneMessageAndKeepsTheRows) {
    // Two rows that match the same word: on opening exactly, or by "Synonyma".
    const struct {
        const char* cesta;
        const char* anglicky;
        const char* cesky;
    } cesty[] = {{"on opening", "cat", "kočka, kocour"}, {"Synonyma", "dog", "Pes"}};
    for (const auto& c : cesty) {
        SCOPED_TRACE(c.cesta);
        C_skupina skupina;
        skupina.setNazev(QStringLiteral("Zvířata"));
        ASSERT_TRUE(skupina.Uloz());
        for (int i = 0; i < 2; ++i)
            skupina.AddWordQZ3(QString::fromUtf8(c.anglicky), QString::fromUtf8(c.cesky), QString(),
                               QString(), QString(), QString());
        JednaZprava zprava;
        platform::Services sluzby = platform::services();
        sluzby.messages = &zprava;
        const platform::ScopedServices instalace(sluzby);
        frmImportQZ3 okno(QDir(m_slozka.path()).filePath(QStringLiteral("Zvířata.QZL")));
        std::optional<testsupport::VyvolanaPorucha> porucha;
        const bool synonyma = QString::fromUtf8(c.cesta) == QStringLiteral("Synonyma");
        if (!synonyma)
            porucha.emplace(GetParam().porucha, fixture.path());
        okno.Skupina(skupina);
        if (synonyma) {
            ASSERT_EQ(radky(okno).size(), 2) << "no exact match";
            porucha.emplace(GetParam().porucha, fixture.path());
            okno.ribbonClick(QStringLiteral("synonyma"));
        }
        porucha.reset();
        ASSERT_EQ(zprava.texty.size(), 1);
        EXPECT_TRUE(testsupport::jeZpravaPoruchy(zprava.texty[0], GetParam()))
            << zprava.texty[0].toStdString();
        EXPECT_EQ(radky(okno), QStringList(2, QString::fromUtf8(c.anglicky)));
        EXPECT_TRUE(slovaLekce(skupina).isEmpty());
    }
}

// A new word that cannot be stored takes back the media it copied: the banks hold what they held, the
// savanna's zebra's files included, and its row stays; once the fault is gone "Přidat" brings the word with
// its media.
TEST_P(ImportZQZ3Porucha, ANewWordThatCannotBeStoredLeavesTheBanksAsTheyWere) {
    Uzivatel().SetVlastnost(25, 0, false);
    C_skupina savana, hory;
    testsupport::naOkne<frmImportQZ3>([](frmImportQZ3& okno) {
        pridejPosledni(okno);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(savana.Import(soubor(QStringLiteral("Savana"), kSavana, "savana ")));
    const QStringList predtim = banky();
    QStringList poChybe, radkyPoChybe, radkyPak;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        {
            testsupport::VyvolanaPorucha porucha(GetParam().porucha, fixture.path());
            testsupport::UvolneniPoZprave uvolneni(porucha);
            zpravy.answer(platform::MsgAnswer::Ok);
            pridejPosledni(okno);
        }
        poChybe = banky();
        radkyPoChybe = radky(okno);
        pridejPosledni(okno);
        radkyPak = radky(okno);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(hory.Import(soubor(QStringLiteral("Hory"), kHory, "hory ")));
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_TRUE(testsupport::jeZpravaPoruchy(zpravy.shown()[0].text, GetParam()))
        << zpravy.shown()[0].text.toStdString();
    EXPECT_EQ(poChybe, predtim);
    EXPECT_EQ(radkyPoChybe, QStringList{"zebra"});
    EXPECT_TRUE(radkyPak.isEmpty());
    EXPECT_EQ(zebra(savana), "user_1_zebra.jpg | savana zebra.jpg | user_1_zebra | savana zebra.br.wav");
    EXPECT_EQ(zebra(hory), "user_1_zebra_2.jpg | hory zebra.jpg | user_1_zebra_2 | hory zebra.wav");
}

// A disk filled to the page limit still has room for a lesson's membership row, so only the other faults
// refuse it.
std::vector<testsupport::PoruchaPripad> odmitnutiClenstvi() {
    std::vector<testsupport::PoruchaPripad> pripady;
    for (const testsupport::PoruchaPripad& p : testsupport::poruchy())
        if (p.porucha != testsupport::Porucha::PlnyDisk)
            pripady.push_back(p);
    return pripady;
}

INSTANTIATE_TEST_SUITE_P(RefusedSaves, ImportZQZ3Porucha, ::testing::ValuesIn(odmitnutiClenstvi()),
                         testsupport::nazevPripadu);

TEST_F(ImportZQZ3, FromTheLessonChooserToAPrintedListingOfTheImportedLesson) {
    testsupport::PdfPrinters tiskarny{{"PDF"}, "PDF", m_slozka.path()};
    platform::ScopedPrinters instalace{tiskarny};
    testsupport::VybraneSoubory vyber(soubor());
    windows::frmVyberSkupiny& stranka = otevri();
    napis(stranka, QStringLiteral("Moje"));

    QStringList poOtevreni;
    testsupport::naOkne<frmImportQZ3>([&](frmImportQZ3& okno) {
        poOtevreni = radky(okno);
        klikni(okno, QStringLiteral("Synonyma"));
        QTest::keyClick(&okno.prehled(), Qt::Key_End);
        klikni(okno, QStringLiteral("Přidat"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(testsupport::stiskni(stranka.MyRibbon1(), QStringLiteral("Import")));
    EXPECT_EQ(poOtevreni, (QStringList{"dog", "horse", "zebra"}));
    EXPECT_EQ(aktualni(stranka), "Zvířata");
    EXPECT_EQ(stranka.MyRibbon1().textovePole()->text(), "") << "the filter that hid it is cleared";

    klik(stranka.cmdPokracovat());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* nahled = qobject_cast<windows::frmNahledZkouseni*>(Main_hlavni::AktualniFormular());
    ASSERT_NE(nahled, nullptr);
    EXPECT_EQ(zkouseni.Count(), 3) << "cat, dog and the new zebra";

    testsupport::naOkne<exchange::frmPrint>([](exchange::frmPrint& okno) {
        EXPECT_EQ(okno.Combo1().currentText(), "PDF");
        okno.optTiskBig().setChecked(true);
        testsupport::klik(okno.cmdTisk());
    });
    ASSERT_TRUE(testsupport::stiskni(nahled->ribbon(), QStringLiteral("Tisk")));
    const QString text = testsupport::pdfText(tiskarny.file(QStringLiteral("PDF")));
    for (const char* slovo : {"cat", "dog", "zebra", "Vytisknuto v programu Tarvenix"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(slovo))) << slovo << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("horse")));
}

} // namespace
