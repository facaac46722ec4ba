// Starting a test: the type from setting 5 or from the chooser with its refusals, the crossword and hangman
// played instead, the reasons a start fails; the games of the games page, the hints, the return to the last
// page and the settings dialogs.
#include "learning/engine_fixture.h"
#include "platform/database/connection.h"

#include <gtest/gtest.h>

namespace {
using namespace enginetest;
using namespace testsupport::fixture;
using platform::db::Value;

// The tests drive SpustZkouseni, SpustHru and the calls around them without real windows. okna and
// hry take scripted choices and record each opened window or played game in their zaznam lists, so
// a test checks the returned result together with the order of those entries. A test first adds
// types and words and sets numbered user settings, then scripts the chooser and any message
// answer, and starts last, because the windows and messages come up inside the start call. Indexes
// of types refer to the list sorted by name, which holds just the types the test added.
class Flow : public EngineFixture {
protected:
    // The base must be set up before smazTypy can work on its data. Starting without types lets
    // each test know the index of every type it adds.
    void SetUp() override {
        EngineFixture::SetUp();
        smazTypy();
    }
    // Types named "A typ", "B typ", ...; the first one finishes a word with one right answer.
    void ctyriTypy() {
        // The names go in unsorted, which makes the sorting visible: index 2 is "C typ" by name
        // but would be "D typ" by order of adding. The ltm of 100 is what finishes a word of "A
        // typ" in one right answer; the others get 10.
        for (const char* nazev : {"C typ", "A typ", "D typ", "B typ"})
            pridejTyp({QString::fromLatin1(nazev),
                       {{QStringLiteral("stm"), 20}, {QStringLiteral("ltm"), nazev[0] == 'A' ? 100 : 10}}});
    }
    // Id and text both come from the current count, so a second call continues the numbering
    // without duplicates, and after zk.clear() it starts again at 600 and "w0".
    void slova(int kolik, const QString& predpona = QStringLiteral("w")) {
        for (int i = 0; i < kolik; ++i)
            pridej(600 + zk.Count(), predpona + QString::number(zk.Count()));
    }
    // Gives every selected word a picture, so that a picture type can ask it.
    void obrazky() {
        // This reaches just the words selected so far, so call it after slova.
        for (int i = 0; i < zk.Count(); ++i) {
            zk.Item(i)->SetObrazekStr(QStringLiteral("p.jpg"));
            zk.Item(i)->SetObrazekExistuje(true);
        }
    }
    // The list is rebuilt on every call and returned by reference to m_texty, so a later call also
    // changes what an earlier reference shows.
    const QStringList& zpravy() {
        m_texty.clear();
        for (const platform::Message& m : m_zpravy.shown())
            m_texty << m.text;
        return m_texty;
    }
    QStringList m_texty;
};

// The chooser's refusal of a test type. The refusal of a game has a shorter text of its own, so
// the two can't share this constant.
const QString kMaloSlov = QStringLiteral(
    "Zkoušení neobsahuje dostatek slovíček, zvolte prosím jiné zkoušení nebo vyberte jiná slovíčka.");

TEST_F(Flow, AnEmptySelectionOpensNothing) {
    ctyriTypy();
    // Types exist here, so the result can't be confused with ZadnyTyp.
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::NicNevybrano);
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(Flow, Setting5OutsideTheListTakesTheFirstTypeWhichRunsToItsEnd) {
    ctyriTypy();
    // Four types have the indexes 0 to 3. 7, -1 and 4, the first index past the end, fall back to
    // index 0, while 2 is valid and is taken as it stands.
    for (const auto& [nastaveni, nazev] :
         {std::pair{7, "A typ"}, std::pair{-1, "A typ"}, std::pair{2, "C typ"}, std::pair{4, "A typ"}}) {
        zk.clear();
        slova(6);
        Uzivatel().SetVlastnost(5, 1, nastaveni);
        ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno) << nastaveni;
        EXPECT_EQ(zk.Nazev(), QString::fromLatin1(nazev)) << nastaveni;
        EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kTest);
    }
    // The first type: each word is done after one right answer.
    Uzivatel().SetVlastnost(5, 1, 7);
    zk.clear();
    slova(6);
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    int odpovedi = 0;
    // The limit of 100 stops the loop if words never finish; the count below then fails instead of
    // the test hanging.
    while (!zk.JeKonec() && odpovedi < 100) {
        zk.DalsiSlovicko();
        zk.OdpovedSpravna();
        ++odpovedi;
    }
    EXPECT_EQ(odpovedi, 6);
    EXPECT_EQ(zk.CountSpravne(), 6);
}

TEST_F(Flow, WithoutAnyTestTypeTheTestDoesNotStartAndSaysSo) {
    slova(6);
    m_zpravy.answer(platform::MsgAnswer::Ok);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::ZadnyTyp);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Není k dispozici žádný typ zkoušení.")});
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(Flow, AGamePickedInTheChooserIsPlayedAndTheChooserShownAgain) {
    ctyriTypy();
    // Setting 2 makes the start go through the chooser instead of taking the type from setting 5
    // directly.
    Uzivatel().SetVlastnost(2, 0, true);
    zk.Nastaveni().PotlacOpakovani = 3;
    slova(16);
    // A scripted choice is a mode and a type index, -1 where a game needs no type. With one choice
    // scripted, the second chooser closes without a choice, which gives the second "vyber" and the
    // result Zruseno.
    okna.volby = {{C_zkouseni::kObesenec, -1}};
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    EXPECT_EQ(okna.zaznam, (QStringList{"vyber", "vyber"}));
    EXPECT_EQ(hry.zaznam, (QStringList{"obesenec nastaveni", "obesenec"}));
    EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kNic);

    // The crossword also drops the hold-back; its settings dialog closed plays nothing.
    hry.zaznam.clear();
    hry.potvrdit = false;
    okna.volby = {{C_zkouseni::kKrizovka, -1}};
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    EXPECT_EQ(hry.zaznam, QStringList{"krizovka nastaveni"});
    // The hold-back was 3 and is 0 although the crossword was never played: it is dropped even
    // when the settings dialog is declined.
    EXPECT_EQ(zk.Nastaveni().PotlacOpakovani, 0);
}

TEST_F(Flow, GamesNeedSixteenWordsWithoutBlanksCommasHyphensOrApostrophes) {
    ctyriTypy();
    Uzivatel().SetVlastnost(2, 0, true);
    // Sixteen words are selected in all, but the blank in "ice cream" leaves fifteen usable ones,
    // one short of the limit. The refusal leads back to the chooser.
    slova(15);
    pridej(700, QStringLiteral("ice cream"));
    okna.volby = {{C_zkouseni::kObesenec, -1}};
    m_zpravy.answer(platform::MsgAnswer::Ok);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Zkoušení neobsahuje dostatek slovíček")});
    EXPECT_EQ(okna.zaznam, (QStringList{"vyber", "vyber"}));
    EXPECT_TRUE(hry.zaznam.isEmpty());
}

TEST_F(Flow, TheChooserConfirmsATypeWithEnoughWordsAndRemembersIt) {
    ctyriTypy();
    // The name sorts last, which gives this type index 4.
    pridejTyp({QStringLiteral("E obrázky"), {{QStringLiteral("ZpusobZkouseni"), 2}}});
    Uzivatel().SetVlastnost(2, 0, true);
    struct Pripad {
        int slov, index;
        bool odmitnuto;
    };
    // Index 4 is the picture type, which needs more than ten words; the others more than five.
    for (const Pripad& p :
         {Pripad{5, 1, true}, Pripad{6, 1, false}, Pripad{10, 4, true}, Pripad{11, 4, false}}) {
        zk.clear();
        slova(p.slov);
        // With a picture on every word, the refusal at ten words can come only from the minimum,
        // not from missing pictures.
        obrazky();
        okna.zaznam.clear();
        okna.predvybrane.clear();
        okna.volby = {{C_zkouseni::kTest, p.index}};
        if (p.odmitnuto)
            m_zpravy.answer(platform::MsgAnswer::Ok);
        const auto vysledek = zk.SpustZkouseni(false);
        if (p.odmitnuto) {
            EXPECT_EQ(vysledek, VysledekSpusteni::Zruseno) << p.slov;
            // Messages of earlier cases may still be in the list, so the newest one is compared.
            EXPECT_EQ(zpravy().last(), kMaloSlov);
            EXPECT_EQ(okna.zaznam, (QStringList{"vyber", "vyber"})) << p.slov;
        } else {
            EXPECT_EQ(vysledek, VysledekSpusteni::Spusteno) << p.slov;
            EXPECT_EQ(zk.Nazev(), okna.nabidky.back()[p.index]);
            EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kTest);
            EXPECT_EQ(Uzivatel().GetVlastnost(5).toInt(), p.index);
            // The stored row is read as well, to show that the choice reached the database and not
            // just the user object.
            EXPECT_EQ(
                db().scalar(QStringLiteral("SELECT hodnota FROM user_set WHERE user = ? AND promena = '5'"),
                            {kPetr})
                    .toString(),
                QString::number(p.index));
            // The next chooser preselects the remembered type.
            okna.volby.clear();
            EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
            EXPECT_EQ(okna.predvybrane.back(), p.index);
        }
    }
    EXPECT_EQ(okna.nabidky.back(), (QStringList{"A typ", "B typ", "C typ", "D typ", "E obrázky"}));
}

TEST_F(Flow, ATypeEditedInTheChooserIsCountedAgainBeforeItIsAccepted) {
    ctyriTypy();
    Uzivatel().SetVlastnost(2, 0, true);
    slova(8);
    for (int i = 0; i < 3; ++i) {
        zk.Item(i)->SetObrazekStr(QStringLiteral("p.jpg"));
        zk.Item(i)->SetObrazekExistuje(true);
    }
    // "Neukládat a spustit" with only pictured words: three words are left.
    okna.nastaveni = [](C_zkouseni& typ) {
        // This runs inside Nastav, which priVyberu calls while the chooser is open.
        // NeukladatASpustit makes Nastav return true. The type is then picked with three of its
        // eight words left, too few for the minimum of more than five.
        typ.Nastaveni().FiltrObrazek = true;
        typ.NeukladatASpustit();
    };
    okna.priVyberu = [](C_zkouseni_kolekce& typy) { EXPECT_TRUE(typy.Item(0)->Nastav()); };
    okna.volby = {{C_zkouseni::kTest, 0}};
    m_zpravy.answer(platform::MsgAnswer::Ok);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    // The refusal shows the chooser again, so the counts from before the edit are in the first
    // entry, not the last.
    EXPECT_EQ(okna.pocty.front()[0], 8); // what the list showed before the edit
    EXPECT_EQ(zpravy(), QStringList{kMaloSlov});
}

TEST_F(Flow, AStartWithNothingLeftToLearnOpensNoWindowAndSaysWhy) {
    pridejTyp({QStringLiteral("A známá"),
               {{QStringLiteral("nahoda"), 50}, {QStringLiteral("StartZvyhodneni"), 2}}});
    pridejTyp({QStringLiteral("B obrázky"), {{QStringLiteral("FiltrObrazek"), Value::boolean(true)}}});
    // Int(50 x 0.99) + 1 gives 50, and the start bonus of 60 brings each word to 110, so all are
    // known before the first question.
    nahoda({0.99});
    slova(6);
    for (int i = 0; i < 6; ++i)
        zk.Item(i)->SetPrumerPoslednichX(80);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::VseZnamo); // 49 + 1 + 60 each
    // Index 1 is the picture filter. No word has a picture, so none qualifies, which is reported
    // differently from words that are all known.
    Uzivatel().SetVlastnost(5, 1, 1);
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::ZadneSlovicko);
    EXPECT_TRUE(okna.zaznam.isEmpty());
}

TEST_F(Flow, GamesOfTheGamesPageStartByModeAndClearTheUsedMarks) {
    // Three words are enough, because SpustHru does not apply the sixteen-word minimum that the
    // chooser checks for games.
    slova(3);
    struct Pripad {
        int32_t rezim;
        int16_t pismen;
        QStringList volani;
        // What SpustHru returns. It does not tell whether a game was played: the crossword,
        // hangman and others run and still give false, and only scrable with a letter count above
        // 0 gives true here.
        bool vysledek;
    };
    const Pripad pripady[] = {
        {C_zkouseni::kKrizovka, 0, {"krizovka nastaveni", "krizovka"}, false},
        {C_zkouseni::kObesenec, 0, {"obesenec nastaveni z her", "obesenec"}, false},
        {C_zkouseni::kKrabice, 0, {"krabice"}, false},
        {C_zkouseni::kPromeny, 0, {"promeny"}, false},
        {C_zkouseni::kScrable, 0, {"scrable nastaveni"}, false},
        {C_zkouseni::kScrable, 7, {"scrable nastaveni", "scrable 7"}, true},
        {6, 0, {}, false},
    };
    for (const Pripad& p : pripady) {
        // The marks are set anew for each case because every start clears them, even for mode 6,
        // which plays nothing, and for scrable with 0 letters, which stops after its settings.
        for (int i = 0; i < zk.Count(); ++i)
            zk.Item(i)->SetPouzitoVeHre(true);
        // Restored for each case, since the crossword sets it to 0 and the other modes must leave
        // it at 2.
        zk.Nastaveni().PotlacOpakovani = 2;
        hry.zaznam.clear();
        hry.pismen = p.pismen;
        zk.setZpusobNalozeniSeSlovicky(p.rezim);
        EXPECT_EQ(zk.SpustHru(), p.vysledek) << p.rezim;
        EXPECT_EQ(hry.zaznam, p.volani) << p.rezim;
        for (int i = 0; i < zk.Count(); ++i)
            EXPECT_FALSE(zk.Item(i)->PouzitoVeHre()) << p.rezim;
        EXPECT_EQ(zk.Nastaveni().PotlacOpakovani, p.rezim == C_zkouseni::kKrizovka ? 0 : 2);
    }
}

TEST_F(Flow, HintsUseTheCurrentWord) {
    pridej(501, QStringLiteral("dog"));
    // The hints take the current word, so one has to be drawn first, and again after zk.clear()
    // below.
    zk.DalsiSlovicko();
    zk.NapovedaKrizovka();
    zk.NapovedaObesenec();
    EXPECT_EQ(hry.zaznam, (QStringList{"tajenka dog", "obesenec dog"}));

    zk.clear();
    pridej(502, QStringLiteral("ice cream"));
    zk.DalsiSlovicko();
    m_zpravy.answer(platform::MsgAnswer::Ok);
    zk.NapovedaKrizovka();
    // ASSERT stops the test here, since indexing an empty list below would be undefined.
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("S touto tajenkou nelze sestavit křížovku"));
    EXPECT_EQ(m_zpravy.shown()[0].icon, platform::MsgIcon::Information);
}

TEST_F(Flow, TheEndReturnsToTheLastMainPageOrToTheLessonChoice) {
    // Setting 10 holds the page. 6 and -1 are out of range and lead to page 0, the lesson choice.
    for (const auto& [nastaveni, stranka] :
         {std::pair{3, 3}, std::pair{5, 5}, std::pair{0, 0}, std::pair{6, 0}, std::pair{-1, 0}}) {
        okna.zaznam.clear();
        Uzivatel().SetVlastnost(10, 1, nastaveni);
        zk.KonecZkouseni();
        EXPECT_EQ(okna.zaznam, QStringList{QStringLiteral("stranka %1").arg(stranka)}) << nastaveni;
    }
    okna.zaznam.clear();
    // Unlike KonecZkouseni, which goes to a page, this opens the end dialog.
    zk.UkonciZkouseni();
    EXPECT_EQ(okna.zaznam, QStringList{"konec"});
}

TEST_F(Flow, SettingsDialogsAndTheOverviewOpenOnThisObject) {
    // Without a script the dialog just closes, so Nastav returns false; it still counts as opened
    // in the record below.
    EXPECT_FALSE(zk.Nastav());
    okna.nastaveni = [](C_zkouseni& z) { z.NeukladatASpustit(); };
    EXPECT_TRUE(zk.Nastav());
    okna.nastaveni = nullptr;
    EXPECT_FALSE(zk.Nastav()); // the flag is cleared each time
    zk.NastavPamet();
    zk.ZobrazPrehled();
    EXPECT_EQ(okna.zaznam, (QStringList{"nastaveni", "nastaveni", "nastaveni", "pamet", "prehled"}));
}

} // namespace

TEST_F(Flow, ARestartCountsAnOnceOnlyTypeAsTheResetLeavesItAndAClosedChooserChangesNothing) {
    pridejTyp({QStringLiteral("A jednou"), {{QStringLiteral("filtrjenjednou"), Value::boolean(true)}}});
    slova(6);
    Uzivatel().SetVlastnost(5, 1, 0);
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    // Every answer is wrong, yet the loop ends, because this type asks each word just once.
    while (!zk.JeKonec()) {
        zk.DalsiSlovicko();
        zk.OdpovedSpatna();
    }
    EXPECT_EQ(zk.CountMuzeOdstraneno(), 0); // the run itself has nothing left

    // The restart's chooser counts the six words again and accepts the type.
    Uzivatel().SetVlastnost(2, 0, true);
    okna.volby = {{C_zkouseni::kTest, 0}};
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    // Counted by the state the finished run left, this would be 0 and the type would be refused.
    EXPECT_EQ(okna.pocty.back(), std::vector<int>{6});
    EXPECT_TRUE(zpravy().isEmpty());

    // Closed without a choice: the running test stays a test.
    zk.DalsiSlovicko();
    zk.OdpovedSpravna();
    const int32_t kolo = zk.AktualniKolo();
    // The single scripted choice was used by the restart above, so this chooser closes without
    // one.
    EXPECT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Zruseno);
    EXPECT_EQ(zk.ZpusobNalozeniSeSlovicky(), C_zkouseni::kTest);
    EXPECT_EQ(zk.AktualniKolo(), kolo);
    // One of six words has been answered since the restart; a reset would bring this back to 6.
    EXPECT_EQ(zk.CountNevyzkouseno(), 5); // no word was reset
}

TEST_F(Flow, ThePictureModeAsksOnlyWordsWithAPicture) {
    slova(3);
    zk.Item(1)->SetObrazekStr(QStringLiteral("p.jpg"));
    zk.Item(1)->SetObrazekExistuje(true);
    EXPECT_EQ(zk.CountMuze(), 3);
    // The mode takes effect on the counts at once, without a new start.
    zk.Nastaveni().ZpusobZkouseni = 2;
    EXPECT_EQ(zk.CountMuze(), 1);
    EXPECT_FALSE(zk.MuzePouzitSlovicko(*zk.Item(0)));
    EXPECT_TRUE(zk.MuzePouzitSlovicko(*zk.Item(1)));
}

TEST_F(Flow, MarksAndLettersShowADashUntilAWordOfTheRunHasAnAnswer) {
    // A hold-back of 1000 outlasts the run, so the seven draws below give seven different words.
    pridejTyp({QStringLiteral("A typ"), {{QStringLiteral("opakovani"), 1000}}}); // nothing asked twice
    slova(7);
    // Setting 35 picks the form of the mark. Before any answer, 1 and 2 give a dash, 0 gives "0%"
    // and 5 gives no text; none of them has a colour.
    for (const auto& [nastaveni, text, barva] :
         {std::tuple{1, "-", std::optional<uint32_t>{}}, std::tuple{2, "-", std::optional<uint32_t>{}},
          std::tuple{0, "0%", std::optional<uint32_t>{}}, std::tuple{5, "", std::optional<uint32_t>{}}}) {
        Uzivatel().SetVlastnost(35, 1, nastaveni);
        EXPECT_EQ(zk.TextZnamky(), QString::fromLatin1(text)) << nastaveni;
        EXPECT_EQ(zk.BarvaZnamky(), barva) << nastaveni;
    }
    // Four of seven answered right: 57 percent, "C" in orange.
    Uzivatel().SetVlastnost(5, 1, 0);
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    for (int i = 0; i < 7; ++i) {
        zk.DalsiSlovicko();
        i < 4 ? zk.OdpovedSpravna() : zk.OdpovedSpatna();
    }
    // 4 / 7 is 57.1 percent, cut to 57, which the letter form shows as "C+".
    ASSERT_EQ(zk.Znamka(), 57);
    Uzivatel().SetVlastnost(35, 1, 2);
    EXPECT_EQ(zk.TextZnamky(), QStringLiteral("C+"));
    EXPECT_EQ(zk.BarvaZnamky(), std::optional<uint32_t>{0x0040C0});
    // A restart resets the words, so the dash is back although the answer count goes on.
    ASSERT_EQ(zk.SpustZkouseni(false), VysledekSpusteni::Spusteno);
    // The count stays at 7 over the restart, so it can't tell whether the new run has an answer;
    // the dash depends on the words themselves.
    EXPECT_EQ(zk.AktualniKolo(), 7);
    EXPECT_EQ(zk.TextZnamky(), QStringLiteral("-"));
}
