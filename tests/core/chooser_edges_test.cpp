// The choosers at their edges: file names with characters a reader may take for other data (quotes, <, &,
// ;, a tab, Czech letters) listed, searched and answered exactly; the preview drawn again for each row the
// user moves to, from the user-picture folder for the user picture and from the word pictures otherwise; and
// the lesson-file chooser's folder list moving its file list, at a drive's root too.
#include "core/c_filesystem.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_file_system_vyber_soubor.h"
#include "core/windows/seznamy_slozek.h"
#include "support/typed_text.h"
#include "ui/list/prehled.h"
#include "windows_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

using namespace testsupport;
using testsupport::fixture::kPetr;

class ChooserEdges : public WindowsFixture {
protected:
    // A picture of one colour, of that name, in the folder of the program folder.
    void obrazek(const QString& slozka, const QString& nazev, Qt::GlobalColor barva) {
        QDir().mkpath(fixture.folder() + u'/' + slozka);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(barva);
        ASSERT_TRUE(img.save(fixture.folder() + u'/' + slozka + u'/' + nazev, "BMP"));
    }
};

// The colour in the middle of the chooser's preview; none without a picture.
QColor barvaNahledu(FrmFileSystemVyber& okno) {
    const QPixmap obraz = okno.imgVybrana().pixmap();
    if (obraz.isNull())
        return {};
    return obraz.toImage().pixelColor(obraz.width() / 4, obraz.height() / 2);
}

const QString kNazvy[] = {
    QStringLiteral("O'Brien \"pes\".bmp"),
    QStringLiteral("<b>a&amp;b;c<i>.bmp"),
    QStringLiteral("tab\there.bmp"),
    QStringLiteral("Žluťoučký kůň.bmp"),
};

TEST_F(ChooserEdges, NamesWithQuotesMarkupSemicolonsTabsAndCzechLettersAreListedSearchedAndAnsweredExactly) {
    for (const QString& nazev : kNazvy)
        obrazek(QStringLiteral("PicBank"), nazev, Qt::red);
    for (const QString& nazev : kNazvy) {
        SCOPED_TRACE(nazev.toStdString());
        bool otevreno = false;
        naOkne<FrmFileSystemVyber>([&](FrmFileSystemVyber& okno) {
            otevreno = true;
            EXPECT_EQ(okno.soubory().Count(), 4);
            EXPECT_EQ(okno.aktualniSoubor(), nazev) << "the caller's picture is preselected";
            okno.txtHledat().clear();
            klik(okno.cmdOk());
        });
        EXPECT_EQ(FileSystem().VyberObrazekSlovicka(nazev), nazev);
        EXPECT_TRUE(otevreno);
    }
    // Typed, the Czech capital finds its small letter, and "<" and "'" are plain text.
    const struct {
        QString hledat;
        QString nalezeno;
    } hledani[] = {{QStringLiteral("ŽLUŤ"), kNazvy[3]},
                   {QStringLiteral("<b>a&"), kNazvy[1]},
                   {QStringLiteral("o'b"), kNazvy[0]}};
    for (const auto& h : hledani) {
        SCOPED_TRACE(h.hledat.toStdString());
        naOkne<FrmFileSystemVyber>([&h](FrmFileSystemVyber& okno) {
            napisText(&okno.txtHledat(), h.hledat);
            EXPECT_EQ(okno.aktualniSoubor(), h.nalezeno);
            klik(okno.cmdOk());
        });
        EXPECT_EQ(FileSystem().VyberObrazekSlovicka(QString()), h.nalezeno);
    }
}

// The preview follows the row the user's keys move to, and comes from the folder of the chooser's kind.
TEST_F(ChooserEdges, ThePreviewIsDrawnAgainForEachRowFromTheFolderOfTheChoosersKind) {
    obrazek(QStringLiteral("PicBank"), QStringLiteral("a.bmp"), Qt::red);
    obrazek(QStringLiteral("PicBank"), QStringLiteral("b.bmp"), Qt::blue);
    obrazek(QStringLiteral("user_pic"), QStringLiteral("a.bmp"), Qt::green);
    obrazek(QStringLiteral("user_pic"), QStringLiteral("b.bmp"), Qt::yellow);
    const struct {
        const char* nazev;
        bool uzivatel;
        Qt::GlobalColor prvni, druhy;
    } pripady[] = {{"word picture", false, Qt::red, Qt::blue}, {"user picture", true, Qt::green, Qt::yellow}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        bool otevreno = false;
        naOkne<FrmFileSystemVyber>([&](FrmFileSystemVyber& okno) {
            otevreno = true;
            ASSERT_EQ(okno.aktualniSoubor(), QStringLiteral("a.bmp"));
            EXPECT_EQ(barvaNahledu(okno), QColor(p.prvni));
            QTest::keyClick(&okno.Prehled1(), Qt::Key_Down);
            ASSERT_EQ(okno.aktualniSoubor(), QStringLiteral("b.bmp"));
            EXPECT_EQ(barvaNahledu(okno), QColor(p.druhy));
            QTest::keyClick(&okno.Prehled1(), Qt::Key_Up);
            EXPECT_EQ(barvaNahledu(okno), QColor(p.prvni));
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        if (p.uzivatel)
            FileSystem().VyberObrazekUser(QStringLiteral("a.bmp"));
        else
            FileSystem().VyberObrazekSlovicka(QStringLiteral("a.bmp"));
        EXPECT_TRUE(otevreno);
    }
}

// Enter on a folder whose name holds quotes, markup, a semicolon and Czech letters opens it and lists its
// lesson files; the answer and setting 45 keep every character.
TEST_F(ChooserEdges, TheFolderListMovesTheFileListAndTheAnswerKeepsEveryCharacter) {
    const QString slozka = fixture.folder() + QStringLiteral("/Lekce \"moje\" & <tvoje>; čeština");
    QDir().mkpath(slozka + QStringLiteral("/Vnořená"));
    QFile(slozka + QStringLiteral("/Vnořená/ž'lekce.ltx")).open(QIODevice::WriteOnly);
    Uzivatel().SetVlastnost(45, 2, slozka, true);
    naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
        EXPECT_EQ(okno.Dir1().Path(), slozka);
        EXPECT_EQ(okno.File1().count(), 0);
        const auto radky = okno.Dir1().findItems(QStringLiteral("Vnořená"), Qt::MatchEndsWith);
        ASSERT_EQ(radky.size(), 1);
        okno.Dir1().setCurrentItem(radky[0]);
        QTest::keyClick(&okno.Dir1(), Qt::Key_Return);
        EXPECT_EQ(okno.Dir1().Path(), slozka + QStringLiteral("/Vnořená"));
        ASSERT_EQ(okno.File1().count(), 1);
        EXPECT_EQ(okno.File1().Path(), slozka + QStringLiteral("/Vnořená"));
        okno.File1().setCurrentRow(0);
        QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(FileSystem().VyberSouobor(), slozka + QStringLiteral("/Vnořená/ž'lekce.ltx"));
    EXPECT_EQ(radek(kPetr, 45), slozka + QStringLiteral("/Vnořená"));
}

} // namespace
