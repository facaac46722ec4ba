// Page 4, "Slovníček", in the frame for Petr, who has answered "ant" and "apple" but not "arm", "car" or
// "bee": the letter mode lists only his answered words, typing searches all words and unmarks the letter,
// "česky" searches the Czech meanings, the current word plays one second after the last change or at once
// when pressed again, the keys reach the word card and editor, and "Tisk" finds no printer.
#include "small_dictionary_fixture.h"

namespace {

using namespace testsupport;
using namespace testsupport::fixture;

// Petr's two answered words are the whole result here although "arm" also begins with "a": the
// page opens with the answered-only mode on and the letter A marked.
TEST_F(SmallDictionary, LetterModeListsOnlyTheWordsTheUserHasAnswered) {
    EXPECT_EQ(app::frmmain().windowTitle(), QStringLiteral("Slovníček - Tarvenix"));
    EXPECT_EQ(radek(kPetr, 10), QStringLiteral("4"));
    EXPECT_EQ(stranka->OptionSetting1().Count(), 26);
    // The marked letter is a zero-based index from A, so A is 0 and B is 1; -1 stands for no
    // marked letter.
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 0);
    EXPECT_TRUE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_TRUE(oznaceno(QStringLiteral("Vyzkoušená")));
    EXPECT_EQ(slova(), (QStringList{"ant", "apple"}));

    pismeno(u'B');
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 1);
    EXPECT_TRUE(slova().isEmpty());
    EXPECT_EQ(stranka->Prehled1().NicNenalezeno(),
              QStringLiteral("Dosud jste nevyzkoušeli žádné slovíčko začínající na toto písmeno."));

    // "Vyzkoušená" switches to all words of the letter and back.
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
    // The first click lifts the limit to answered words but keeps the letter B, so the unanswered
    // "bee" appears. The second click brings the limit back, and the list is empty again with
    // index 1 still marked.
    EXPECT_EQ(slova(), QStringList{"bee"});
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
    EXPECT_TRUE(slova().isEmpty());
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), 1);
}

TEST_F(SmallDictionary, TypingSearchesAllWordsAndTheLetterItselfEmptiesTheBox) {
    // Petr has not answered "arm", so finding it proves that typing leaves the answered-only mode
    // as well as the letter.
    hledej(QStringLiteral("ar"));
    EXPECT_EQ(slova(), QStringList{"arm"});
    EXPECT_EQ(stranka->OptionSetting1().vybrana(), -1) << "the letter is unmarked";
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    // The text for an empty list follows the mode, not the result: it is already the search text
    // while "arm" is listed.
    EXPECT_EQ(stranka->Prehled1().NicNenalezeno(), QStringLiteral("Vyhledávání neodpovídá žádné slovíčko."));

    // A lone "A" acts as choosing that letter, which is why the box empties. The answered-only
    // mode stays off after the search for "ar", so "arm" is listed too.
    hledej(QStringLiteral("A"));
    EXPECT_TRUE(stranka->MyRibbon1().textovePole()->text().isEmpty());
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"}));
    stranka->MyRibbon1().textovePole()->clear();
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"})) << "an emptied box leaves the last result";
}

TEST_F(SmallDictionary, CzechInLetterModeSearchesTheCzechMeaningsOfTheLetter) {
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("česky"));
    EXPECT_TRUE(oznaceno(QStringLiteral("česky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));
    // With nothing typed, the marked letter A is what is searched for, now in the meanings. That
    // finds "car", whose English word begins with another letter.
    EXPECT_EQ(slova(), QStringList{"car"});
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("anglicky"));
    // Going back to English does not bring back the answered-only mode; otherwise "arm" would be
    // absent.
    EXPECT_EQ(slova(), (QStringList{"ant", "apple", "arm"}));
}

TEST_F(SmallDictionary, TheCurrentWordPlaysOnceASecondAfterTheLastChangeOrAtOnceWhenPressedAgain) {
    stranka->Prehled1().setFocus();
    // The test moves the clock itself, so 999 ms and then 1 ms check both sides of the one-second
    // limit without waiting.
    casovace.advanceMs(999);
    EXPECT_TRUE(zvuky.slysene.isEmpty());
    casovace.advanceMs(1);
    EXPECT_EQ(zvuky.slysene, QStringList{"ant"}) << "the first word, a second after the page opened";

    zvuky.slysene.clear();
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    // Each arrow key must restart the second. After the first key 600 + 600 = 1200 ms pass in
    // silence, and the sound comes only 1000 ms after the third key, for "apple", where Down, Up,
    // Down ends.
    casovace.advanceMs(600);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Up);
    casovace.advanceMs(600);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    casovace.advanceMs(999);
    EXPECT_TRUE(zvuky.slysene.isEmpty());
    casovace.advanceMs(1);
    casovace.advanceMs(5000);
    EXPECT_EQ(zvuky.slysene, QStringList{"apple"}) << "once, a second after the last arrow key";

    // The clock does not move between the press and the check, so the sound must come at once. The
    // 5000 ms that follow show that no delayed second playing was left waiting.
    stiskniAktualni();
    EXPECT_EQ(zvuky.slysene, (QStringList{"apple", "apple"}));
    casovace.advanceMs(5000);
    EXPECT_EQ(zvuky.slysene.size(), 2);
}

TEST_F(SmallDictionary, KeysReachTheCardAndEditorAndPrintingFindsNoPrinter) {
    Prehled& seznam = stranka->Prehled1();
    seznam.setFocus();
    QTest::keyClick(&seznam, Qt::Key_F4);
    // Moving from "ant" to "apple" between the keys shows that each opening takes the word current
    // at that moment. The three keys after this move leave two records, one for the editor and one
    // for the card.
    QTest::keyClick(&seznam, Qt::Key_Down);
    QTest::keyClick(&seznam, Qt::Key_F2);
    QTest::keyClick(&seznam, Qt::Key_Return);
    QTest::keyClick(&seznam, Qt::Key_F1);
    EXPECT_EQ(karty.otevrene, (QStringList{"karta ant", "editor apple", "karta apple"}));
    QTest::keyClick(&seznam, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(stranka->window()->focusWidget(), stranka->MyRibbon1().textovePole());

    // The answer is set before the click because the message is shown while the click is being
    // handled.
    zpravy.answer(platform::MsgAnswer::Ok);
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Tisk"));
    ASSERT_EQ(zpravy.shown().size(), 1u);
    EXPECT_EQ(zpravy.shown()[0].text, QStringLiteral("Nebyla nalezena žádná tiskárna."));
}

} // namespace
