// "Slovníček" control by control: the letters at both ends of the alphabet in either mode, each language
// button changing the language alone (the text searched and the mode's marks stay as they were), searches for
// texts a reader may take for other data, and "Tisk" printing exactly the words listed at that moment.
#include "small_dictionary_fixture.h"

namespace {

using namespace testsupport;

class SmallDictionaryModes : public SmallDictionary {
protected:
    void SetUp() override {
        SmallDictionary::SetUp();
        slovo(45, "zoo", "zoologická zahrada", true);
        slovo(46, "zebra", "zebra", false);
        slovo(47, "yak", "jak", false);
        slovo(48, "o'clock", "hodin; \"přesně\" <čas> & spol.", false);
        klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
        klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
        ASSERT_EQ(slova(), (QStringList{"ant", "apple"}));
    }
    bool pismenoOznaceno(QChar p) const { return stranka->OptionSetting1().vybrana() == p.unicode() - u'A'; }
    // The letter chosen with the keys of the letter list, which scrolls to the letters at its end.
    void pismenoKlavesou(QChar p) {
        controls::OptionSetting& pismena = stranka->OptionSetting1();
        pismena.setFocus();
        QTest::keyClick(&pismena, p == u'Z' ? Qt::Key_End : Qt::Key_Home);
        for (int i = 0; p != u'Z' && i < p.unicode() - u'A'; ++i)
            QTest::keyClick(&pismena, Qt::Key_Down);
    }
};

// The first and the last letter, in letter mode (the words Petr answered) and in search mode (all words).
TEST_F(SmallDictionaryModes, TheLettersAtBothEndsListTheirWordsInEitherMode) {
    const struct {
        QChar pismeno;
        bool vyzkousena;
        QStringList slova;
    } pripady[] = {
        {u'Z', true, {"zoo"}},
        {u'A', true, {"ant", "apple"}},
        {u'Z', false, {"zebra", "zoo"}},
        {u'A', false, {"ant", "apple", "arm"}},
        {u'Y', true, {}},
        {u'Y', false, {"yak"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message()
                     << QString(p.pismeno).toStdString() << (p.vyzkousena ? " tested" : " all"));
        if (oznaceno(QStringLiteral("Vyzkoušená")) != p.vyzkousena)
            klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Vyzkoušená"));
        pismenoKlavesou(p.pismeno);
        EXPECT_TRUE(pismenoOznaceno(p.pismeno));
        EXPECT_EQ(oznaceno(QStringLiteral("Vyzkoušená")), p.vyzkousena) << "a letter keeps the mode";
        EXPECT_EQ(slova(), p.slova);
        EXPECT_EQ(stranka->Prehled1().ListIndex(), 0)
            << "the first word is current, also in a list that fills";
        EXPECT_EQ(stranka->Prehled1().GetAktualId().isEmpty(), p.slova.isEmpty());
        EXPECT_EQ(stranka->Prehled1().NicNenalezeno(),
                  p.vyzkousena
                      ? QStringLiteral("Dosud jste nevyzkoušeli žádné slovíčko začínající na toto písmeno.")
                      : QStringLiteral("Vyhledávání neodpovídá žádné slovíčko."));
    }
}

// "česky" and "anglicky" change the language of the search and nothing else: the text in the box stays and
// the same text is searched again in the other language.
TEST_F(SmallDictionaryModes, EachLanguageButtonChangesTheLanguageAlone) {
    hledej(QStringLiteral("za"));
    EXPECT_TRUE(slova().isEmpty()) << "no English word begins with \"za\"";
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("česky"));
    EXPECT_TRUE(oznaceno(QStringLiteral("česky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_EQ(stranka->MyRibbon1().textovePole()->text(), QStringLiteral("za"));
    EXPECT_EQ(slova(), QStringList{"zoo"}) << "\"zoologická zahrada\" holds a word beginning with \"za\"";
    EXPECT_FALSE(oznaceno(QStringLiteral("Vyzkoušená")));

    hledej(QStringLiteral("ze"));
    EXPECT_EQ(slova(), QStringList{"zebra"});
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("anglicky"));
    EXPECT_TRUE(oznaceno(QStringLiteral("anglicky")));
    EXPECT_FALSE(oznaceno(QStringLiteral("česky")));
    EXPECT_EQ(stranka->MyRibbon1().textovePole()->text(), QStringLiteral("ze"));
    EXPECT_EQ(slova(), QStringList{"zebra"});
    hledej(QStringLiteral("zo"));
    EXPECT_EQ(slova(), QStringList{"zoo"});
}

// Texts with an apostrophe, quotes, markup, an ampersand, a semicolon and Czech letters are searched as they
// are: in English from the word's start, in Czech from the start of the meaning or of a word in it.
TEST_F(SmallDictionaryModes, SearchesForTextsThatLookLikeOtherDataFindTheirWordOrSayNone) {
    const struct {
        bool cesky;
        const char* text;
        QStringList slova;
    } pripady[] = {
        {false, "o'c", {"o'clock"}},
        {false, "o'clock;", {}},
        {false, "<b>", {}},
        {false, "'", {}},
        {true, "hodin;", {"o'clock"}},
        {true, "\"př", {"o'clock"}},
        {true, "<čas>", {"o'clock"}},
        {true, "&", {"o'clock"}},
        {true, "včel", {"bee"}},
        {true, "VČEL", {"bee"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        if (oznaceno(QStringLiteral("česky")) != p.cesky)
            klikNaTlacitko(stranka->MyRibbon1(),
                           p.cesky ? QStringLiteral("česky") : QStringLiteral("anglicky"));
        hledej(QString::fromUtf8(p.text));
        EXPECT_EQ(slova(), p.slova);
        EXPECT_EQ(stranka->Prehled1().NicNenalezeno(),
                  QStringLiteral("Vyhledávání neodpovídá žádné slovíčko."));
    }
}

TEST_F(SmallDictionaryModes, TiskPrintsExactlyTheWordsListed) {
    karty.tiskarna = true;
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Tisk"));
    hledej(QStringLiteral("z"));
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Tisk"));
    pismenoKlavesou(u'Y');
    klikNaTlacitko(stranka->MyRibbon1(), QStringLiteral("Tisk"));
    EXPECT_EQ(karty.otevrene, (QStringList{"tisk ant,apple", "tisk zebra,zoo", "tisk yak"}));
    EXPECT_TRUE(zpravy.shown().empty());
}

} // namespace
