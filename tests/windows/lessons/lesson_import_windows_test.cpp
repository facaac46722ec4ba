// The lesson import's windows, reached through the real readers: the wait window over both imports;
// "Import z QZ3" with the exact matches taken when it opens, "Synonyma", "Přidat" with the file's media,
// "Hledat" through the add-word window, "Odstranit", the commands on an empty list; and the main road from
// the lesson chooser's "Import" to a printed listing of the imported lesson.
#include "exchange/ctecky_souboru.h"
#include "exchange/frm_print.h"
#include "learning/c_skupina.h"
#include "lesson_page_fixture.h"
#include "platform/text_file_1250.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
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
