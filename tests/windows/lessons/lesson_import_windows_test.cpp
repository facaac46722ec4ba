// The lesson import's windows, reached through the real readers: the wait window over both imports;
// "Import z QZ3" with the exact matches taken when it opens, "Synonyma", "Přidat" with the file's media,
// "Hledat" through the add-word window, "Odstranit", the commands on an empty list; and the main road from
// the lesson chooser's "Import" to a printed listing of the imported lesson; a match that cannot be stored
// ends the matching with one message.
#include "exchange/ctecky_souboru.h"
#include "exchange/frm_print.h"
#include "learning/c_skupina.h"
#include "lesson_page_fixture.h"
#include "platform/text_file_1250.h"
#include "support/keyboard_walk.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
#include "support/save_fault.h"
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

    // "Zvířata.QZL" with the records, in Windows-1250, and its media folder holding zebra.jpg and
    // zebra.wav.
    QString soubor() {
        QStringList radky{QStringLiteral("Zvířata/inf:Lekce o zvířatech"), QStringLiteral("QZ3")};
        for (const Zaznam& z : kZvirata)
            radky << QString::fromUtf8(z.anglicky) << "-" << "animal" << QString::fromUtf8(z.cesky)
                  << QString::fromUtf8(z.obrazek) << QString::fromUtf8(z.zvuk) << "-";
        const QDir dir(m_slozka.path());
        dir.mkpath(QStringLiteral("Zvířata.QZL files"));
        for (const char* medium : {"zebra.jpg", "zebra.wav"}) {
            QFile f(dir.filePath(QStringLiteral("Zvířata.QZL files/") + QLatin1String(medium)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(medium);
        }
        const QString cesta = dir.filePath(QStringLiteral("Zvířata.QZL"));
        EXPECT_EQ(platform::writeText1250(cesta, radky.join(u'\n')), platform::TextFileError::None);
        return cesta;
    }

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
