// The X-Word generator on seeded words of the running test: the secret word, the rows and where they lie,
// the legend options, the fallback to the vocabulary, and the crossword grid with its recorded answers.
#include "games/c_hry_krizovka.h"
#include "games/krizovka_mrizka.h"
#include "learning/engine_fixture.h"
#include "support/scripted_game_windows.h"

#include <set>

namespace {

using games::c_hry_Krizovka;
using games::KrizovkaMrizka;

// Builds crosswords from small word lists and checks which word the generator puts in which row
// and column. A test fills zk through slova(), picks the secret word with setTajenka() and calls
// Zobraz(), or lets NovaKrizovka() pick one; the rows are then read from the game itself or from a
// KrizovkaMrizka, which must be given the finished crossword with Priprav() first. Scripted
// windows and messages take the place of real ones. In the grid test the typed letters go through
// Vyhodnot() into the database and are read back from there.
class CrosswordGenerator : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: the game's constructor already reads the legend
        // options from the user's settings.
        EngineFixture::SetUp();
        krizovka.emplace();
        krizovka->setZkouseni(&zk);
    }
    // Words of the test; those named in `sObrazkem` have a picture.
    void slova(const QStringList& anglicky, const QStringList& sObrazkem = {}) {
        // Ids start at 1 on every call, so a test that fills the words a second time calls
        // zk.clear() before it.
        int id = 1;
        for (const QString& a : anglicky) {
            C_slovicko* s = pridej(id++, a);
            if (sObrazkem.contains(a)) {
                s->SetObrazekStr(a + QStringLiteral(".jpg"));
                s->SetObrazekExistuje(true);
            }
        }
    }
    // Matches the exact case and returns null for a word that is not in the test; callers use the
    // result unchecked, so they may only name words they have added. After zk.clear() the word has
    // to be looked up again.
    C_slovicko* hledej(const QString& anglicky) {
        for (int i = 0; i < zk.Count(); ++i)
            if (zk.Item(i)->Anglicky() == anglicky)
                return zk.Item(i);
        return nullptr;
    }
    // Rows of the current crossword by their English, "" for an empty row.
    QStringList radky() {
        QStringList r;
        for (int i = 0; i < krizovka->Tajenka()->Anglicky().size(); ++i)
            r << (krizovka->SlovoVKrizovce(i) ? krizovka->SlovoVKrizovce(i)->Anglicky() : QString());
        return r;
    }
    // Taken before an evaluation, this count tells answerRows() where the newly written answers
    // begin.
    int pocetOdpovedi() {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE idz = ?"),
                           {zk.IDZkouseni()}).toInt();
    }
    // The answer row of a word of the grid: its id, no typed text, and the right mark.
    QString radek(const char* slovo, bool spravne) {
        return hledej(QString::fromUtf8(slovo))->ID() + (spravne ? QStringLiteral("||-1") : QStringLiteral("||0"));
    }

    // The order of these members matters: m_herni refers to herni, and krizovka, declared last, is
    // destroyed first, while the scripted windows are still in place.
    testsupport::ScriptedOknaHer herni;
    games::ScopedOknaHer m_herni{herni};
    std::optional<c_hry_Krizovka> krizovka;
};

// "Tea" has a capital so that both the search for a letter and the check for repeated words meet
// mixed case.
const QStringList kSlova{"tree", "rabbit", "elephant", "eagle", "banana", "tiger", "river", "apple",
                         "Tea", "orange", "night", "garden", "teacher", "rat", "bee", "cart"};

TEST_F(CrosswordGenerator, RowsDifferFromTheSecretWordAndEachOtherAndFitTheGrid) {
    slova(kSlova);
    for (uint64_t seed = 0; seed < 40; ++seed) {
        // Each round gets its own seeded source, declared before the scope that points to it; the
        // same seed gives the same crossword again when a round fails.
        platform::SeededRandom nahoda(seed);
        platform::ScopedServices sluzby({.clock = &m_hodiny, .random = &nahoda, .messages = &m_zpravy});
        ASSERT_TRUE(krizovka->NovaKrizovka());
        const QString tajenka = krizovka->Tajenka()->Anglicky();
        // The set starts with the secret word, so insert() reports a repeat both for a row equal
        // to it and for two equal rows.
        std::set<QString> videno{tajenka.toLower()};
        for (int r = 0; r < tajenka.size(); ++r) {
            const C_slovicko* s = krizovka->SlovoVKrizovce(r);
            if (!s)
                continue;
            EXPECT_TRUE(videno.insert(s->Anglicky().toLower()).second) << s->Anglicky().toStdString();
            EXPECT_TRUE(s->Anglicky().contains(tajenka.at(r), Qt::CaseInsensitive));
            // The secret column is 14 and Pozice() counts from 1, so a row starts in column 15 -
            // Pozice() and ends in 14 + Za(). With "act" for the letter C, Pozice() is 2 and Za()
            // is 1: columns 13 to 15.
            EXPECT_GE(15 - krizovka->Pozice(r), 0);
            EXPECT_LE(14 + krizovka->Za(r), 24);
        }
    }
}

// A row runs at most 14 letters before the secret column and 10 after it, so that it fills the drawn
// columns 0 to 24 and no more. The word one letter too long on either side comes first and is refused.
TEST_F(CrosswordGenerator, RowsRunToTheEdgesOfTheDrawnColumnsAndNoFurther) {
    struct Pripad {
        const char* popis;
        QString prilis, nejdelsi;
        int prvni, posledni;
    };
    // In "abcdefghijklmnoq" the q is the 16th letter, which would start the row in column -1; as
    // the 15th it starts in column 0. Eleven letters after the q would end in column 25, ten end
    // in 24.
    for (const Pripad& p : {Pripad{"before the column", "abcdefghijklmnoq", "abcdefghijklmnq", 0, 14},
                            Pripad{"past the column", "qabcdefghijk", "qabcdefghij", 14, 24}}) {
        SCOPED_TRACE(p.popis);
        zk.clear();
        slova({"q", p.prilis, p.nejdelsi});
        // A fresh game, as the row table of an earlier crossword has a say in which words the next
        // one may take.
        krizovka.emplace();
        krizovka->setZkouseni(&zk);
        krizovka->setTajenka(hledej(QStringLiteral("q")));
        krizovka->Zobraz();
        EXPECT_EQ(radky(), QStringList{p.nejdelsi});
        KrizovkaMrizka m;
        m.Priprav(*krizovka);
        EXPECT_EQ(m.PrvniSloupec(0), p.prvni);
        EXPECT_EQ(m.PosledniSloupec(0), p.posledni);
        EXPECT_TRUE(m.JeBunka(0, p.prvni) && m.JeBunka(0, p.posledni));
        EXPECT_FALSE(m.JeBunka(0, p.prvni - 1) || m.JeBunka(0, p.posledni + 1));
    }
}

TEST_F(CrosswordGenerator, KnownTestWordsAndWordsOutsideTheRulesAreNotTaken) {
    slova({"tree", "eel", "ice cream", "reed", "ee"});
    // Steps of 60 let three right answers bring a word to a knowledge of 100 or more, which the
    // assertion below makes sure of before the crossword is built.
    zk.Nastaveni().PrirustekSMT = zk.Nastaveni().PrirustekMTM = zk.Nastaveni().PrirustekLTM = 60;
    for (const char* znamy : {"eel", "reed"})
        for (int i = 0; i < 3; ++i)
            hledej(QString::fromLatin1(znamy))->HodnoceniSlovicka(true, zk, QString());
    ASSERT_GE(hledej(QStringLiteral("eel"))->AktualniZnalost(), 100);
    krizovka->setTajenka(hledej(QStringLiteral("tree")));
    krizovka->Zobraz();
    const QStringList r = radky();
    EXPECT_FALSE(r.contains(QStringLiteral("eel")));
    EXPECT_FALSE(r.contains(QStringLiteral("reed")));
    EXPECT_FALSE(r.contains(QStringLiteral("ice cream")));
    // Row 2 is the first E of "tree"; with "eel" and "reed" known and "ice cream" holding a space,
    // "ee" is the one word of the test left for it.
    EXPECT_EQ(r[2], QStringLiteral("ee"));
}

TEST_F(CrosswordGenerator, PictureOptionAloneTakesOnlyWordsWithPictures) {
    slova(kSlova, {"rabbit", "eagle", "elephant", "Tea"});
    krizovka->setZobrazitCesky(false);
    krizovka->setZobrazitVysvetleni(false);
    krizovka->setTajenka(hledej(QStringLiteral("tree")));
    // A hint with all options off shows everything, so the endless path is the one that filters.
    herni.krizovka = [&](c_hry_Krizovka&) {};
    // The scripted window does nothing and returns, so this call comes back and the crosswords
    // below are made in the endless mode.
    krizovka->SpustnekonecneZkouseni();
    for (int seed = 0; seed < 10; ++seed) {
        ASSERT_TRUE(krizovka->NovaKrizovka());
        for (int i = 0; i < krizovka->Tajenka()->Anglicky().size(); ++i)
            if (C_slovicko* s = krizovka->SlovoVKrizovce(i)) {
                EXPECT_TRUE(s->ObsahujeObrazek()) << s->Anglicky().toStdString();
            }
    }
}

// Neither word of the test can fill the X row, so its only cell is the one in column 14, and the
// caret asked for at 0 ends up there.
TEST_F(CrosswordGenerator, RowWithoutWordShowsItsLetterInTheSecretColumn) {
    slova({"xyzzy", "dog"});
    krizovka->setTajenka(hledej(QStringLiteral("xyzzy")));
    krizovka->Zobraz();
    KrizovkaMrizka mrizka;
    mrizka.Priprav(*krizovka);
    ASSERT_FALSE(mrizka.MaSlovo(0));
    EXPECT_EQ(mrizka.Popisek(0), QStringLiteral("X"));
    EXPECT_EQ(14 - mrizka.Pozice(0), 14);
    mrizka.NastavKurzor(0, 0);
    EXPECT_EQ(mrizka.KurzorSloupec(), 14);
}

TEST_F(CrosswordGenerator, NoUsableSecretWordOrTooLongHintGivesTheMessage) {
    slova({"ice cream", "don't", "a-b"});
    // One answer for each of the two attempts: the endless run finds only words with a space, an
    // apostrophe or a hyphen, and the hint gets a word of 27 letters. Neither may open the
    // crossword window.
    m_zpravy.answer(platform::MsgAnswer::Ok).answer(platform::MsgAnswer::Ok);
    krizovka->SpustnekonecneZkouseni();
    C_slovicko* dlouhe = pridej(99, QStringLiteral("abcdefghijklmnopqrstuvwxyza"));
    krizovka->setTajenka(dlouhe);
    krizovka->Zobraz();
    EXPECT_TRUE(herni.zaznam.isEmpty());
    ASSERT_EQ(m_zpravy.shown().size(), 2U);
    for (const platform::Message& m : m_zpravy.shown())
        EXPECT_EQ(m.text, QStringLiteral("S touto tajenkou nelze sestavit křížovku"));
}

TEST_F(CrosswordGenerator, SettingsNeedOkAndALegendOption) {
    EXPECT_FALSE(krizovka->ZobrazNastaveni());
    // Ok alone is not enough while the three legend options are off. They stay off in the same
    // game, so the next dialog, which turns on the picture only, shows that one option will do.
    herni.krizovkaNastaveni = [](c_hry_Krizovka& k) {
        k.setZobrazitCesky(false);
        k.setZobrazitVysvetleni(false);
        k.setZobrazitObrazek(false);
        k.setNastaveniVporadku(true);
    };
    EXPECT_FALSE(krizovka->ZobrazNastaveni());
    herni.krizovkaNastaveni = [](c_hry_Krizovka& k) {
        k.setZobrazitObrazek(true);
        k.setNastaveniVporadku(true);
    };
    EXPECT_TRUE(krizovka->ZobrazNastaveni());
}

TEST_F(CrosswordGenerator, LegendOptionsComeFromSettings) {
    Uzivatel().SetVlastnost(42, 0, false, true);
    Uzivatel().SetVlastnost(43, 0, true, true);
    Uzivatel().SetVlastnost(44, 0, false, true);
    // Made after the settings are stored, since they are read on construction: 42 is the Czech
    // text, 43 the explanation, 44 the picture.
    const c_hry_Krizovka nova;
    EXPECT_FALSE(nova.ZobrazitCesky());
    EXPECT_TRUE(nova.ZobrazitVysvetleni());
    EXPECT_FALSE(nova.ZobrazitObrazek());
}

TEST_F(CrosswordGenerator, GridTypingCaretAndEvaluationRecordsRows) {
    slova({"cat", "act", "tab", "bat"});
    krizovka->setTajenka(hledej(QStringLiteral("cat")));
    krizovka->Zobraz();
    ASSERT_EQ(radky(), QStringList({"act", "tab", "bat"}));
    KrizovkaMrizka m;
    m.Priprav(*krizovka);
    m.UpravKurzor();
    // "act": C is its 2nd letter, so the row starts in column 13.
    EXPECT_EQ(m.KurzorSloupec(), 13);
    // Filling the last cell of a row moves the caret on to the next row; key 38 moves it up and
    // stops at row 0, key 13 moves it down.
    for (QChar z : QStringLiteral("act"))
        m.Pis(z);
    EXPECT_EQ(m.KurzorRadek(), 1);
    m.Klavesa(38);
    EXPECT_EQ(m.KurzorRadek(), 0);
    m.Klavesa(38);
    EXPECT_EQ(m.KurzorRadek(), 0);
    m.Klavesa(13);
    EXPECT_EQ(m.KurzorRadek(), 1);
    for (QChar z : QStringLiteral("tx"))
        m.Pis(z);
    // Two letters were typed, so the third press of key 8 finds the caret already in the first
    // cell and must leave it there.
    m.Klavesa(8);
    m.Klavesa(8);
    m.Klavesa(8);
    EXPECT_EQ(m.KurzorSloupec(), m.PrvniSloupec(1));
    for (QChar z : QStringLiteral("ta"))
        m.Pis(z); // the last cell stays empty
    // The caret stands in column 15, the empty end of "tab", but "bat" covers columns 12 to 14, so
    // it is pulled back to 14. The second press of 40 finds no further row.
    m.Klavesa(40);
    m.Klavesa(40);
    EXPECT_EQ(m.KurzorRadek(), 2);
    EXPECT_EQ(m.KurzorSloupec(), m.PosledniSloupec(2));
    // Key 36 goes to the start of the row. Filling the last row has no next row to move to, so the
    // caret returns to its first cell.
    m.Klavesa(36);
    for (QChar z : QStringLiteral("bat"))
        m.Pis(z);
    EXPECT_EQ(m.KurzorRadek(), 2);
    EXPECT_EQ(m.KurzorSloupec(), m.PrvniSloupec(2));
    const int pred = pocetOdpovedi();
    m.Vyhodnot();
    // One answer is stored per row, in row order; the single empty cell makes the whole of "tab"
    // wrong.
    EXPECT_EQ(testsupport::answerRows(db(), zk.IDZkouseni(), pred),
              (QStringList{radek("act", true), radek("tab", false), radek("bat", true)}));
    EXPECT_TRUE(m.Spravne(0, 14));
    EXPECT_FALSE(m.Spravne(1, m.PosledniSloupec(1)));
    EXPECT_EQ(m.BarvaBunky(1, m.PosledniSloupec(1)), 0xC0C0FFU);
    EXPECT_EQ(m.BarvaBunky(0, 14), 0x00C000U);
    EXPECT_EQ(hledej(QStringLiteral("tab"))->GrafShort(), QStringLiteral("-"));
    EXPECT_EQ(hledej(QStringLiteral("act"))->GrafShort(), QStringLiteral("+"));
    m.ZobrazReseni();
    EXPECT_EQ(m.TextBunky(1, m.PosledniSloupec(1)), QStringLiteral("B"));
}

// Rows of a crossword stay valid after the test's words are replaced: the row table keeps texts only.
TEST_F(CrosswordGenerator, NextCrosswordAfterTheTestReloadedRefusesOldTexts) {
    slova({"cat", "act", "tab", "cab", "bat"});
    krizovka->setTajenka(hledej(QStringLiteral("cat")));
    krizovka->Zobraz();
    ASSERT_EQ(radky(), QStringList({"act", "tab", "bat"}));
    zk.clear();
    slova({"cat", "act", "tab", "cab", "bat"});
    krizovka->setTajenka(hledej(QStringLiteral("cat")));
    // The table is overwritten row by row. Row C passes over "act", still there from the first
    // crossword, and takes "cab"; that frees "act" for row A, which in turn frees "tab" for row T.
    krizovka->Zobraz();
    // Row 1 may not take "act" while the old row 0 still holds it; each later row is freed in turn.
    EXPECT_EQ(radky(), QStringList({"cab", "act", "tab"}));
}

} // namespace
