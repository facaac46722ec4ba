// The tool bar: its item limit, the layout of an empty bar, its strip repeated across, the faces and clicks
// of its buttons, the tips, the text box and its events, a handler that rebuilds the bar, a selected face's
// frame clear of its caption, the keyboard on its buttons, and captions that widen or are shortened.
#include "control_events.h"
#include "platform/numerics.h"
#include "support/enter_keys.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/ttt2.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using controls::MyRibbon;
namespace mys = testsupport::mys;

constexpr double kStred = 500; // a y over the buttons

// The test framework makes a new fixture for each test, so no buttons, marks or recorded clicks
// carry over. The tests drive the bar with synthetic events and read back its faces, its hovered
// position and its picture.
class RibbonTest : public ::testing::Test {
protected:
    // The skin is loaded before the bar is sized and shown, since its pictures come from there.
    // The size is in pixels, while the mouse helpers and levy() use twips, 15 to the pixel.
    void SetUp() override {
        mys::nactiSkin();
        bar.resize(1000, 92);
        bar.NactiNastaveni();
        bar.show();
    }
    // A group with the card, print and a search box, then a second group with one button.
    void postav() {
        // Emptying the bar first lets a test call this again, even from inside a Click handler,
        // without doubling the items.
        bar.clear();
        // Group edges and the text box take positions too: 0 group start, 1 card, 2 print, 3 text
        // box, 4 group end, 5 group start, 6 krizovka, 7 group end. The tests use these positions
        // directly, so a new item here shifts them.
        bar.Add({}, QStringLiteral("Slovíčko"), MyRibbon::ZacatekSkupiny);
        // The last argument picks the help text shown in the tip; 9 is the one about the word
        // card.
        bar.Add(QStringLiteral("card"), QStringLiteral("Karta"), MyRibbon::Tlacitko, 9);
        bar.Add(QStringLiteral("print"), QStringLiteral("Tisk & export"), MyRibbon::Tlacitko, 10);
        bar.Add(QStringLiteral("hledej"), QString(), MyRibbon::TextovePole);
        bar.Add({}, {}, MyRibbon::KonecSkupiny);
        bar.Add({}, QStringLiteral("Hint"), MyRibbon::ZacatekSkupiny);
        // Number 33 has no help text, which the tip test relies on for its empty tip.
        bar.Add(QStringLiteral("krizovka"), QStringLiteral("Křížovka"), MyRibbon::Tlacitko, 33);
        bar.Add({}, {}, MyRibbon::KonecSkupiny);
        bar.Refresh();
    }
    // A point 400 twips from the left edge is close to the middle of a button 825 twips wide, and
    // still inside a button widened by its caption.
    double stredTlacitka(int index) const { return bar.levy(index) + 400; }

    MyRibbon bar;
    // Declared after the bar because it connects to it on construction. It also connects before
    // any handler a test adds, so a click is recorded before that handler runs.
    QSignalSpy kliky{&bar, &MyRibbon::Click};
};

TEST_F(RibbonTest, AFiftySecondAddIsIgnored) {
    // The bar holds 51 items, positions 0 to 50, so the add with i = 51 must leave the count as it
    // was.
    for (int i = 0; i < 52; ++i)
        bar.Add(QString::number(i), QStringLiteral("x"), MyRibbon::Tlacitko);
    EXPECT_EQ(bar.pocet(), 51);
}

TEST_F(RibbonTest, AnEmptyBarShowsItsLeftEdgeAndTakesNoWidth) {
    bar.clear();
    bar.Refresh();
    EXPECT_EQ(bar.SirkaPrvku(), 0);
    // Both pictures are compared as RGB32, so that pixel() gives colours without differences in
    // alpha or storage format.
    const QImage levy = Skiny()->RibbonLeft().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bar.surface().image().pixel(0, 10), levy.pixel(0, 10));
    EXPECT_FALSE(bar.textovePole()->isVisible());
}

TEST_F(RibbonTest, TheStripRepeatsAcrossABarWiderThanItsPicture) {
    const QImage pas = Skiny()->RibbonPozadi().convertToFormat(QImage::Format_RGB32);
    // A strip as wide as the bar would pass without being repeated at all.
    ASSERT_LT(pas.width(), 1000);
    bar.clear();
    bar.Refresh();
    const QImage& image = bar.surface().image();
    // The columns are the last of the first copy, the first of the second, one inside the third
    // and the last of the bar. With a strip 300 pixels wide, x = 605 must show its column 5. Row
    // 91 is the bottom one.
    for (int x : {pas.width() - 1, pas.width(), 2 * pas.width() + 5, 999})
        for (int y : {0, 40, 91})
            EXPECT_EQ(image.pixel(x, y), pas.pixel(x % pas.width(), y)) << x << "," << y;
}

TEST_F(RibbonTest, PressAndReleaseOnTheSameButtonClicks) {
    postav();
    const double x = stredTlacitka(1);
    mys::pohyb(bar, x, kStred);
    EXPECT_EQ(bar.aktivni(), 1);
    // The face letters are 'N' for normal, 'A' for hovered and 'D' for pressed; a selected button
    // shows 'D' as well.
    EXPECT_EQ(bar.tvar(1), 'A');
    mys::stisk(bar, x, kStred);
    EXPECT_EQ(bar.tvar(1), 'D');
    mys::uvolneni(bar, x, kStred);
    ASSERT_EQ(kliky.count(), 1);
    EXPECT_EQ(kliky.takeFirst().at(0).toString(), QStringLiteral("card"));
    EXPECT_EQ(bar.tvar(1), 'N');
    // A click also ends the hover: the button counts as hovered again only after another mouse
    // move, which is why later tests move the pointer before each new click.
    EXPECT_EQ(bar.aktivni(), -1);
}

TEST_F(RibbonTest, ReleasingOnAnotherButtonDoesNotClickAndComingBackDoes) {
    postav();
    mys::pohyb(bar, stredTlacitka(1), kStred);
    mys::stisk(bar, stredTlacitka(1), kStred);
    // The left button is passed as held, which makes this a drag off the pressed button; its
    // pressed face goes, although nothing has been released yet.
    mys::pohyb(bar, stredTlacitka(2), kStred, Qt::LeftButton);
    EXPECT_EQ(bar.tvar(1), 'N');
    mys::uvolneni(bar, stredTlacitka(2), kStred);
    EXPECT_EQ(kliky.count(), 0);

    mys::pohyb(bar, stredTlacitka(1), kStred);
    mys::stisk(bar, stredTlacitka(1), kStred);
    mys::pohyb(bar, stredTlacitka(2), kStred, Qt::LeftButton);
    mys::pohyb(bar, stredTlacitka(1), kStred, Qt::LeftButton);
    // The bar remembers which button was pressed, so dragging back onto it restores the pressed
    // face and the release counts as a click.
    EXPECT_EQ(bar.tvar(1), 'D');
    mys::uvolneni(bar, stredTlacitka(1), kStred);
    EXPECT_EQ(kliky.count(), 1);
}

TEST_F(RibbonTest, ASelectedButtonShowsTheHoverFaceUnderThePointer) {
    postav();
    bar.SetSelected(QStringLiteral("print"), true);
    EXPECT_EQ(bar.tvar(2), 'D');
    mys::pohyb(bar, stredTlacitka(2), kStred);
    // Hovering takes precedence over the mark, and the mark's face returns once the pointer
    // leaves.
    EXPECT_EQ(bar.tvar(2), 'A');
    mys::odchod(bar);
    EXPECT_EQ(bar.tvar(2), 'D');
}

TEST_F(RibbonTest, AToggledMarkShowsAtOnceAndStaysWhenThePointerLeaves) {
    postav();
    // The host toggles the print button's mark on each click, as the pages do with their mode buttons.
    bool vybrano = false;
    QObject::connect(&bar, &MyRibbon::Click, [&](const QString& idstr) {
        if (idstr == QStringLiteral("print"))
            bar.SetSelected(idstr, vybrano = !vybrano);
    });
    // The handler flips the mark on each click, giving on, off, on. The mark is therefore on when
    // the keyboard part below starts, and its first Space must turn it off.
    for (const char ocekavany : {'D', 'N', 'D'}) {
        mys::pohyb(bar, stredTlacitka(2), kStred);
        mys::klik(bar, stredTlacitka(2), kStred);
        EXPECT_EQ(bar.tvar(2), ocekavany) << "after the click";
        mys::odchod(bar);
        EXPECT_EQ(bar.tvar(2), ocekavany) << "after the pointer left";
    }
    // By the keys, once the mouse has pressed the button before, and with the pointer resting on it.
    ASSERT_TRUE(mys::fokus(bar));
    // The focus starts on the first button, card, so one step right reaches print.
    QTest::keyClick(&bar, Qt::Key_Right);
    ASSERT_EQ(bar.idstr(bar.kurzor()), QStringLiteral("print"));
    for (const char ocekavany : {'N', 'D'}) {
        QTest::keyClick(&bar, Qt::Key_Space);
        EXPECT_EQ(bar.tvar(2), ocekavany) << "after the key";
    }
    mys::pohyb(bar, stredTlacitka(2), kStred);
    EXPECT_EQ(bar.tvar(2), 'A');
    QTest::keyClick(&bar, Qt::Key_Space);
    // The key click turns the mark off and has to replace the hover face at once, even though the
    // pointer has not moved.
    EXPECT_EQ(bar.tvar(2), 'N') << "after the key under the pointer";
    mys::odchod(bar);
    EXPECT_EQ(bar.tvar(2), 'N');
    // Another button under the pointer keeps its hover face, and loses it when the pointer leaves.
    mys::pohyb(bar, stredTlacitka(1), kStred);
    // The keyboard still stands on print while the pointer is over card, so Space clicks print and
    // turns its mark on.
    QTest::keyClick(&bar, Qt::Key_Space);
    EXPECT_EQ(bar.tvar(2), 'D');
    EXPECT_EQ(bar.tvar(1), 'A');
    mys::odchod(bar);
    EXPECT_EQ(bar.tvar(1), 'N');
}

TEST_F(RibbonTest, TheFrameOfASelectedToggleRunsBelowItsCaption) {
    // The bottom rows of the selected face, where its frame runs, across the button.
    const auto spodekTlacitka = [this](const QString& titulek) {
        bar.clear();
        bar.Add({}, QStringLiteral("Generování"), MyRibbon::ZacatekSkupiny);
        bar.Add(QStringLiteral("nastavit"), titulek, MyRibbon::Tlacitko);
        bar.Add({}, {}, MyRibbon::KonecSkupiny);
        bar.Refresh();
        bar.SetSelected(QStringLiteral("nastavit"), true);
        // The face starts 90 twips, or 6 pixels, from the top, so this is the first row below it;
        // the copy takes the four rows just above.
        const int spodek = platform::twipsToPixels(90) + Skiny()->RibbonButtonD().height();
        return bar.surface().image().copy(platform::twipsToPixels(bar.levy(1)), spodek - 4,
                                          platform::twipsToPixels(bar.sirka(1)), 4);
    };
    // The button without a caption gives the bare frame to compare with. Equality also needs both
    // buttons to be equally wide, so the caption used here must be short enough not to widen its
    // button.
    EXPECT_EQ(spodekTlacitka(QStringLiteral("Nastavit")), spodekTlacitka(QString()));
}

TEST_F(RibbonTest, AButtonAtPositionZeroNeverClicks) {
    bar.clear();
    // Added without a group start before it, so that the button itself gets position 0.
    bar.Add(QStringLiteral("nula"), QStringLiteral("Nula"), MyRibbon::Tlacitko);
    bar.Refresh();
    mys::pohyb(bar, 400, kStred);
    mys::klik(bar, 400, kStred);
    EXPECT_EQ(kliky.count(), 0);
}

TEST_F(RibbonTest, TheCardTipHasAnEmptyLineAndShowsAmpersandsLiterally) {
    postav();
    mys::pohyb(bar, stredTlacitka(1), kStred);
    ASSERT_NE(bar.tip(), nullptr);
    QTextDocument karta;
    // Reading the HTML back through a text document turns tags into line breaks and entities into
    // characters, so the comparison is with what the user sees.
    karta.setHtml(bar.tip()->html());
    EXPECT_EQ(karta.toPlainText(),
              QStringLiteral("Karta\nZobrazí kartu informací o slovíčku\n\n"
                             "Na kartě o slovíčku naleznete všechny informace o slovíčku"));
    EXPECT_TRUE(bar.tip()->html().contains(QStringLiteral("<b>Karta</b>")));

    mys::pohyb(bar, stredTlacitka(2), kStred);
    QTextDocument tisk;
    tisk.setHtml(bar.tip()->html());
    // The ampersand must survive as a character of the caption, neither lost as markup nor shown
    // as an entity.
    EXPECT_TRUE(tisk.toPlainText().startsWith(QStringLiteral("Tisk & export\n")));

    mys::pohyb(bar, stredTlacitka(6), kStred);
    // A button without a help text still gets a tip object, only with empty HTML; after the
    // pointer leaves there is no tip object at all.
    ASSERT_NE(bar.tip(), nullptr);
    EXPECT_TRUE(bar.tip()->html().isEmpty());
    mys::odchod(bar);
    EXPECT_EQ(bar.tip(), nullptr);
}

TEST_F(RibbonTest, TheTextBoxRaisesItsEventsAndCountsAsOutside) {
    QSignalSpy zmeny(&bar, &MyRibbon::TextChange);
    QSignalSpy enter(&bar, &MyRibbon::TextEnter);
    postav();
    // Building a bar with a text box raises one TextChange with the empty text; a further Refresh
    // with the text unchanged must raise none.
    ASSERT_EQ(zmeny.count(), 1);
    EXPECT_EQ(zmeny.takeFirst().at(0).toString(), QString());
    bar.Refresh();
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_TRUE(bar.textovePole()->isVisible());

    bar.SetTextBox(QStringLiteral("dog"));
    bar.SetTextBox(QStringLiteral("dog"));
    // Setting the same text twice counts as one change.
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(bar.text(3), QStringLiteral("dog"));

    for (const testsupport::Klavesa& k : testsupport::kEnterKeys) {
        QTest::keyClick(bar.textovePole(), k.klavesa, k.modifikatory);
        ASSERT_EQ(enter.count(), 1) << k.nazev;
        EXPECT_EQ(enter.takeFirst().at(0).toString(), QStringLiteral("dog"));
    }
    EXPECT_EQ(bar.textovePole()->text(), QStringLiteral("dog"));

    mys::pohyb(bar, stredTlacitka(2), kStred);
    EXPECT_EQ(bar.aktivni(), 2);
    const QRect pole = bar.textovePole()->geometry();
    // The box's geometry is in pixels, so it is multiplied by 15 to give the twips the helper
    // expects. This event goes to the bar itself, at a point covered by the box.
    mys::pohyb(bar, (pole.center().x()) * 15.0, pole.center().y() * 15.0);
    EXPECT_EQ(bar.aktivni(), -1);
    EXPECT_EQ(bar.tvar(2), 'N');

    // The pointer going into the box itself, and moving there, as Qt delivers it to the box: whatever
    // travels on to the bar leaves no button hovered.
    mys::pohyb(bar, stredTlacitka(2), kStred);
    ASSERT_EQ(bar.aktivni(), 2);
    QLineEdit& box = *bar.textovePole();
    const QPointF vBoxu(box.width() / 2.0, box.height() / 2.0);
    QEnterEvent vstup(vBoxu, vBoxu, box.mapToGlobal(vBoxu));
    // Qt passes a mouse event that a child ignores on to its parent, so an event sent to the box
    // may still reach the bar.
    QApplication::sendEvent(&box, &vstup);
    mys::posli(box, QEvent::MouseMove, vBoxu, Qt::NoButton, Qt::NoButton);
    mys::posli(box, QEvent::MouseMove, vBoxu + QPointF(3, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar.aktivni(), -1);
    EXPECT_EQ(bar.tvar(2), 'N');

    bar.clear();
    bar.Add({}, QStringLiteral("G"), MyRibbon::ZacatekSkupiny);
    bar.Refresh();
    EXPECT_FALSE(bar.textovePole()->isVisible());
}

TEST_F(RibbonTest, AClickHandlerMayRebuildTheBar) {
    postav();
    // The handler empties and refills the bar while the release that raised Click is still being
    // handled, so the bar must not rely on its old items after the signal.
    QObject::connect(&bar, &MyRibbon::Click, [this] { postav(); });
    mys::pohyb(bar, stredTlacitka(1), kStred);
    mys::klik(bar, stredTlacitka(1), kStred);
    EXPECT_EQ(kliky.count(), 1);
    EXPECT_EQ(bar.aktivni(), -1);
    mys::pohyb(bar, stredTlacitka(1), kStred);
    EXPECT_EQ(bar.tvar(1), 'A');
    EXPECT_NE(bar.tip(), nullptr);
}

TEST_F(RibbonTest, TheKeyboardWalksTheButtonsRoundAndClicksTheOneUnderTheFocusFrame) {
    postav();
    const QImage bezFokusu = bar.surface().image().copy();
    ASSERT_TRUE(mys::fokus(bar));
    EXPECT_EQ(bar.idstr(bar.kurzor()), QStringLiteral("card")) << "the first button";
    EXPECT_NE(bar.surface().image(), bezFokusu) << "the focus frame is drawn";
    // The text box, the group edges and their captions are passed over.
    const std::pair<Qt::Key, const char*> kroky[] = {{Qt::Key_Right, "print"}, {Qt::Key_Right, "krizovka"},
                                                     {Qt::Key_Right, "card"},  {Qt::Key_Left, "krizovka"},
                                                     {Qt::Key_Home, "card"},   {Qt::Key_End, "krizovka"}};
    // From print, Right skips positions 3 to 5 and lands on 6; a further Right wraps round to
    // position 1, and Left from there wraps back to 6.
    for (const auto& [klavesa, idstr] : kroky) {
        QTest::keyClick(&bar, klavesa);
        EXPECT_EQ(bar.idstr(bar.kurzor()), QString::fromLatin1(idstr)) << klavesa;
    }
    // The last step above was End, so each of these keys must click krizovka exactly once.
    for (const testsupport::Klavesa& k : testsupport::kKlavesyStisku) {
        QTest::keyClick(&bar, k.klavesa, k.modifikatory);
        ASSERT_EQ(kliky.count(), 1) << k.nazev;
        EXPECT_EQ(kliky.takeFirst().at(0).toString(), QStringLiteral("krizovka"));
    }

    // A bar rebuilt without the button under the frame puts the frame on its first button.
    bar.clear();
    bar.Add({}, QStringLiteral("Jen"), MyRibbon::ZacatekSkupiny);
    bar.Add(QStringLiteral("jedno"), QStringLiteral("Jedno"), MyRibbon::Tlacitko, 9);
    bar.Add({}, {}, MyRibbon::KonecSkupiny);
    bar.Refresh();
    // The frame stood on position 6, which the new bar of three items no longer has.
    EXPECT_EQ(bar.idstr(bar.kurzor()), QStringLiteral("jedno"));
    // With a single button the step right wraps round to the same one, so Return still clicks it.
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Return);
    ASSERT_EQ(kliky.count(), 1);
    EXPECT_EQ(kliky.takeFirst().at(0).toString(), QStringLiteral("jedno"));
}

// A name the user gave keeps the button at the bar's width and is shortened with "..." to fit inside the
// caption's margins; a caption of the program's widens its button instead. Either way the tip shows the
// whole text, the next button follows the button's width and a click in its middle clicks it.
TEST_F(RibbonTest, ANameIsShortenedOnItsButtonWhereTheProgramsCaptionWidensIt) {
    const struct {
        const char* popis;
        bool jmeno;
        QString text;
        bool zkraceny;
    } pripady[] = {
        {"program's caption", false, QStringLiteral("Přejmenovat vybranou skupinu"), false},
        {"long name", true, QStringLiteral("Velmi dlouhý název skupiny pro zkoušku šířky tlačítka v pásu"),
         true},
        {"short name", true, QStringLiteral("Čísla"), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        bar.clear();
        bar.Add({}, QStringLiteral("G"), MyRibbon::ZacatekSkupiny);
        if (p.jmeno)
            bar.AddSeJmenem(QStringLiteral("TAG:x"), p.text, 2);
        else
            bar.Add(QStringLiteral("TAG:x"), p.text, MyRibbon::Tlacitko, 57);
        bar.Add(QStringLiteral("dalsi"), QStringLiteral("Další"), MyRibbon::Tlacitko, 3);
        bar.Add({}, {}, MyRibbon::KonecSkupiny);
        bar.Refresh();

        // titulek() gives the caption as drawn, possibly shortened, while text() keeps the full
        // one.
        const QString titulek = bar.titulek(1);
        const double sirkaTitulku = bar.surface().textWidth(titulek);
        if (p.jmeno) {
            EXPECT_EQ(bar.sirka(1), 825);
            // The 120 twips are the caption's margins taken together, which leaves a name at most
            // 705 of the button's 825.
            EXPECT_LE(sirkaTitulku + 120, 825);
        } else {
            // A caption 1500 twips wide, for example, makes the button 1620 wide.
            EXPECT_EQ(bar.sirka(1), sirkaTitulku + 120) << "widened to its caption";
        }
        if (p.zkraceny) {
            ASSERT_TRUE(titulek.endsWith(QStringLiteral("...")));
            const QString zacatek = titulek.chopped(3);
            EXPECT_TRUE(p.text.startsWith(zacatek));
            // One more character before the dots would no longer fit, which shows that the name
            // was not cut shorter than needed.
            EXPECT_GT(bar.surface().textWidth(p.text.left(zacatek.size() + 1) + QStringLiteral("...")) + 120,
                      825)
                << "the longest start that fits";
        } else {
            EXPECT_EQ(titulek, p.text);
        }
        EXPECT_EQ(bar.text(1), p.text);
        // Neighbouring buttons stand 100 twips apart, measured from the actual width and not from
        // the standard 825.
        EXPECT_EQ(bar.levy(2), bar.levy(1) + bar.sirka(1) + 100);

        mys::pohyb(bar, bar.levy(1) + bar.sirka(1) / 2, kStred);
        ASSERT_NE(bar.tip(), nullptr);
        EXPECT_EQ(bar.tip()->Title(), p.text);
        mys::klik(bar, bar.levy(1) + bar.sirka(1) / 2, kStred);
        ASSERT_EQ(kliky.count(), 1);
        EXPECT_EQ(kliky.takeFirst().at(0).toString(), QStringLiteral("TAG:x"));
        // Moves the pointer off, so that the next case starts without a hover or tip left from
        // this one.
        mys::odchod(bar);
    }
}

} // namespace
