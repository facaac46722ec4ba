// The dictionary window on the fixture database: the hand-off value split into word and title, the tool
// bar for a user and for the default user, the language buttons, "Přidat", the word keys, the layout of a
// small window, the empty result, a long result read in parts as the list scrolls, and a window that is
// already shown taking a new word.
#include "core/c_user.h"
#include "core/hand_off_poll.h"
#include "core/windows_fixture.h"
#include "platform/numerics.h"
#include "support/keyboard_walk.h"
#include "support/waiting_input.h"
#include "ui/controls/control_events.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/okna_slovicka.h"
#include "windows/frm_slovnik.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using testsupport::fixture::kPetr;
using windows::frmSlovnik;

// The word windows, which write down what they were asked to open.
class ZapsanaOkna final : public OknaSlovicka {
public:
    // The comma operator appends to the record first and then yields false as the result of the
    // call.
    bool Edituj(C_slovicko& s) override { return zaznam << "editor " + s.Anglicky(), false; }
    bool ZobrazPoznamku(C_slovicko&) override { return false; }
    void Karta(C_slovicko& s) override { zaznam << "karta " + s.Anglicky(); }
    bool EditujVetu(C_slovicko_veta&) override { return false; }
    bool EditujTvar(C_slovicko_tvary&) override { return false; }
    bool JeTiskarna() override { return false; }
    void TiskSlovicek(C_slovicko_kolekce&) override {}
    QStringList zaznam;
};

// The helpers read the window the way a user sees it: the tool bar by its captions, the results by
// their English words. Stored lessons are checked by direct queries on the fixture database.
class DictionaryWindowTest : public testsupport::WindowsFixture {
protected:
    // The captions of the tool bar's items, in their order.
    QStringList polozky() {
        // Group headings, the text of the search box and items without a caption are included too,
        // so a comparison with this list also fixes the bar's layout.
        QStringList texty;
        for (int i = 0; i < okno.ribbon().pocet(); ++i)
            texty << okno.ribbon().text(i);
        return texty;
    }
    int index(const QString& text) { return static_cast<int>(polozky().indexOf(text)); }
    void klikni(const QString& text) {
        // A caption that is not on the bar gives -1. The assertion then leaves this helper before
        // the ribbon is asked for the position of such an item.
        const int i = index(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // The point lies 400 to the right of the item's left edge. The pointer is moved there
        // before the click, as a real mouse would be.
        const double x = okno.ribbon().levy(i) + 400;
        testsupport::mys::pohyb(okno.ribbon(), x, 500);
        testsupport::mys::klik(okno.ribbon(), x, 500);
    }
    // Lists only the words read so far, which for a long result may be just its first part. It
    // needs a loaded list, so call it after Slovo() and not after the window has been closed.
    QStringList nalezena() {
        QStringList slova;
        for (int16_t i = 0; i < okno.slovicka()->Count(); ++i)
            slova << okno.slovicka()->Item(i)->Anglicky();
        return slova;
    }
    bool vybrany(const QString& text) { return okno.ribbon().vybrany(index(text)); }
    int64_t lekce(const QString& nazev) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT link FROM clanky WHERE user = ? AND titulek = ?"), {kPetr, nazev})
            .toInt64();
    }
    // Counts the links of one word to one lesson, leaving out those marked as removed. A result of
    // 2 would mean that the word was added twice.
    int slovVLekci(int64_t link, int idw) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT count(*) FROM slovnik_spojeni WHERE idc = ? AND idw = ? AND "
                                   "user = ? AND odebrat = 0"),
                    {static_cast<long long>(link), idw, kPetr})
            .toInt();
    }

    // One window serves the whole test. Each test gives it a word through Slovo() before it reads
    // the list or shows the window.
    frmSlovnik okno;
};

TEST_F(DictionaryWindowTest, SplitsTheValueAtTheFirstSemicolonAndOffersPridatOnlyWithATitle) {
    struct Pripad {
        const char* hodnota;
        const char* slovo;
        const char* nazev;
        bool pridat;
    };
    // "cat" has no semicolon and gets the title "My search", while "cat;" has an empty title of
    // its own and so loses "Přidat". In "a;b;c" only the first semicolon divides, which leaves
    // "b;c" as the title.
    for (const Pripad& p :
         {Pripad{"cat;My lesson", "cat", "My lesson", true}, Pripad{"cat", "cat", "My search", true},
          Pripad{"cat;", "cat", "", false}, Pripad{"a;b;c", "a", "b;c", true}}) {
        okno.Slovo(QString::fromUtf8(p.hodnota));
        EXPECT_EQ(okno.hledaneSlovo(), QString::fromUtf8(p.slovo)) << p.hodnota;
        EXPECT_EQ(okno.nazevHledani(), QString::fromUtf8(p.nazev)) << p.hodnota;
        // The second entry is the text of the search box. The empty entries are items without a
        // caption, one after each group, so the last of them is added after the optional "Přidat".
        QStringList cekane{
            "Vyhledávání", QString::fromUtf8(p.slovo), "anglicky", "česky", "", "Vybrané slovíčko", "Karta"};
        if (p.pridat)
            cekane << "Přidat";
        cekane << "";
        EXPECT_EQ(polozky(), cekane) << p.hodnota;
        EXPECT_EQ(okno.ribbon().textovePole()->text(), QString::fromUtf8(p.slovo));
    }
    okno.Slovo(QStringLiteral("hor"));
    EXPECT_EQ(nalezena(), QStringList{"horse"}) << "the new word was searched";
}

TEST_F(DictionaryWindowTest, TheDefaultUserSeesTheSearchGroupOnlyAndTheKeysStillReachTheWordWindows) {
    // For this user the bar lacks the whole group of the selected word, so the keys are the only
    // way tested here to reach the editor and the card.
    Uzivatel().Login(C_User::kVychoziUzivatel);
    ZapsanaOkna slovicka;
    ScopedOkna instalace(slovicka);
    okno.Slovo(QStringLiteral("hor"));
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Slovník - Tarvenix"));
    EXPECT_EQ(polozky(), (QStringList{"Vyhledávání", "hor", "anglicky", "česky", ""}));
    QTest::keyClick(&okno.prehled(), Qt::Key_F2);
    QTest::keyClick(&okno.prehled(), Qt::Key_F4);
    QTest::keyClick(&okno.prehled(), Qt::Key_F1);
    // Three keys leave two entries: F2 opens the editor, F4 the card, and F1 opens neither.
    EXPECT_EQ(slovicka.zaznam, (QStringList{"editor horse", "karta horse"}));
    EXPECT_EQ(okno.prehled().ListIndex(), 0);
}

TEST_F(DictionaryWindowTest, TheWordKeysAndTheKartaButtonOpenTheEditorAndTheCard) {
    ZapsanaOkna slovicka;
    ScopedOkna instalace(slovicka);
    okno.Slovo(QStringLiteral("hor"));
    okno.show();
    QTest::keyClick(&okno.prehled(), Qt::Key_F4);
    klikni(QStringLiteral("Karta"));
    QTest::keyClick(&okno.prehled(), Qt::Key_F2);
    // The button "Karta" opens the editor, as F2 does; the card itself comes from F4. The three
    // entries stand in the order F4, button, F2.
    EXPECT_EQ(slovicka.zaznam, (QStringList{"karta horse", "editor horse", "editor horse"}));

    okno.Slovo(QStringLiteral("zzz"));
    QTest::keyClick(&okno.prehled(), Qt::Key_F4);
    EXPECT_EQ(slovicka.zaznam.size(), 3) << "nothing found, nothing opened";
}

TEST_F(DictionaryWindowTest, ALanguageButtonSearchesTheLastNonEmptyTextAgain) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    EXPECT_EQ(nalezena(), QStringList{"cat"});
    EXPECT_TRUE(vybrany("anglicky"));
    EXPECT_FALSE(vybrany("česky"));

    // The button changes the language and searches the same text again, with nothing typed in
    // between.
    klikni(QStringLiteral("česky"));
    EXPECT_TRUE(okno.slovicka()->FiltrCesky());
    EXPECT_TRUE(vybrany("česky"));
    EXPECT_FALSE(vybrany("anglicky"));
    okno.ribbon().textovePole()->setText(QStringLiteral("pe"));
    EXPECT_EQ(nalezena().size(), 2) << "shipped \"dog\" and Petr's own \"Dog\", both \"pes\"";
    // The list is emptied, but "pe" stays remembered as the last text that was not empty. The
    // language button below searches for it although the box is blank.
    okno.ribbon().textovePole()->clear();
    EXPECT_EQ(okno.slovicka()->Count(), 0) << "an empty box empties the list";

    klikni(QStringLiteral("anglicky"));
    EXPECT_FALSE(okno.slovicka()->FiltrCesky());
    EXPECT_EQ(okno.slovicka()->Filtr(), QStringLiteral("pe"));
    EXPECT_TRUE(nalezena().isEmpty()) << "no English word begins with \"pe\"";
    okno.ribbon().textovePole()->setText(QStringLiteral("ca"));
    EXPECT_EQ(nalezena(), QStringList{"cat"});
}

TEST_F(DictionaryWindowTest, AShownWindowKeepsItsLanguageAndEachOpeningAfterACloseStartsInEnglish) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    klikni(QStringLiteral("česky"));
    // The window is still shown, so the new word is searched in Czech, where it finds "horse". The
    // same word after a close, further down, is searched in English and finds nothing.
    okno.Slovo(QStringLiteral("kůň"));
    EXPECT_TRUE(okno.slovicka()->FiltrCesky());
    EXPECT_EQ(nalezena(), QStringList{"horse"});
    EXPECT_TRUE(vybrany("česky"));

    // Shown modally while shown: the word goes into the open window and no second modal loop starts.
    okno.Slovo(QStringLiteral("ko"));
    // The call has to return at once: a second modal loop would hold the test on this line.
    okno.ZobrazModalne();
    EXPECT_TRUE(okno.isVisible());

    // After this the list is null until the next Slovo() loads it again, so nalezena() must not be
    // called in between.
    okno.reject();
    EXPECT_EQ(okno.slovicka(), nullptr) << "closing unloads the list";
    okno.Slovo(QStringLiteral("kůň"));
    EXPECT_FALSE(okno.slovicka()->FiltrCesky());
    EXPECT_TRUE(vybrany("anglicky"));
    EXPECT_TRUE(nalezena().isEmpty());
}

// The window opens in its search box; Tab goes on to the list and the tool bar and round, and the bar's keys
// press its buttons as a click does.
TEST_F(DictionaryWindowTest, TabReachesTheToolBarWhoseKeysPressItsButtons) {
    ZapsanaOkna slovicka;
    ScopedOkna instalace(slovicka);
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    ASSERT_TRUE(testsupport::aktivuj(okno));
    QLineEdit* hledani = okno.ribbon().textovePole();
    ASSERT_EQ(QApplication::focusWidget(), hledani) << "the first key searches";
    // Starting from the search box, the three expected stops close the circle: list, tool bar,
    // search box. Shift+Tab below goes round the other way and lands on the bar.
    testsupport::ocekavejTab({&okno.prehled(), &okno.ribbon(), hledani});
    QTest::keyClick(hledani, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &okno.ribbon());
    // "add" is among the buttons because a word handed over without a semicolon gets a title of
    // its own, and a title brings "Přidat".
    EXPECT_EQ(testsupport::tlacitkaKlavesami(okno.ribbon()), (QStringList{"en", "cz", "edit", "add"}));

    ASSERT_TRUE(testsupport::stiskniKlavesou(okno.ribbon(), QStringLiteral("česky"), Qt::Key_Space));
    EXPECT_TRUE(okno.slovicka()->FiltrCesky());
    EXPECT_TRUE(vybrany("česky"));
    ASSERT_TRUE(testsupport::stiskniKlavesou(okno.ribbon(), QStringLiteral("anglicky"), Qt::Key_Return));
    EXPECT_FALSE(okno.slovicka()->FiltrCesky());
    // Read after the last change of language, because each change searches again and may put
    // another word at the current row.
    const QString prvni = nalezena().value(okno.prehled().ListIndex());
    // The three presses use three different keys, Space, Return and the keypad's Enter, and each
    // must work like a click.
    ASSERT_TRUE(testsupport::stiskniKlavesou(okno.ribbon(), QStringLiteral("Karta"), Qt::Key_Enter,
                                             Qt::KeypadModifier));
    EXPECT_EQ(slovicka.zaznam, QStringList{"editor " + prvni}) << "the bar's \"Karta\" opens the editor";
}

// Ctrl+F in the list goes back to the search box as it goes down, also when Ctrl is let go before F.
TEST_F(DictionaryWindowTest, CtrlFInTheListActsAsItGoesDownEvenWhenCtrlIsLetGoFirst) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    ASSERT_TRUE(testsupport::aktivuj(okno));
    // Tab moves the focus from the search box to the list first; otherwise the shortcut would not
    // start from the list and the check of the focus would prove nothing.
    testsupport::ocekavejTab({&okno.prehled()});
    testsupport::rychleCtrlF();
    EXPECT_EQ(QApplication::focusWidget(), okno.ribbon().textovePole());
    EXPECT_EQ(okno.ribbon().textovePole()->text(), QStringLiteral("ca")) << "no F typed into the box";
}

TEST_F(DictionaryWindowTest, NoResultShowsItsMessage) {
    okno.Slovo(QStringLiteral("zzz"));
    okno.show();
    EXPECT_EQ(okno.slovicka()->Count(), 0);
    EXPECT_EQ(okno.prehled().NicNenalezeno(), QStringLiteral("Nebylo nalezeno žádné slovíčko."));
    EXPECT_EQ(okno.prehled().GetAktualId(), QString()) << "no word is current";
}

TEST_F(DictionaryWindowTest, TheListAndTheBarFillTheWindowAndASmallWindowIsLaidOutAsTwoThousandTwips) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    const int m = Skiny()->Okraj();
    // A pixel is 15 twips here: 10620 / 15 = 708 and 6900 / 15 = 460. The bar's 1380 twips give
    // its height of 92 pixels.
    EXPECT_EQ(okno.size(), QSize(708, 460)) << "10620 x 6900 twips";
    EXPECT_EQ(okno.ribbon().geometry(), QRect(0, 0, 708, 92));
    using platform::twipsToPixels;
    // The list keeps the skin's margin on every side and starts below the bar, so its height is
    // the window's less the bar and two margins.
    EXPECT_EQ(okno.prehled().geometry(),
              QRect(twipsToPixels(m), twipsToPixels(1380 + m), twipsToPixels(10620 - 2 * m),
                    twipsToPixels(6900 - 2 * m - 1380)));

    // This is 4500 x 1500 twips. The expected width is still 2000 twips for the bar, and 2000 less
    // two margins for the list, so a window this small is not laid out by its own width.
    okno.resize(300, 100);
    EXPECT_EQ(okno.ribbon().width(), twipsToPixels(2000));
    EXPECT_EQ(okno.prehled().x(), m / 15);
    EXPECT_EQ(okno.prehled().width(), platform::twipsToPixels(2000 - 2 * m));
}

// More words than the list's first part: the list shows the first part at once and reads the rest as it
// scrolls (or at once for End), always in the dictionary's order: shortest first, then level weight, then
// the key.
TEST_F(DictionaryWindowTest, TheListReadsItsWordsInPartsAsItScrollsAndKeepsTheDictionarysOrder) {
    struct Slovo {
        int idw;
        QString slovo;
        double vaha;
    };
    std::vector<Slovo> slova;
    // 37 and 100 share no factor, so the keys 5000 to 5099 each occur once but in scattered order:
    // 5000, 5037, 5074, 5011. The remainder by 3 gives 34 words "qq", 33 "qqx" and 33 "qqxx"; odd
    // rows weigh 4.0 and even rows 2.0.
    for (int i = 0; i < 100; ++i)
        slova.push_back(
            {5000 + (i * 37) % 100, QStringLiteral("qq") + QString(i % 3, u'x'), i % 2 ? 4.0 : 2.0});
    for (const Slovo& s : slova)
        fixture.db().insertRow(QStringLiteral("slovnik"),
                               {"idw", "user", "slovo", "popis", "obrazek", "zvuk", "uroven", "ureven_norm",
                                "forma", "anglictina"},
                               {s.idw, 0, s.slovo, QStringLiteral("q"), QStringLiteral("<none>"),
                                QStringLiteral("<none>"), 1, s.vaha, 0, 0});
    // The expected order is worked out here independently of the dictionary's query. It begins
    // with the "qq" words of weight 2.0 by key: 5000, 5008, 5010.
    std::sort(slova.begin(), slova.end(), [](const Slovo& a, const Slovo& b) {
        return std::tuple(a.slovo.size(), a.vaha, a.idw) < std::tuple(b.slovo.size(), b.vaha, b.idw);
    });
    QStringList poradi;
    for (const Slovo& s : slova)
        poradi << QString::number(s.idw);
    auto ids = [&] {
        QStringList nalezene;
        for (int16_t i = 0; i < okno.slovicka()->Count(); ++i)
            nalezene << okno.slovicka()->Item(i)->ID();
        return nalezene;
    };
    // Waits, with a generous deadline, until the list's own repaint check has read what it needs.
    auto pockej = [&](const std::function<bool()>& hotovo) {
        QDeadlineTimer limit(30000);
        while (!hotovo() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Asked once more after the loop, so a condition that came true in the last round before
        // the deadline still counts.
        return hotovo();
    };

    okno.Slovo(QStringLiteral("qq"));
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // The size of the first part is not fixed by the test. It must only be more than 0 and less
    // than 100, and match the start of the expected order.
    const int prvni = okno.slovicka()->Count();
    EXPECT_GT(prvni, 0);
    EXPECT_LT(prvni, 100) << "only a first part is read at once";
    EXPECT_EQ(ids(), poradi.mid(0, prvni));

    okno.prehled().setFocus();
    // The last word has index 99. The limit of 100 steps ends the loop even if Page Down stopped
    // moving the selection.
    for (int krok = 0; krok < 100 && okno.prehled().ListIndex() < 99; ++krok) {
        QTest::keyClick(&okno.prehled(), Qt::Key_PageDown);
        // Near the end of the words held, the list's repaint check reads the next part.
        ASSERT_TRUE(pockej([&] {
            // Go on when a word is held beyond the current one, or when nothing is left to read.
            // Without this wait the next Page Down could stop at the end of the words held so far.
            return okno.slovicka()->Count() > okno.prehled().ListIndex() + 1 || !okno.slovicka()->MaDalsi();
        })) << "no next part after "
            << okno.prehled().ListIndex();
    }
    // Comparing all the keys at once shows that no word was lost, repeated or moved where one part
    // joins the next.
    EXPECT_EQ(ids(), poradi);
    EXPECT_EQ(okno.prehled().GetAktualId(), poradi.back());

    // A new search starts again with a first part; End reads the rest at once and goes to the last word.
    okno.ribbon().textovePole()->setText(QStringLiteral("qqx"));
    // The 33 "qqx" and 33 "qqxx" words match, 66 in all, and fewer than that may be held before
    // End is pressed. No events are processed after the key, so End itself has to read the rest.
    EXPECT_LT(okno.slovicka()->Count(), 66);
    QTest::keyClick(&okno.prehled(), Qt::Key_End);
    EXPECT_EQ(okno.slovicka()->Count(), 66);
    // The first 34 places belong to the "qq" words, which the longer text no longer matches. The
    // others keep their order, so the last word is the same as before.
    EXPECT_EQ(ids(), poradi.mid(34));
    EXPECT_EQ(okno.prehled().GetAktualId(), poradi.back());
}

// Tests of "Přidat", which puts the selected word into the lesson named by the title that came
// with it. Lessons that must exist beforehand are written straight into the database under a
// chosen link.
class DictionaryPridatTest : public DictionaryWindowTest {
protected:
    void ulozLekci(int64_t link, const QString& nazev) {
        fixture.db().insertRow(QStringLiteral("clanky"),
                               {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                               {static_cast<long long>(link), static_cast<long long>(link), kPetr, nazev,
                                QString(), QString(), platform::db::Value::boolean(false)});
    }
};

TEST_F(DictionaryPridatTest, PressedTwiceItMakesOneLessonHoldingTheWordOnce) {
    okno.Slovo(QStringLiteral("hor;Bob's list"));
    okno.show();
    klikni(QStringLiteral("Přidat"));
    // The second press has to find the lesson the first one made, and the word already in it, so
    // both counts below stay at 1.
    klikni(QStringLiteral("Přidat"));
    EXPECT_EQ(fixture.db()
                  .scalar(QStringLiteral("SELECT count(*) FROM clanky WHERE titulek = ?"),
                          {QStringLiteral("Bob's list")})
                  .toInt(),
              1);
    EXPECT_EQ(slovVLekci(lekce(QStringLiteral("Bob's list")), testsupport::fixture::kHorse), 1);
    EXPECT_TRUE(zpravy.shown().empty()) << "no message confirms it";
}

TEST_F(DictionaryPridatTest, TheLessonOfThatVeryTitleComesBeforeOneThatOnlyHoldsIt) {
    // The lesson that merely contains the title is stored first and has the lower link, so neither
    // order nor link can explain why the other one wins. The winner's capitals show that the
    // titles are compared without regard to case.
    ulozLekci(2050000001, QStringLiteral("Animals (Bob's list)"));
    ulozLekci(2050000002, QStringLiteral("BOB'S LIST"));
    okno.Slovo(QStringLiteral("hor;Bob's list"));
    okno.show();
    klikni(QStringLiteral("Přidat"));
    EXPECT_EQ(slovVLekci(2050000002, testsupport::fixture::kHorse), 1);
    EXPECT_EQ(slovVLekci(2050000001, testsupport::fixture::kHorse), 0);

    // Without a lesson of that title the first that holds it in its title takes the word.
    okno.Slovo(QStringLiteral("ca;Bob"));
    klikni(QStringLiteral("Přidat"));
    EXPECT_EQ(slovVLekci(2050000001, testsupport::fixture::kCat), 1);
}

TEST_F(DictionaryPridatTest, WithNothingFoundNothingIsAdded) {
    const int lekci = fixture.db().scalar(QStringLiteral("SELECT count(*) FROM clanky")).toInt();
    okno.Slovo(QStringLiteral("zzz;Bob's list"));
    okno.show();
    // The button is on the bar because a title was given, even though no word was found. Pressing
    // it must not leave an empty lesson behind.
    klikni(QStringLiteral("Přidat"));
    EXPECT_EQ(fixture.db().scalar(QStringLiteral("SELECT count(*) FROM clanky")).toInt(), lekci);
}

TEST_F(DictionaryWindowTest, ItsPollTakesAHandedOverWordIntoTheShownWindowAndDeletesIt) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    EXPECT_TRUE(okno.predavani().isActive()) << "it polls while shown";
    ASSERT_TRUE(handOver(QStringLiteral("hor;Lekce")));
    // The poll is run by hand, so the test need not wait for its timer. It takes the value, splits
    // it like any other and removes it, which leaves nothing to be taken a second time.
    okno.predavani().poll();
    EXPECT_EQ(okno.hledaneSlovo(), QStringLiteral("hor"));
    EXPECT_EQ(okno.nazevHledani(), QStringLiteral("Lekce"));
    EXPECT_EQ(nalezena(), QStringList{"horse"});
    EXPECT_TRUE(handedOver().isEmpty());
    okno.reject();
    EXPECT_FALSE(okno.predavani().isActive());
}

// The word handed over brings the window to the front, which lets pending events run; what the user did
// meanwhile acts once the poll is over.
TEST_F(DictionaryWindowTest, ComingToTheFrontLetsPendingEventsRunButTheInputThatWaitsActsAfterThePoll) {
    okno.Slovo(QStringLiteral("ca"));
    okno.show();
    ASSERT_TRUE(handOver(QStringLiteral("hor;Lekce")));
    testsupport::CekajiciVstup vstup;
    // The input is queued before the poll, so it is already waiting when the window is brought to
    // the front and pending events run.
    vstup.zarad();
    okno.predavani().poll();
    // Checks the moment inside the step, when events ran but the queued input had to wait. The
    // second check below covers the time after the poll, when that input acts.
    vstup.overBehemKroku("frmSlovnik::PrivedNaPopredi");
    EXPECT_EQ(okno.hledaneSlovo(), QStringLiteral("hor"));
    vstup.overPoKroku("frmSlovnik::PrivedNaPopredi");
    okno.reject();
}

} // namespace
