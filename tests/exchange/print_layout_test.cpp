// Printed pages at their edges: a row whose bottom meets the printable height exactly still fits and the
// next starts a page, each page's footer carries its own number at the bottom corners, and in the print
// dialog each control drives its own choice: the layout buttons the listing, the list the printer; Enter
// prints and Esc cancels from each of them.
#include "exchange/frm_print.h"
#include "printing_fixture.h"
#include "support/enter_keys.h"
#include "support/held_key.h"
#include "support/pdf_pages.h"
#include "ui/controls/button_w.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
using namespace testsupport::fixture;

// 600 × 840 points, 12000 × 16800 twips: the printable height between the margins, 14800 twips, holds
// exactly 37 one-line rows of 400 twips.
constexpr double kSirka = 12000, kVyska = 16800;

// "Nastavení tisku" for a job of the first eight words, shown once `TiskSlov` has filled it.
struct DialogOsmiSlov {
    DialogOsmiSlov() {
        slova.SetLimit(8);
        slova.NactiVse();
        job.Seznam(slova);
        if (dialog.TiskSlov(job))
            dialog.show();
    }
    C_slovicko_kolekce slova;
    exchange::cTiskSlovicek job;
    exchange::frmPrint dialog;
};

class PrintLayout : public testsupport::PrintingFixture {
protected:
    PrintLayout() : PrintingFixture(QPageSize(QSizeF(kSirka / 20, kVyska / 20), QPageSize::Point)) {}
    void SetUp() override {
        PrintingFixture::SetUp();
        testsupport::fillLessonCases(fixture.db());
    }
};

TEST_F(PrintLayout, ARowEndingExactlyAtThePrintableHeightStillFitsTheNextStartsAPage) {
    const struct {
        int slov;
        bool velky;
        int stran;
    } pripady[] = {{37, false, 1}, {38, false, 2}, {74, false, 2},
                   {75, false, 3}, {7, true, 1},   {8, true, 2}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.slov) + (p.velky ? " large" : " one-line"));
        const QString pdf = print(p.slov, p.velky);
        ASSERT_EQ(testsupport::pdfPageCount(pdf), p.stran);
        // Each page's footer carries that page's own number, below every row.
        for (int strana = 1; strana <= p.stran; ++strana) {
            QStringList zapati;
            for (const testsupport::PdfWord& w : testsupport::pdfWords(pdf, strana))
                if (w.twips.top() > kVyska - 1000 - 20)
                    zapati << w.text;
            zapati.sort();
            QStringList ocekavane{"Vytisknuto", "v", "programu", "Tarvenix", QString::number(strana)};
            ocekavane.sort();
            EXPECT_EQ(zapati, ocekavane) << strana;
        }
    }
}

TEST_F(PrintLayout, TheFooterStandsAtTheBottomCornersOfThePrintableWidth) {
    const QList<testsupport::PdfWord> slova = testsupport::pdfWords(print(0, false));
    const auto najdi = [&](const char* text) {
        for (const testsupport::PdfWord& w : slova)
            if (w.text == QString::fromUtf8(text))
                return w.twips;
        ADD_FAILURE() << "no " << text;
        return QRectF();
    };
    // "Vytisknuto v programu Tarvenix" from the left margin (0), the page number ending by the right margin;
    // both begin 1000 twips above the page's bottom edge.
    const QRectF vytisknuto = najdi("Vytisknuto");
    EXPECT_NEAR(vytisknuto.left(), 0, 60);
    const QRectF cislo = najdi("1");
    EXPECT_GT(cislo.left(), kSirka - 1000 - 400);
    EXPECT_LT(cislo.right(), kSirka - 1000 + 200);
    for (const QRectF& r : {vytisknuto, cislo}) {
        EXPECT_GT(r.top(), kVyska - 1000 - 20);
        EXPECT_LT(r.bottom(), kVyska - 1000 + 400);
    }
}

// The layout buttons choose the listing and nothing else; the list chooses the printer and nothing else.
TEST_F(PrintLayout, EachControlOfTheDialogDrivesItsOwnChoice) {
    const struct {
        int tiskarna;
        bool velky;
        const char* soubor;
        int stran; // 8 words: two pages of large rows, one of one-line rows
    } pripady[] = {{1, false, "B", 1}, {1, true, "B", 2}, {0, true, "A", 2}, {2, false, "C", 1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.soubor) + (p.velky ? " large" : " one-line"));
        for (const char* n : {"A", "B", "C"})
            QFile::remove(printers.file(QString::fromLatin1(n)));
        DialogOsmiSlov otevreny;
        exchange::frmPrint& dialog = otevreny.dialog;
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.optTiskSmall().isChecked()) << "each opening starts with the one-line listing";
        dialog.Combo1().setCurrentIndex(p.tiskarna);
        QRadioButton& volba = p.velky ? dialog.optTiskBig() : dialog.optTiskSmall();
        QTest::mouseClick(&volba, Qt::LeftButton, Qt::NoModifier, QPoint(6, volba.height() / 2));
        ASSERT_TRUE(volba.isChecked());
        QTest::mouseClick(&dialog.cmdTisk(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        const QString pdf = printers.file(QString::fromLatin1(p.soubor));
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(testsupport::pdfPageCount(pdf), p.stran);
        for (const char* n : {"A", "B", "C"}) {
            if (QString::fromLatin1(n) != QString::fromLatin1(p.soubor)) {
                EXPECT_FALSE(QFile::exists(printers.file(QString::fromLatin1(n)))) << n;
            }
        }
        EXPECT_EQ(exchange::AktualniTiskarna(), QString::fromLatin1(p.soubor));
    }
}

// Enter held down on any control of the dialog prints once, as the dialog's "Tisknout", and closes it; Esc
// closes it from any of them without printing. The keys go where the focus is, as Qt delivers them.
TEST_F(PrintLayout, EnterPrintsOnceAndEscCancelsFromEveryControlOfTheDialog) {
    const struct {
        const char* nazev;
        std::function<QWidget&(exchange::frmPrint&)> prvek;
    } zastavky[] = {
        {"printer list", [](exchange::frmPrint& d) -> QWidget& { return d.Combo1(); }},
        {"large listing", [](exchange::frmPrint& d) -> QWidget& { return d.optTiskBig(); }},
        {"one-line listing", [](exchange::frmPrint& d) -> QWidget& { return d.optTiskSmall(); }},
        {"Tisknout", [](exchange::frmPrint& d) -> QWidget& { return d.cmdTisk(); }},
    };
    std::vector<testsupport::Klavesa> klavesy(testsupport::kEnterKeys.begin(), testsupport::kEnterKeys.end());
    klavesy.push_back({"Esc", Qt::Key_Escape, Qt::NoModifier});
    const QString pdf = printers.file(QStringLiteral("B"));
    for (const auto& zastavka : zastavky) {
        for (const testsupport::Klavesa& k : klavesy) {
            SCOPED_TRACE(std::string(k.nazev) + " on " + zastavka.nazev);
            const bool tiskne = k.klavesa != Qt::Key_Escape;
            QFile::remove(pdf);
            DialogOsmiSlov otevreny;
            exchange::frmPrint& dialog = otevreny.dialog;
            ASSERT_TRUE(dialog.isVisible());
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QWidget& prvek = zastavka.prvek(dialog);
            prvek.setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), &prvek);
            QSignalSpy tisky(&dialog.cmdTisk(), &controls::ButtonW::Click);
            testsupport::DrzenaKlavesa{k.klavesa, k.modifikatory}.drz();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), tiskne ? QDialog::Accepted : QDialog::Rejected);
            EXPECT_EQ(tisky.count(), tiskne ? 1 : 0);
            EXPECT_EQ(QFile::exists(pdf), tiskne);
            if (tiskne) {
                EXPECT_EQ(testsupport::pdfPageCount(pdf), 1) << "eight one-line rows";
            }
            dialog.close();
        }
    }
}

// With no printer of the current printer's name the first is offered.
TEST_F(PrintLayout, WithoutThePrinterOfTheCurrentNameTheFirstIsOffered) {
    testsupport::PdfPrinters jine{{"X", "Y"}, "Z", folder.path()};
    platform::ScopedPrinters pouzij{jine};
    C_slovicko_kolekce slova;
    exchange::cTiskSlovicek job;
    job.Seznam(slova);
    exchange::frmPrint dialog;
    ASSERT_TRUE(dialog.TiskSlov(job));
    EXPECT_EQ(dialog.Combo1().currentIndex(), 0);
    EXPECT_EQ(dialog.Combo1().currentText(), QStringLiteral("X"));
}

} // namespace
