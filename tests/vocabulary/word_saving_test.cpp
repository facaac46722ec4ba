// Saving words as the user's own rows: copies of shipped words, ids of new words across users, the media
// flags, notes, sentence and form sets, and a save that fails half-way.
#include "core/db_init.h"
#include "support/slova_popisu_check.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/okna_slovicka.h"
#include "word_fixture.h"

namespace {
using namespace testsupport::fixture;
using wordtest::WordFixture;

// An editor that confirms or cancels, writing a word of its own when it confirms.
class Editor final : public OknaSlovicka {
public:
    bool potvrdit = true;
    // Counts the calls of Edituj alone; the note dialog does not add to it.
    int otevreno = 0;
    bool Edituj(C_slovicko& s) override {
        ++otevreno;
        // The word is changed only on confirmation, so a cancelled edit leaves the object as it
        // came in.
        if (potvrdit)
            s.SetAnglicky(QStringLiteral("new word"));
        return potvrdit;
    }
    bool ZobrazPoznamku(C_slovicko& s) override {
        // The note is written into the word even when the dialog is cancelled. The caller
        // therefore has to go by the returned value, and a test can tell whether it does.
        s.SetPoznamka(QStringLiteral("z dialogu"));
        return potvrdit;
    }
    void Karta(C_slovicko&) override {}
    bool EditujVetu(C_slovicko_veta&) override { return false; }
    bool EditujTvar(C_slovicko_tvary&) override { return false; }
    bool JeTiskarna() override { return true; }
    void TiskSlovicek(C_slovicko_kolekce&) override {}
};

// The Czech meaning of the word as the logged-in user sees it.
QString cesky(int idw) {
    C_slovicko_kolekce k;
    k.SetFiltrIdwIN(QString::number(idw));
    k.NactiVse();
    return k.Count() == 1 ? k.Item(0)->Cesky() : QStringLiteral("(%1 words)").arg(k.Count());
}

// For statements that give one number; the values go in as parameters, in the order of the
// question marks.
int pocet(platform::db::Connection& db, const QString& sql, const platform::db::Params& p = {}) {
    return db.scalar(sql, p).toInt();
}

TEST_F(WordFixture, AUsersCopyReplacesTheShippedWordForThatUserOnly) {
    C_slovicko s;
    s.SetID(QString::number(kTea));
    s.SetAnglicky(QStringLiteral("tea"));
    s.SetCesky(QStringLiteral("čaj, čajík"));
    s.SetObrazekStr(QString());
    s.SetZvukStr(QString());
    s.Uloz();
    s.SetCesky(QStringLiteral("čaj!"));
    // The second save finds Petr's copy already there and must replace it. The count of 1 below
    // would be 2 if it added another row.
    s.Uloz();
    EXPECT_EQ(
        pocet(db(),
              QStringLiteral("SELECT count(*) FROM slovnik WHERE idw = ? AND user = ? AND idw_puvodni = ?"),
              {kTea, kPetr, kTea}),
        1);
    // The shipped row has user 0 and must keep its meaning, because the other users still read it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT popis FROM slovnik WHERE idw = ? AND user = 0"), {kTea})
                  .toString(),
              "čaj");
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT ureven_norm FROM slovnik WHERE idw = ? AND user = ?"),
                            {kTea, kPetr})
                    .isNull());
    EXPECT_EQ(cesky(kTea), "čaj!");
    prihlas(kJana);
    EXPECT_EQ(cesky(kTea), "čaj");
}

// The Czech search finds words through the stored words of their meanings: a save stores those of the
// saved meaning in place of the word's earlier ones, for the user who saved it only.
TEST_F(WordFixture, TheCzechSearchFindsASavedWordByItsNewMeaningAndNoLongerByItsOld) {
    // Searches by the start of words and returns the English words, so that a result is readable
    // without knowing the ids.
    auto najde = [](const char* text) {
        C_slovicko_kolekce k;
        k.SetFiltr(QString::fromUtf8(text));
        k.SetFiltrCesky(true);
        k.NactiVse();
        QStringList slova;
        for (int16_t i = 0; i < k.Count(); ++i)
            slova << k.Item(i)->Anglicky();
        return slova;
    };
    C_slovicko s;
    s.SetID(QString::number(kTea));
    s.SetAnglicky(QStringLiteral("tea"));
    s.SetCesky(QStringLiteral("bylinný nálev"));
    ASSERT_TRUE(s.Uloz());
    C_slovicko nove;
    nove.SetAnglicky(QStringLiteral("kettle"));
    // The new word takes over "čaj" just after tea has lost it. For Petr a search for it must then
    // give kettle and no longer tea.
    nove.SetCesky(QStringLiteral("konvice na čaj"));
    ASSERT_TRUE(nove.Uloz());

    // The capital letter shows that case does not count, and "nálev" is the second word of the
    // meaning, so a match may start at any of its words.
    EXPECT_EQ(najde("náL"), QStringList{"tea"});
    EXPECT_EQ(najde("byl"), QStringList{"tea"});
    EXPECT_EQ(najde("čaj"), QStringList{"kettle"});
    // A search text may itself have several words, with the last one unfinished.
    EXPECT_EQ(najde("konvice na č"), QStringList{"kettle"});
    prihlas(kJana);
    // Jana still has the shipped meaning of tea and does not see Petr's kettle, so the same search
    // gives her the opposite result.
    EXPECT_EQ(najde("čaj"), QStringList{"tea"});
    EXPECT_EQ(najde("byl"), QStringList());
    EXPECT_EQ(testsupport::rozdilySlovPopisu(db()), QStringList());
}

TEST_F(WordFixture, NewWordsTakeIdsFromAMillionAcrossUsers) {
    // Removes the user words of the fixture, so that the first new id is exactly 1000000.
    db().execute(QStringLiteral("DELETE FROM slovnik WHERE idw >= 1000000"));
    Editor editor;
    ScopedOkna okna(editor);
    C_slovicko petruv;
    petruv.Nove();
    EXPECT_EQ(petruv.ID(), "1000000");
    prihlas(kJana);
    C_slovicko janin;
    janin.Nove();
    // Jana has no new word of her own yet and still gets the next number: ids are counted over all
    // users, so two of them never give one id to different words.
    EXPECT_EQ(janin.ID(), "1000001");
    EXPECT_EQ(
        pocet(db(), QStringLiteral("SELECT count(*) FROM slovnik WHERE idw = 1000001 AND user = ?"), {kJana}),
        1);
    // A later save keeps the id.
    janin.Uloz();
    EXPECT_EQ(janin.ID(), "1000001");
    EXPECT_EQ(pocet(db(), QStringLiteral("SELECT count(*) FROM slovnik WHERE idw >= 1000000")), 2);
}

TEST_F(WordFixture, ACancelledEditorStoresNoNewWord) {
    Editor editor;
    editor.potvrdit = false;
    ScopedOkna okna(editor);
    const int pred = pocet(db(), QStringLiteral("SELECT count(*) FROM slovnik"));
    C_slovicko s;
    // The old id shows that Nove starts afresh: after the cancelled dialog the word has id 0, not
    // 5.
    s.SetID(QStringLiteral("5"));
    s.Nove();
    EXPECT_EQ(editor.otevreno, 1);
    EXPECT_EQ(s.ID(), "0");
    EXPECT_EQ(pocet(db(), QStringLiteral("SELECT count(*) FROM slovnik")), pred);
}

TEST_F(WordFixture, TheMediaFlagsAreStoredFromTheBanks) {
    wordtest::ZnamaMedia media;
    // Pictures are known by file name with its ending and recordings without one, and the words
    // below name them in the same way.
    media.obrazky << QStringLiteral("tea.jpg");
    media.zvuky << QStringLiteral("tea");
    ScopedMedia m(media);
    const std::tuple<QString, QString, int, int> pripady[] = {
        {QStringLiteral("tea.jpg"), QStringLiteral("tea"), -1, -1},
        {QStringLiteral("<none>"), QStringLiteral("<none>"), 0, 0},
        {QStringLiteral("missing.jpg"), QStringLiteral("missing"), 0, 0},
    };
    for (const auto& [obrazek, zvuk, maObrazek, maZvuk] : pripady) {
        // Each pass saves the same word again for Petr and replaces his earlier row, so the query
        // reads the flags of this pass.
        C_slovicko s;
        s.SetID(QString::number(kTea));
        s.SetAnglicky(QStringLiteral("tea"));
        s.SetObrazekStr(obrazek);
        s.SetZvukStr(zvuk);
        s.Uloz();
        auto r = db().query(
            QStringLiteral("SELECT obsahujeobrazek, obsahujezvuk FROM slovnik WHERE idw = ? AND user = ?"),
            {kTea, kPetr});
        EXPECT_EQ(r.field(0).toInt(), maObrazek) << obrazek.toStdString();
        EXPECT_EQ(r.field(1).toInt(), maZvuk) << zvuk.toStdString();
    }
}

TEST_F(WordFixture, ANoteIsAddedOnceAndThenEdited) {
    C_slovicko s;
    s.SetID(QString::number(kHouse));
    // The apostrophe checks that the text reaches the statement as a value and does not end a
    // string in it.
    s.SetPoznamka(QStringLiteral("it's mine"));
    s.SetPoznamkaIco(3);
    s.UlozNote();
    s.SetPoznamka(QStringLiteral("ours"));
    // The icon is not set again: it is still in the object and is stored with the new text, so it
    // reads 3 at the end.
    s.UlozNote();
    EXPECT_EQ(pocet(db(), QStringLiteral("SELECT count(*) FROM poznamky WHERE idw = ? AND user = ?"),
                    {kHouse, kPetr}),
              1);
    C_slovicko_kolekce k;
    k.SetFiltrIdwIN(QString::number(kHouse));
    k.NactiVse();
    EXPECT_EQ(k.Item(0)->Poznamka(), "ours");
    EXPECT_EQ(k.Item(0)->PoznamkaIco(), 3);
}

TEST_F(WordFixture, TheNoteDialogStoresOnlyWhatTheUserSaves) {
    Editor editor;
    ScopedOkna okna(editor);
    // Cancelling has to come first. A note stored by the confirmed pass would stay in the table
    // and make the expected 0 fail.
    for (bool potvrdit : {false, true}) {
        editor.potvrdit = potvrdit;
        C_slovicko s;
        s.SetID(QString::number(kSugar));
        s.ZobrazPoznamku();
        EXPECT_EQ(pocet(db(),
                        QStringLiteral("SELECT count(*) FROM poznamky WHERE idw = ? AND note = 'z dialogu'"),
                        {kSugar}),
                  potvrdit ? 1 : 0);
    }
}

TEST_F(WordFixture, SentenceSetsAreTheUsersOwnAsAWhole) {
    prihlas(kJana);
    C_slovicko s;
    s.SetID(QString::number(kDog));
    // Adding loads the shipped sentence first, so the save keeps it as Jana's own.
    s.PrikladovaVetaAdd()->SetVeta(QStringLiteral("Dogs don't purr."));
    s.PrikladovaVetaAdd(); // empty: not stored
    s.NepravidelnyTvarAdd()->SetTvar(QStringLiteral("dogs"));
    // Saving the sentences also stores the forms, as the count of one form below shows. The two
    // sentences are the shipped one and the new one.
    s.PrikladovaVetaSave();
    EXPECT_EQ(
        pocet(db(), QStringLiteral("SELECT count(*) FROM vety WHERE idw = ? AND user = ?"), {kDog, kJana}),
        2);
    EXPECT_EQ(
        pocet(db(), QStringLiteral("SELECT count(*) FROM ntvary WHERE idw = ? AND user = ?"), {kDog, kJana}),
        1);
    EXPECT_EQ(pocet(db(), QStringLiteral("SELECT count(*) FROM vety WHERE idw = ? AND user = 0"), {kDog}), 1);
    // Emptying every own sentence and form keeps the sets empty for Jana: the shipped ones stay away.
    s.NactiVety();
    for (int16_t i = 0; i < s.PrikladovaVetaPocet(); ++i)
        s.PrikladovaVeta(i)->SetVeta(QString());
    s.NepravidelnyTvar(0)->SetTvar(QString());
    // This works the other way round too: saving the forms also stores the emptied sentences,
    // since no separate save of sentences follows and they are gone after loading.
    s.NepravidelnyTvarSave();
    s.NactiVety();
    EXPECT_EQ(s.PrikladovaVetaPocet(), 0);
    EXPECT_EQ(s.NepravidelnyTvarPocet(), 0);
    EXPECT_EQ(pocet(db(), QStringLiteral("SELECT count(*) FROM vety WHERE idw = ? AND user = 0"), {kDog}), 1);
}

TEST_F(WordFixture, MoreThanElevenSentencesSurviveASave) {
    // Fourteen is past eleven, so a fixed limit in loading or saving would show up as a lower
    // count.
    for (int i = 0; i < 14; ++i)
        db().insertRow(QStringLiteral("vety"), {"idw", "user", "veta", "preklad"},
                       {kHouse, kPetr, QStringLiteral("Sentence %1.").arg(i), QStringLiteral("Věta.")});
    C_slovicko s;
    s.SetID(QString::number(kHouse));
    // Nothing has read the sentences before this save. It must not take that for an empty set and
    // delete the 14 rows.
    s.PrikladovaVetaSave();
    EXPECT_EQ(
        pocet(db(), QStringLiteral("SELECT count(*) FROM vety WHERE idw = ? AND user = ?"), {kHouse, kPetr}),
        14);
}

TEST_F(WordFixture, AFailureInTheMiddleOfASaveLeavesTheOldRows) {
    // The insert after the delete fails: the word's own row and the own sentence must still be there.
    db().executeScript(QStringLiteral("CREATE TRIGGER boom_slovnik BEFORE INSERT ON slovnik WHEN NEW.slovo = "
                                      "'boom' BEGIN SELECT RAISE(ABORT, "
                                      "'injected'); END; CREATE TRIGGER boom_vety BEFORE INSERT ON vety WHEN "
                                      "NEW.veta = 'boom' BEGIN SELECT "
                                      "RAISE(ABORT, 'injected'); END;"));
    C_slovicko s;
    s.SetID(QString::number(kCat));
    s.SetAnglicky(QStringLiteral("boom"));
    EXPECT_THROW(s.Uloz(), platform::db::DbError);
    EXPECT_EQ(cesky(kCat), "kočka, kocour");

    C_slovicko pes;
    pes.SetID(QString::number(kDog));
    // Asking for the sentence loads the stored ones first, so the text replaced here is that of
    // the existing row.
    pes.PrikladovaVeta(0)->SetVeta(QStringLiteral("boom"));
    EXPECT_THROW(pes.PrikladovaVetaSave(), platform::db::DbError);
    // A new object has to read from the database; the first one still holds "boom" in memory and
    // would prove nothing.
    C_slovicko znovu;
    znovu.SetID(QString::number(kDog));
    ASSERT_EQ(znovu.PrikladovaVetaPocet(), 1);
    EXPECT_EQ(znovu.PrikladovaVeta(0)->Veta(), "My dog's bed.");

    C_slovicko novy;
    novy.SetAnglicky(QStringLiteral("boom"));
    EXPECT_THROW(novy.Uloz(), platform::db::DbError);
    // With id 0 the object still counts as new, so a later attempt is again a first save and not a
    // change to a row that was never stored.
    EXPECT_EQ(novy.ID(), "0") << "a failed first save gives no id";
}

} // namespace
