// The lesson road on the real windows: the lesson words window, the add-word window and the new word
// dialog, as the user goes from one to the next with keys and the tool bar.
#include "lesson_windows_fixture.h"
#include "support/enter_keys.h"
#include "support/keyboard_walk.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/lessons/frm_slovicko_pridat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

using namespace testsupport;
using windows::frmSkupinaPridat;
using windows::frmSkupinaSlovicka;
using windows::frmSlovickoKarta;
using windows::frmSlovickoPridat;

// The fixture adds no state of its own, so each test loads the lesson it works on. A test hands
// naOkne the steps for a window before making the call that opens that window, since the call
// comes back only after the window has closed. Nested handlers therefore run from the outer window
// inwards, although the opening call stands below them.
class LessonWordsTest : public LessonWindowsFixture {
protected:
    // Uses the list's current row as an index into the lesson, which works only while both keep
    // the same order. Without a word at that index it gives an empty string, so a comparison with
    // an expected word fails instead of reading through null.
    static QString aktualni(frmSkupinaSlovicka& okno) {
        const C_slovicko* s = okno.Skupina().Item(okno.prehled().ListIndex());
        return s ? s->Anglicky() : QString();
    }
    // Sends the key straight to the given widget, whether or not it has the focus. The modifiers
    // go along because they tell the keypad's Enter from the main one.
    static void enter(QWidget* kam, const testsupport::Klavesa& klavesa = testsupport::kEnter) {
        QTest::keyClick(kam, klavesa.klavesa, klavesa.modifikatory);
    }
};

TEST_F(LessonWordsTest, AddsFindsCreatesAndRemovesWords) {
    // This object is the one the windows work on, so its count can be checked while they are still
    // open.
    std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
    ASSERT_EQ(jidlo->Count(), 2);
    QString noveId;
    naOkne<frmSkupinaSlovicka>([&](frmSkupinaSlovicka& lekceOkno) {
        naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& pridat) {
            QLineEdit* hledani = pridat.ribbon().textovePole();
            EXPECT_EQ(pridat.prehled().NicNenalezeno(),
                      QStringLiteral("Vyhledejte nebo vytvořte nové slovíčko."));
            // The results are there right after the typing, without an Enter. The check on their
            // count has to come first, as Item(0) is used next.
            QTest::keyClicks(hledani, QStringLiteral("hous"));
            ASSERT_GT(pridat.Vysledky().Count(), 0);
            EXPECT_EQ(pridat.Vysledky().Item(0)->Anglicky(), QStringLiteral("house"));
            // One Enter goes to the search box and one to the list of results; after the pair
            // exactly one word has been added, 2 + 1 = 3, and the search box is empty again.
            enter(hledani);
            enter(&pridat.prehled());
            EXPECT_TRUE(hledani->text().isEmpty());
            EXPECT_EQ(pridat.focusWidget(), hledani); // the caret, also when the window is not active
            EXPECT_EQ(pridat.prehled().NicNenalezeno(),
                      QStringLiteral("Vyhledejte nebo vytvořte nové slovíčko."));
            EXPECT_EQ(jidlo->Count(), 3);
            // The lesson window underneath has already followed: the added word is its current
            // one, while the add-word window is still open.
            EXPECT_EQ(aktualni(lekceOkno), QStringLiteral("house"));
            // The same word again changes nothing.
            pridat.PridatDoSkupiny(QString::number(fixture::kHouse));
            EXPECT_EQ(jidlo->Count(), 3);

            // Nothing found: Enter opens the new word dialog with the text as English ...
            naOkne<frmSlovickoPridat>([](frmSlovickoPridat& nove) {
                EXPECT_EQ(nove.txtAnglicky().text(), QStringLiteral("qqxz"));
                EXPECT_TRUE(nove.txtCesky().text().isEmpty());
                nove.reject();
            });
            QTest::keyClicks(hledani, QStringLiteral("qqxz"));
            enter(hledani);
            // ... or as Czech in the Czech direction.
            Q_EMIT pridat.ribbon().Click(QStringLiteral("cz"));
            EXPECT_TRUE(pridat.Vysledky().FiltrCesky());
            naOkne<frmSlovickoPridat>([](frmSlovickoPridat& nove) {
                EXPECT_EQ(nove.txtCesky().text(), QStringLiteral("qqxz"));
                EXPECT_TRUE(nove.txtAnglicky().text().isEmpty());
                nove.reject();
            });
            // The text is not typed again. Rejecting the first dialog left "qqxz" in the search
            // box, so the direction alone decides which box of the dialog receives it.
            enter(hledani);
            // The direction stays as set, so it must go back to English before the next word,
            // which is expected in the English box.
            Q_EMIT pridat.ribbon().Click(QStringLiteral("en"));

            // With the three boxes checked, four Enters create the word; the keypad's Enter is one too.
            naOkne<frmSlovickoPridat>([&](frmSlovickoPridat& nove) {
                EXPECT_TRUE(nove.chcCesky().isChecked() && nove.chcVyslovnost().isChecked() &&
                            nove.chcVysvetleni().isChecked());
                enter(&nove.txtAnglicky());
                QTest::keyClicks(&nove.txtVyslovnost(), QStringLiteral("thaenk"));
                // The label shows the typed letters converted, "thaenk" as "ť@ňk", and the
                // converted form is also what the created word holds, as checked further down.
                EXPECT_EQ(nove.lblVyslovnost().text(), QStringLiteral("ť@ňk"));
                enter(&nove.txtVyslovnost(), testsupport::kEnterKlavesnice);
                nove.txtCesky().setText(QStringLiteral("díky"));
                enter(&nove.txtCesky());
                QTest::keyClicks(&nove.txtVysvetleni(), QStringLiteral("a word of thanks"));
                // This fourth Enter creates the word and ends the dialog, so the handler needs no
                // reject, unlike the two before it.
                enter(&nove.txtVysvetleni(), testsupport::kEnterKlavesnice);
            });
            // The search box still holds "qqxz" from the rejected dialogs, and without clearing it
            // the new text would be appended.
            hledani->clear();
            QTest::keyClicks(hledani, QStringLiteral("thaenkqq"));
            enter(hledani);
            EXPECT_EQ(jidlo->Count(), 4);
            // The new word is read through the lesson window's current row, which also proves that
            // creating a word makes it current there.
            const C_slovicko* nove = jidlo->Item(lekceOkno.prehled().ListIndex());
            ASSERT_NE(nove, nullptr);
            EXPECT_EQ(nove->Anglicky(), QStringLiteral("thaenkqq"));
            EXPECT_EQ(nove->Vyslovnost(), QStringLiteral("ť@ňk"));
            EXPECT_EQ(nove->Cesky(), QStringLiteral("díky"));
            EXPECT_EQ(nove->Vysvetleni(), QStringLiteral("a word of thanks"));
            EXPECT_GE(nove->ID().toLongLong(), C_slovicko::kPrvniUzivatelske);
            // The id is copied out because the word is removed from the lesson below, after which
            // this pointer must not be relied on.
            noveId = nove->ID();
            pridat.reject();
        });
        // Opens the add-word window and runs the handler above to its end before the next line is
        // reached.
        Q_EMIT lekceOkno.ribbon().Click(QStringLiteral("add"));

        // Delete takes the current word out without a question.
        ASSERT_EQ(aktualni(lekceOkno), QStringLiteral("thaenkqq"));
        // Raises the list's signal directly with key code 46, Delete. The count goes from 4 back
        // to 3, leaving the two original words and "house".
        Q_EMIT lekceOkno.prehled().KeyUp(46, 0);
        EXPECT_EQ(jidlo->Count(), 3);
        EXPECT_TRUE(zpravy.shown().empty());
        lekceOkno.reject();
    });
    jidlo->UpravSlovicka();
    // The id is set at the end of the inner handler, so an empty one means that the steps in the
    // windows did not run through.
    EXPECT_FALSE(noveId.isEmpty());
    // Loads the lesson afresh, so the count comes from what was stored and not from the object the
    // windows changed.
    EXPECT_EQ(nactiLekci(fixture::kFood)->Count(), 3);
}

// Enter on a word not found opens the new word dialog in its English box, the caret after the text it was
// given, so the user types on; each Enter, main or keypad, walks on to the entry of the next ticked box and
// the last one creates the word. Tab goes as the rows read. No push button is the dialog's default: an Enter
// on a check box creates the word as well, and none presses the picture's "..." or "X".
TEST_F(LessonWordsTest, TheNewWordDialogOpensInTheEnglishBoxAndEnterWalksOnToTheWord) {
    std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
    ASSERT_EQ(jidlo->Count(), 2);
    // Types a word that will not be found into whichever widget has the focus, presses Return and
    // runs the given steps in the dialog that opens. It relies on the add-word window having its
    // search box focused, both at the start and after an earlier word was created.
    const auto vytvor = [&](frmSkupinaPridat& pridat, const QString& slovo,
                            const std::function<void(frmSlovickoPridat&)>& vDialogu) {
        // Checks inside a handler are silently skipped if its window never opens; this flag turns
        // that into a failure.
        bool otevreno = false;
        naOkne<frmSlovickoPridat>([&](frmSlovickoPridat& nove) {
            otevreno = true;
            // Closes the dialog when the handler is left, also when a failed ASSERT returns from
            // it early. Otherwise the call that opened the window would keep waiting.
            const ZavriNaKonci zavri(nove);
            // QApplication::focusWidget() gives a widget only while a window of the application is
            // active, so activation comes before every focus check.
            ASSERT_TRUE(aktivuj(nove));
            for (const QPushButton* b : nove.findChildren<QPushButton*>())
                EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
            ASSERT_EQ(QApplication::focusWidget(), &nove.txtAnglicky()) << "the first key types the word";
            // For "qqxz" the caret must stand at 4 with nothing selected. A selection would be
            // replaced by the next key, and the "y" typed later would leave "y" instead of
            // "qqxzy".
            EXPECT_EQ(nove.txtAnglicky().cursorPosition(), slovo.size());
            EXPECT_FALSE(nove.txtAnglicky().hasSelectedText());
            vDialogu(nove);
        });
        ASSERT_TRUE(aktivuj(pridat));
        QTest::keyClicks(QApplication::focusWidget(), slovo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(otevreno);
    };
    naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& pridat) {
        const ZavriNaKonci zavri(pridat);
        vytvor(pridat, QStringLiteral("qqxz"), [](frmSlovickoPridat& nove) {
            // The expected order starts behind the English box and ends in it, a full round, so
            // the Enters that follow start from the English box again.
            QList<QWidget*> poradi{&nove.chcVyslovnost(), &nove.txtVyslovnost(), &nove.chcCesky(),
                                   &nove.txtCesky(),      &nove.chcVysvetleni(), &nove.txtVysvetleni()};
            for (QPushButton* b : nove.findChildren<QPushButton*>())
                poradi << b;
            poradi << &nove.cmdOk() << &nove.cmdKonec() << &nove.txtAnglicky();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("y"));
            EXPECT_EQ(nove.txtAnglicky().text(), QStringLiteral("qqxzy"));
            ocekavejTab(poradi);
            // Enter and the keypad's Enter in turn, each to the entry with the focus.
            const QList<std::pair<QWidget*, QString>> cesta{{&nove.txtVyslovnost(), QStringLiteral("kju")},
                                                           {&nove.txtCesky(), QStringLiteral("fronta")},
                                                           {&nove.txtVysvetleni(), QStringLiteral("a line")}};
            // The index modulo the number of keys picks the Enter for each step. Three Enters
            // reach the three entries, and the one after the loop is the fourth, which creates the
            // word.
            for (qsizetype i = 0; i < cesta.size(); ++i) {
                const Klavesa& enter = kEnterKeys[static_cast<size_t>(i) % kEnterKeys.size()];
                QTest::keyClick(QApplication::focusWidget(), enter.klavesa, enter.modifikatory);
                // Stops before typing if the focus is elsewhere, as the text would land in the
                // wrong box.
                ASSERT_EQ(QApplication::focusWidget(), cesta[i].first) << enter.nazev;
                QTest::keyClicks(QApplication::focusWidget(), cesta[i].second);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_FALSE(nove.isVisible()) << "the word is created";
        });
        ASSERT_EQ(jidlo->Count(), 3);
        // Looks the word up by its English text, so the test does not depend on where in the
        // lesson it was put.
        const C_slovicko* prvni = nullptr;
        for (int i = 0; i < jidlo->Count(); ++i)
            if (jidlo->Item(i)->Anglicky() == QStringLiteral("qqxzy"))
                prvni = jidlo->Item(i);
        ASSERT_NE(prvni, nullptr);
        EXPECT_EQ(prvni->Cesky(), QStringLiteral("fronta"));
        EXPECT_EQ(prvni->Vysvetleni(), QStringLiteral("a line"));
        EXPECT_EQ(prvni->ObrazekStr(), QStringLiteral("<none>"));

        vytvor(pridat, QStringLiteral("qqwv"), [](frmSlovickoPridat& nove) {
            // A single Tab leads from the English box to the pronunciation check box, where the
            // Return is then pressed.
            ocekavejTab({&nove.chcVyslovnost()});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(nove.isVisible()) << "Enter on a check box creates the word";
        });
        EXPECT_EQ(jidlo->Count(), 4);
    });
    // An empty start text keeps the add-word window open after a word is added, which lets the
    // handler create two words in one opening: 2 + 2 = 4.
    jidlo->PridatSlovickoForm(QString());
    EXPECT_EQ(nactiLekci(fixture::kFood)->Count(), 4);
}

TEST_F(LessonWordsTest, AnEmptyLessonShowsItsTextAndKeysDoNothing) {
    C_skupina prazdna;
    prazdna.setNazev(QStringLiteral("Prázdná"));
    ASSERT_TRUE(prazdna.Uloz());
    naOkne<frmSkupinaSlovicka>([](frmSkupinaSlovicka& okno) {
        EXPECT_EQ(okno.prehled().NicNenalezeno(), QStringLiteral("V lekci nejsou žádná slovíčka."));
        // With -1 there is no current word for the keys and buttons below to act on. The codes
        // 113, 115 and 46 are F2, F4 and Delete.
        EXPECT_EQ(okno.prehled().ListIndex(), -1);
        // No card, no editor, nothing removed: no window opens over this one.
        for (int klavesa : {113, 115, 46})
            Q_EMIT okno.prehled().KeyUp(klavesa, 0);
        Q_EMIT okno.ribbon().Click(QStringLiteral("editw"));
        Q_EMIT okno.ribbon().Click(QStringLiteral("del"));
        // A further modal window would have taken this place, so the lesson window being the
        // active one shows that none was left open.
        EXPECT_EQ(QApplication::activeModalWidget(), &okno);
        okno.reject();
    });
    prazdna.UpravSlovicka();
    EXPECT_EQ(prazdna.Count(), 0);
}

// The same lesson is opened twice, first with a start text and then with an empty one, to show
// that closing after one word is not carried over. Each opening adds one word, so the count ends
// at 2 + 1 + 1 = 4.
TEST_F(LessonWordsTest, AStartTextClosesAfterOneWordOnlyForThatOpening) {
    std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
    naOkne<frmSkupinaPridat>([](frmSkupinaPridat& okno) {
        EXPECT_TRUE(okno.ZavritPoPridani());
        // The start text has already been searched for when the window opens; nothing is typed
        // here.
        EXPECT_EQ(okno.Vysledky().Item(0)->Anglicky(), QStringLiteral("house"));
        okno.PridatDoSkupiny(QString::number(fixture::kHouse));
        EXPECT_FALSE(okno.isVisible());
    });
    jidlo->PridatSlovickoForm(QStringLiteral("house"));
    naOkne<frmSkupinaPridat>([](frmSkupinaPridat& okno) {
        EXPECT_FALSE(okno.ZavritPoPridani());
        okno.PridatDoSkupiny(QString::number(fixture::kDog));
        EXPECT_TRUE(okno.isVisible());
        okno.reject();
    });
    jidlo->PridatSlovickoForm(QString());
    EXPECT_EQ(jidlo->Count(), 4);
}

// The words window opens on its list; Tab reaches the tool bar and goes round, and the bar's keys press its
// buttons as a click does: Space opens the current word's card, Return and the keypad's Enter remove it.
TEST_F(LessonWordsTest, TabReachesTheToolBarWhoseKeysPressItsButtons) {
    std::unique_ptr<C_skupina> jidlo = nactiLekci(fixture::kFood);
    ASSERT_EQ(jidlo->Count(), 2);
    bool videno = false;
    naOkne<frmSkupinaSlovicka>([&](frmSkupinaSlovicka& okno) {
        videno = true;
        const ZavriNaKonci zavri(okno);
        ASSERT_TRUE(aktivuj(okno));
        ASSERT_EQ(QApplication::focusWidget(), &okno.prehled()) << "the first key is the list's";
        // The last step leaves the focus on the tool bar, where the key presses that follow need
        // it.
        ocekavejTab({&okno.ribbon(), &okno.prehled(), &okno.ribbon()});
        EXPECT_EQ(tlacitkaKlavesami(okno.ribbon()),
                  (QStringList{"add", "edit", "print", "export", "editw", "del"}));

        // Taken before the card opens, so that its title can be compared with the word that was
        // current at the press.
        const QString prvni = aktualni(okno);
        QString karta;
        naOkne<frmSlovickoKarta>([&](frmSlovickoKarta& k) {
            karta = k.windowTitle();
            k.reject();
        });
        ASSERT_TRUE(stiskniKlavesou(okno.ribbon(), QStringLiteral("Karta"), Qt::Key_Space));
        EXPECT_EQ(karta, QStringLiteral("Karta o slovíčku: ") + prvni);
        ASSERT_TRUE(aktivuj(okno));
        // The focus is back on the list and not on the bar, which is why each later press of a
        // button is preceded by a Tab to the bar.
        EXPECT_EQ(QApplication::focusWidget(), &okno.prehled()) << "as after a click";

        // "Přidat" opens the add-word window, which opens in its search box and walks the same way.
        bool pridatOtevreno = false;
        naOkne<frmSkupinaPridat>([&](frmSkupinaPridat& pridat) {
            pridatOtevreno = true;
            const ZavriNaKonci zavri(pridat);
            ASSERT_TRUE(aktivuj(pridat));
            QLineEdit* hledani = pridat.ribbon().textovePole();
            ASSERT_EQ(QApplication::focusWidget(), hledani) << "the first key searches";
            ocekavejTab({&pridat.prehled(), &pridat.ribbon(), hledani});
            // Going round ended in the search box; one step back reaches the bar, whose buttons
            // are then worked by keys.
            QTest::keyClick(hledani, Qt::Key_Backtab);
            EXPECT_EQ(tlacitkaKlavesami(pridat.ribbon()), (QStringList{"en", "cz", "add", "edit", "create"}));
            ASSERT_TRUE(stiskniKlavesou(pridat.ribbon(), QStringLiteral("česky"), Qt::Key_Return));
            EXPECT_TRUE(pridat.Vysledky().FiltrCesky());
        });
        ocekavejTab({&okno.ribbon()});
        ASSERT_TRUE(stiskniKlavesou(okno.ribbon(), QStringLiteral("Přidat"), Qt::Key_Space));
        EXPECT_TRUE(pridatOtevreno);
        ASSERT_TRUE(aktivuj(okno));

        const std::pair<Qt::Key, Qt::KeyboardModifiers> odebrani[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                      {Qt::Key_Enter, Qt::KeypadModifier}};
        // Counts down with each press: 2 words become 1 after Return and 0 after the keypad's
        // Enter. The second press needs the remaining word to have become current.
        int zbyva = 2;
        for (const auto& [klavesa, modifikator] : odebrani) {
            ocekavejTab({&okno.ribbon()});
            ASSERT_TRUE(stiskniKlavesou(okno.ribbon(), QStringLiteral("Odstranit"), klavesa, modifikator));
            EXPECT_EQ(okno.Skupina().Count(), --zbyva) << klavesa;
        }
    });
    jidlo->UpravSlovicka();
    EXPECT_TRUE(videno);
    EXPECT_EQ(nactiLekci(fixture::kFood)->Count(), 0);
}

} // namespace
