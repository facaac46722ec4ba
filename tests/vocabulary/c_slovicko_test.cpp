// The word record: its texts and list row, statistics per memory kind, the memory-model arithmetic of an
// answer and the rows it writes, the initial knowledge, and the sentences and forms of a word.
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "word_fixture.h"

namespace {
using namespace testsupport::fixture;
using wordtest::WordFixture;
using wordtest::Zkouseni;

TEST(C_slovicko, ANewWordIsEmptyAndMediaNamesKeepNone) {
    C_slovicko s;
    EXPECT_EQ(s.ID(), "0");
    EXPECT_EQ(s.ObrazekStr(), "");
    EXPECT_EQ(s.Uroven(), 0);
    EXPECT_FALSE(s.ObsahujeObrazek());
    s.SetObrazekStr(QString());
    s.SetZvukStr(QString());
    EXPECT_EQ(s.ObrazekStr(), "<none>");
    EXPECT_EQ(s.ZvukStr(), "<none>");
    s.SetObrazekStr(QStringLiteral("dog.jpg"));
    EXPECT_FALSE(s.ObsahujeObrazek()) << "a name without the stored flag is no picture";
    EXPECT_TRUE(s.SeznamPolozkaObrazek(0).isNull());
    // The flag is kept apart from the name: setting "dog.jpg" did not raise it, and the word
    // counts as having a picture only once both are there.
    s.SetObrazekExistuje(true);
    EXPECT_TRUE(s.ObsahujeObrazek());
}

TEST(C_slovicko, TextsOfCodes) {
    C_slovicko s;
    // Code 9 is a gap inside the range and 11 lies past its end; both give an empty text instead
    // of an error.
    const std::pair<int16_t, const char*> druhy[] = {
        {0, ""}, {1, "noun"}, {4, "determiner"}, {8, "conjunction"}, {9, ""}, {10, "interjection"}, {11, ""}};
    for (const auto& [kod, text] : druhy) {
        s.SetSlovniDruh(kod);
        EXPECT_EQ(s.SlovniDruhStr(), QString::fromUtf8(text)) << kod;
    }
    s.SetVysvetleni(QStringLiteral("a small word"));
    // A code without a text must not leave empty brackets in front of the explanation.
    s.SetSlovniDruh(9);
    EXPECT_EQ(s.VysvetleniRich(), "a small word");
    s.SetSlovniDruh(5);
    EXPECT_EQ(s.VysvetleniRich(), "(verb) a small word");

    s.SetCesky(QStringLiteral("pes"));
    EXPECT_EQ(s.FormaAnglictinaCZ(), "");
    EXPECT_EQ(s.SeznamPolozka(1), "pes");
    s.SetAnglictina(1);
    s.SetForma(3);
    // Both suffixes begin with a space, so they can be appended straight to the Czech text, as
    // list item 1 does. With both codes at 0 they are empty and "pes" stays bare.
    EXPECT_EQ(s.FormaAnglictinaCZ(), " (Br.) (neformální)");
    EXPECT_EQ(s.FormaAnglictinaEN(), " (br.) (informal)");
    EXPECT_EQ(s.SeznamPolozka(1), "pes (Br.) (neformální)");
    EXPECT_EQ(s.SeznamPolozka(9), "");
    EXPECT_TRUE(s.SeznamPolozkaObrazek(13).isNull());

    // The weight doubles with the level as 2^(level - 1): level 0 gives 0.5 and level 7 gives 64.
    s.SetUroven(0);
    EXPECT_DOUBLE_EQ(s.UrovenNormalizovana(), 0.5);
    s.SetUroven(7);
    EXPECT_DOUBLE_EQ(s.UrovenNormalizovana(), 64);
}

TEST(C_slovicko, StatisticsOutsideTheKindsAreIgnoredAndSuccessRoundsHalfToEven) {
    C_slovicko s;
    // A kind out of range is ignored when written and reads as 0, so it cannot touch the values of
    // another kind.
    s.SetAVGUsage(7, 50);
    EXPECT_EQ(s.AVGUsage(7), 0);
    EXPECT_EQ(s.LTM(6), 0);
    // The two halves together pin the rounding: rounding up would turn 74.5 into 75, and cutting
    // off would turn 75.5 into 75.
    s.SetPrumerPoslednichX(74.5f);
    EXPECT_EQ(s.PrumerPoslednichX(), 74);
    s.SetPrumerPoslednichX(75.5f);
    EXPECT_EQ(s.PrumerPoslednichX(), 76);
}

TEST_F(WordFixture, TheUsageSentence) {
    prihlas(kJana); // setting 17 at its default 4
    C_slovicko s;
    // With a usage count of 0 the sentence says the word was not used yet, instead of showing
    // averages of nothing.
    EXPECT_EQ(s.SeznamPolozka(5), "Slovíčko ještě nebylo použito");
    // The sentence takes its count and average from kind 0. The 4 in its last part comes from the
    // user's setting, not from the word.
    s.SetCountUsage(0, 12);
    s.SetAVGUsage(0, 75);
    s.SetPrumerPoslednichX(50);
    EXPECT_EQ(s.SeznamPolozka(5), "Celkem použito: 12x s průměrnou úspěšností: 75%, průměrná úspěšnost "
                                  "posledních 4 použití: 50%");
}

// One right or wrong answer after others, with the knowledge it leaves.
struct Odpoved {
    bool spravne;
    // The round of the answer; the gap that decides the medium-term share is the difference from
    // the round of the previous answer.
    int32_t kolo;
    int32_t znalostPo;
};

// A first right answer gives SMT + LTM = 20 + 48 = 68. A later one adds SMT and a tenth of MTM for
// each round of the gap, at most ten tenths: gap 4 adds 20 + 12, and gaps 10 and 25 both add 20 +
// 30. A wrong answer takes 68 down to 48 and never goes below zero.
TEST_F(WordFixture, AnswersMoveTheKnowledge) {
    struct Pripad {
        const char* nazev;
        Zkouseni zkouseni;
        std::vector<Odpoved> odpovedi;
    };
    Zkouseni zaklad; // SMT 20, MTM 30, LTM 48, no randomness
    // SMT is 0 here, so the only addition at gap 1 is 1.5. From 10 the sum is 11.5, from 11 it is
    // 12.5, and both round to 12. This shows that the total is rounded half to even; rounding the
    // share first would give 13 in the second case.
    Zkouseni mtm15 = zaklad;
    mtm15.smt = 0;
    mtm15.mtm = 15;
    mtm15.ltm = 10;
    Zkouseni mtm15od11 = mtm15;
    mtm15od11.ltm = 11;
    Zkouseni potlac = zaklad;
    // Holding back takes 3 rounds off the gap before the share is worked out. Rounds 1 to 5 leave
    // 4 - 3 = 1, so 68 + 20 + 3 = 91, while rounds 1 to 3 leave less than nothing and add SMT
    // alone.
    potlac.potlac = 3;
    const Pripad pripady[] = {
        {"first right, then wrong", zaklad, {{true, 1, 68}, {false, 2, 48}}},
        {"wrong never below zero", zaklad, {{false, 1, 0}}},
        {"gap 4 adds a share of MTM", zaklad, {{true, 1, 68}, {true, 5, 68 + 20 + 12}}},
        {"gap 1 adds a tenth of MTM", zaklad, {{true, 1, 68}, {true, 2, 68 + 20 + 3}}},
        {"gap 9 adds nine tenths of MTM", zaklad, {{true, 1, 68}, {true, 10, 68 + 20 + 27}}},
        {"gap 10 adds MTM", zaklad, {{true, 1, 68}, {true, 11, 68 + 20 + 30}}},
        {"gap 25 adds MTM", zaklad, {{true, 1, 68}, {true, 26, 68 + 20 + 30}}},
        {"no gap adds only SMT", zaklad, {{true, 1, 68}, {true, 1, 88}}},
        {"held back repetition adds only SMT", potlac, {{true, 1, 68}, {true, 3, 88}}},
        {"held back to gap 0 adds only SMT", potlac, {{true, 1, 68}, {true, 4, 88}}},
        {"held back to gap 1 adds a tenth of MTM", potlac, {{true, 1, 68}, {true, 5, 91}}},
        {"10 + 1.5 rounds to 12", mtm15, {{true, 1, 10}, {true, 2, 12}}},
        {"11 + 1.5 rounds to 12", mtm15od11, {{true, 1, 11}, {true, 2, 12}}},
    };
    for (const Pripad& p : pripady) {
        C_slovicko s;
        s.SetID(QString::number(kHouse));
        // A copy, because the round changes with every answer while the case itself stays
        // constant.
        Zkouseni z = p.zkouseni;
        for (const Odpoved& o : p.odpovedi) {
            z.kolo = o.kolo;
            s.HodnoceniSlovicka(o.spravne, z, QStringLiteral("x"));
            EXPECT_EQ(s.AktualniZnalost(), o.znalostPo) << p.nazev;
            EXPECT_EQ(s.PouzitoVKole(), o.kolo) << p.nazev;
            EXPECT_EQ(s.MinSpravne(), o.spravne) << p.nazev;
        }
    }
}

TEST_F(WordFixture, TheRandomShareOfARightAnswer) {
    Zkouseni z;
    z.nahoda = 10; // the fixed sequence gives 0.5: 5 more
    C_slovicko s;
    s.SetID(QString::number(kHouse));
    s.HodnoceniSlovicka(true, z, QString());
    EXPECT_EQ(s.AktualniZnalost(), 20 + 48 + 5);
}

TEST_F(WordFixture, ARandomValueJustBelowOneStaysBelowTheRate) {
    // As a single-precision number this value would be 1, which would add the whole rate.
    platform::FixedRandom nahoda({0.99999999});
    // Replaces just the random source for this test; the clock and the messages remain those of
    // the fixture.
    platform::ScopedServices sluzby({.clock = &m_hodiny, .random = &nahoda, .messages = &m_zpravy});
    C_slovicko novy;
    // 0.99999999 times 10 is cut down to 9, and the initial knowledge then adds 1.
    novy.PripoctiNahodu(10, 0);
    EXPECT_EQ(novy.AktualniZnalost(), 10); // 9 + 1
    Zkouseni z;
    z.nahoda = 10;
    C_slovicko s;
    s.SetID(QString::number(kHouse));
    // An answer adds the random share without that extra 1, so a rate of 10 contributes at most 9.
    s.HodnoceniSlovicka(true, z, QString());
    EXPECT_EQ(s.AktualniZnalost(), 20 + 48 + 9);
}

TEST_F(WordFixture, TheHistoryOfARun) {
    Zkouseni z;
    C_slovicko s;
    s.SetID(QString::number(kHouse));
    // Set before the run, to show below that a restart does not bring an excluded word back.
    s.SetVyrazenoZeZkouseni(true);
    for (bool spravne : {true, false, true})
        s.HodnoceniSlovicka(spravne, z, QString());
    EXPECT_EQ(s.GrafShort(), "+-+");
    EXPECT_EQ(s.CoutUsageZk(), 3);
    EXPECT_EQ(s.PocetSpravne(), 2);
    EXPECT_EQ(s.PocetChyb(), 1);
    // A restart clears the history, the counts, the knowledge and the last round, but leaves the
    // exclusion as it was.
    s.RestrtZkouseni();
    EXPECT_EQ(s.GrafShort(), "");
    EXPECT_EQ(s.CoutUsageZk(), 0);
    EXPECT_EQ(s.AktualniZnalost(), 0);
    EXPECT_EQ(s.PouzitoVKole(), 0);
    EXPECT_TRUE(s.VyrazenoZeZkouseni());
}

TEST_F(WordFixture, AnAnswerWritesItsRowAndTheMemoryRowsOfTheWayItWasAsked) {
    struct Pripad {
        const char* nazev;
        bool zvuk, anglicky, vysvetleni, obrazek, prvni;
        int32_t zpusob;
        // The memory kinds expected to have a row afterwards. Kind 0 is written in all five cases,
        // together with one kind for the way of asking: 1 for sound, 2 for typed English, 3 for
        // choosing with a picture or explanation shown, 4 for the explanation with the translation
        // first.
        std::vector<int> druhy;
    };
    const Pripad pripady[] = {
        {"typed English", false, true, false, false, false, 0, {0, 2}},
        {"sound first, typed Czech", true, false, false, false, false, 0, {0, 1}},
        {"picture shown, chosen", false, true, false, true, false, 1, {0, 3}},
        {"explanation shown, chosen", false, true, true, false, false, 1, {0, 3}},
        {"explanation, translation first", false, true, true, false, true, 2, {0, 4}},
    };
    // Each case uses its own word ID, 501 to 505, so the queries below cannot pick up rows written
    // by an earlier case.
    int idw = 500;
    for (const Pripad& p : pripady) {
        Zkouseni z;
        z.zvuk = p.zvuk;
        z.anglicky = p.anglicky;
        z.vysvetleni = p.vysvetleni;
        z.obrazek = p.obrazek;
        z.prvni = p.prvni;
        z.zpusob = p.zpusob;
        z.idz = 40000; // run ids beyond 16 bits are kept
        C_slovicko s;
        s.SetID(QString::number(++idw));
        // The apostrophe checks that the answer reaches the database unchanged and does not break
        // the statement that stores it.
        s.HodnoceniSlovicka(true, z, QStringLiteral("it's"));
        std::vector<int> druhy;
        for (auto r = db().query(
                 QStringLiteral("SELECT pamettyp FROM slovnik_ltm WHERE idw = ? ORDER BY pamettyp"), {idw});
             !r.eof(); r.moveNext())
            druhy.push_back(r.field(0).toInt());
        EXPECT_EQ(druhy, p.druhy) << p.nazev;
        auto r = db().query(
            QStringLiteral(
                "SELECT idz, user, odpoved, MinCas, spravne FROM slovnik_statistika WHERE idw = ?"),
            {idw});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.field(0).toInt(), 40000);
        EXPECT_EQ(r.field(1).toInt(), kPetr);
        EXPECT_EQ(r.field(2).toString(), "it's");
        EXPECT_EQ(r.field(3).toInt(), kDnes);
        // A right answer is stored as -1, not 1.
        EXPECT_EQ(r.field(4).toInt(), -1);
    }
}

TEST_F(WordFixture, InitialKnowledgeGivesKnownWordsAHeadStart) {
    // Petr counts a word as known above 60 %; the fixed random value is 0.5.
    struct Pripad {
        float uspech;
        int16_t mira, styl;
        int32_t znalost;
        bool vyrazeno;
    };
    // The limit itself does not count as known: 61 earns the head start, 60 does not. For 61,
    // style 2 gives 61, style 1 gives 31 and style 4 gives none. Style 3 excludes the word instead
    // and leaves the random part, 50 * 0.5 + 1 = 26. Even with a rate of 0 the knowledge starts at
    // 1.
    const Pripad pripady[] = {
        {61, 0, 2, 61, false}, {60, 0, 2, 1, false}, {61, 0, 1, 31, false},
        {61, 50, 3, 26, true}, {61, 0, 4, 1, false}, {10, 0, 3, 1, false},
    };
    for (const Pripad& p : pripady) {
        C_slovicko s;
        s.SetPrumerPoslednichX(p.uspech);
        s.PripoctiNahodu(p.mira, p.styl);
        EXPECT_EQ(s.AktualniZnalost(), p.znalost) << p.uspech << " " << p.styl;
        EXPECT_EQ(s.VyrazenoZeZkouseni(), p.vyrazeno);
    }
}

TEST_F(WordFixture, FormsLoadInKindOrderAndMakeTheSummary) {
    // Kind 2 stored before kind 1, a second past tense, and a form of kind 4 that the summary leaves out.
    for (const auto& [tvar, typ] : {std::pair{"swum", 2}, {"swam", 1}, {"swimmed", 1}, {"swimming", 4}})
        db().insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk"},
                       {kStop, QString::fromUtf8(tvar), typ, QString(), QStringLiteral("<none>")});
    C_slovicko s;
    s.SetID(QString::number(kStop));
    EXPECT_EQ(s.NepravidelnyTvarPocet(), 4);
    EXPECT_EQ(s.NepravidelnyTvar(0)->Tvar(), "swam");
    // Forms of one kind are joined by a slash and the kinds by a comma. The form of kind 4 is
    // missing here although it counts among the four.
    EXPECT_EQ(s.NepravidelnyTvarSouhrn(), "swam/swimmed, swum");
    EXPECT_EQ(s.SeznamPolozka(8), "(swam/swimmed, swum)");
    EXPECT_EQ(s.NepravidelnyTvarPodleTypuAStringu(1, QStringLiteral("swimmed"))->Tvar(), "swimmed");
    // The comparison is case-sensitive, and a text that is not found falls back to the first form
    // of the kind, "swam", rather than to null.
    EXPECT_EQ(s.NepravidelnyTvarPodleTypuAStringu(1, QStringLiteral("Swimmed"))->Tvar(), "swam");
    EXPECT_TRUE(s.NepravidelnyTvarExistujeTyp(4));
    // Without a form of that kind there is nothing to fall back to, so callers must be ready for
    // null.
    EXPECT_EQ(s.NepravidelnyTvarPodleTypu(3), nullptr);
    EXPECT_EQ(s.NepravidelnyTvar(4), nullptr);
    EXPECT_FALSE(s.NepravidelnyTvar(0)->ObsahujeZvuk());
    EXPECT_TRUE(C_slovicko_tvary().ObsahujeZvuk());
}

TEST_F(WordFixture, AWordWithoutFormsOrOnlyOtherForms) {
    db().insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk"},
                   {kHope, QStringLiteral("hoping"), 4, QString(), QString()});
    // One word has no forms and the other has just a form of kind 4. Both must give an empty
    // summary, and the list item must then drop its brackets too.
    for (int idw : {kHouse, kHope}) {
        C_slovicko s;
        s.SetID(QString::number(idw));
        EXPECT_EQ(s.NepravidelnyTvarSouhrn(), "");
        EXPECT_EQ(s.SeznamPolozka(8), "");
        EXPECT_EQ(s.NepravidelnyTvarPodleTypu(1), nullptr);
        EXPECT_FALSE(s.NepravidelnyTvarExistujeTyp(1));
    }
}

TEST_F(WordFixture, EachUserSeesOwnSentencesElseTheShippedOnes) {
    C_slovicko petruv;
    petruv.SetID(QString::number(kDog));
    ASSERT_EQ(petruv.PrikladovaVetaPocet(), 1);
    EXPECT_EQ(petruv.PrikladovaVeta(0)->Veta(), "My dog's bed.");
    // After the change of user a new word object reads the sentences. Petr's own sentence must not
    // reach Jana, who has none for this word and so gets the shipped one.
    prihlas(kJana);
    C_slovicko janin;
    janin.SetID(QString::number(kDog));
    ASSERT_EQ(janin.PrikladovaVetaPocet(), 1);
    EXPECT_EQ(janin.PrikladovaVeta(0)->Veta(), "The dog barks.");
    EXPECT_EQ(janin.PrikladovaVeta(1), nullptr);
    // Own sentences, shipped forms: the two sets are chosen apart.
    C_slovicko go;
    go.SetID(QString::number(kGo));
    go.PrikladovaVetaAdd()->SetVeta(QStringLiteral("Let's go."));
    // The added sentence has to be saved before another object can see it; the fresh word below
    // reads it back from the database.
    go.PrikladovaVetaSave();
    C_slovicko znovu;
    znovu.SetID(QString::number(kGo));
    EXPECT_EQ(znovu.PrikladovaVetaPocet(), 1);
    // Having an own sentence must not hide the shipped forms, which would happen if one choice of
    // user served both sets.
    EXPECT_EQ(znovu.NepravidelnyTvarSouhrn(), "went, gone");
}

} // namespace
