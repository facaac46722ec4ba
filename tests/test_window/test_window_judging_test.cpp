// Judging a typed answer on the real test window: the verdict, the typing-error note, the messages about
// another word, the right answer shown and the row stored, by judgement code, tolerance and a failed guess.
#include "test_window_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

// What an answer leaves behind: Nic means no new row, the other two the flag of the one row added.
// The value -1 keeps Nic apart from both flags.
enum Ulozeno { Nic = -1, Spatne = 0, Spravne = 1 };

// One typed answer, the settings it meets, and what has to be shown and stored. The verdict and
// the stored flag are separate because they can differ: "puppy" after a failed guess shows as
// right and is stored as wrong.
struct Pripad {
    const char* odpoved;
    bool tolerovat; // KontrolovatPreklepy
    bool hadal;     // a failed guess with HadatZnovu on came first
    bool vyhodnoceno;
    const char* verdikt; // "Správně", "Špatně"
    // Independent of the verdict: "pupy" brings the note both when it is tolerated and when it
    // counts as wrong.
    bool preklep;
    const char* detail;  // the message about another word
    bool spravnaOdpoved; // the right answer "puppy" shows
    Ulozeno ulozeno;
};

class Judging : public TestWindowFixture {};

TEST_F(Judging, ByCodeToleranceAndAFailedGuess) {
    const char* jinaSpravne = "Vaše odpověď je správně, ale program očekával: puppy";
    const char* jinaSpatne = "Vaše odpověď znamená něco jiného";
    // "puppy" is the asked word, "pupy" a slip in it, "mutt" another word accepted for the same
    // meaning, "stop" a known word of another meaning, and "xyzzy" brings no note. Without a
    // failed guess only "pupy" depends on the tolerance, which turns both its verdict and its row.
    const Pripad pripady[] = {
        {"puppy", false, false, true, "Správně", false, "", false, Spravne},
        {"puppy", true, false, true, "Správně", false, "", false, Spravne},
        {"pupy", true, false, true, "Správně", true, "", true, Spravne},
        {"pupy", false, false, true, "Špatně", true, "", true, Spatne},
        {"mutt", true, false, true, "Správně", false, jinaSpravne, true, Spravne},
        {"mutt", false, false, true, "Správně", false, jinaSpravne, true, Spravne},
        {"stop", true, false, true, "Špatně", false, jinaSpatne, true, Spatne},
        {"stop", false, false, true, "Špatně", false, jinaSpatne, true, Spatne},
        {"xyzzy", false, false, true, "Špatně", false, "", true, Spatne},
        // After a failed guess a right answer counts as wrong; any other code is one more failed guess.
        {"puppy", true, true, true, "Správně", false, "", false, Spatne},
        {"puppy", false, true, true, "Správně", false, "", false, Spatne},
        {"pupy", true, true, false, "Špatně", false, "", false, Nic},
        {"mutt", false, true, false, "Špatně", false, "", false, Nic},
        {"stop", true, true, false, "Špatně", false, "", false, Nic},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.odpoved) + (p.tolerovat ? " tolerated" : "") +
                     (p.hadal ? " guessed" : ""));
        // Leaves "puppy" as the only word, so each round asks it again in a new window.
        zk.clear();
        C_slovicko* puppy = pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
        // The checks of pronunciation and sound after the judgement need a word that has both.
        puppy->SetVyslovnost(QStringLiteral("pʌpi"));
        puppy->SetZvukStr(QStringLiteral("puppy.wav"));
        puppy->SetZvukExistuje(true);
        zk.Nastaveni().KontrolovatPreklepy = p.tolerovat;
        zk.Nastaveni().HadatZnovu = p.hadal;
        windows::frmzkouseni& o = otevri();
        // Taken before the failed guess, so pred + 1 at the end means that both tries together
        // left a single row.
        const int pred = radku();
        // The first try has to fail in each of these rows. It empties the box and leaves the
        // question open, which lets the second answer be typed into the same window.
        if (p.hadal) {
            napis(o.txtSecond(), QStringLiteral("xyzzy"));
            EXPECT_EQ(radku(), pred) << "a failed guess stores nothing";
            EXPECT_TRUE(o.lblSpatne().isVisible());
            EXPECT_EQ(o.txtSecond().Text(), QString());
        }
        napis(o.txtSecond(), QString::fromUtf8(p.odpoved));

        EXPECT_EQ(o.Vyhodnoceno(), p.vyhodnoceno);
        const QString verdikt = QString::fromUtf8(p.verdikt);
        // Both labels are checked against the one verdict, so a label left over from the failed
        // guess would show up here.
        EXPECT_EQ(o.lblSpravne().isVisible(), verdikt == QStringLiteral("Správně"));
        EXPECT_EQ(o.lblSpatne().isVisible(), verdikt == QStringLiteral("Špatně"));
        EXPECT_EQ(o.lblPreklep().isVisible(), p.preklep);
        const QString detail = QString::fromUtf8(p.detail);
        EXPECT_EQ(o.lblJineSlovoDetail().isVisible(), !detail.isEmpty());
        if (!detail.isEmpty()) {
            EXPECT_EQ(o.lblJineSlovoDetail().text(), detail);
        }
        // The button goes with the message about a different meaning, the label with the one about
        // an accepted other word. After a failed guess the detail is empty, so "mutt" and "stop"
        // bring neither.
        EXPECT_EQ(o.cmdZobrazitVyznam().isVisible(), detail == QString::fromUtf8(jinaSpatne));
        EXPECT_EQ(o.lblJineSlovo().isVisible(), detail == QString::fromUtf8(jinaSpravne));
        EXPECT_EQ(o.txtSecond().Odpoved(), p.spravnaOdpoved ? QStringLiteral("puppy") : QString());
        // Going on is offered only once the question is settled; after another failed guess the
        // user has to keep answering.
        EXPECT_EQ(o.cmdPokracovat().isVisible(), p.vyhodnoceno);
        if (p.vyhodnoceno) {
            // Every judged answer, a right one too, shows how the word is said (in the entry while no right
            // answer is shown under it) and its sound icon.
            EXPECT_EQ(o.txtSecond().Vyslovnost(), QStringLiteral("pʌpi"));
            EXPECT_TRUE(o.txtSecond().ZobrazZvuk());
            if (!p.spravnaOdpoved) {
                EXPECT_TRUE(o.txtSecond().ZobrazVyslovnost());
            }
        }
        if (p.ulozeno == Nic) {
            EXPECT_EQ(radku(), pred);
        } else {
            EXPECT_EQ(radku(), pred + 1);
            EXPECT_EQ(posledniSpravne(), p.ulozeno == Spravne);
        }
        // The loop opens one window per row, so the old one is released and its deferred delete
        // carried out here, before the next otevri.
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Judging, CzechExpectedAsksInCzechAndShowsTheMeaning) {
    zk.Nastaveni().OcekavanaAnglicky = false;
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    windows::frmzkouseni& o = otevri();
    // The roles are turned round: the question carries the English word and the answer box expects
    // the Czech one.
    EXPECT_EQ(o.lblFirst().Odpoved(), QStringLiteral("puppy"));
    napis(o.txtSecond(), QStringLiteral("kočka"));
    EXPECT_TRUE(o.lblSpatne().isVisible());
    // The whole meaning appears, with both of its words, and not just one accepted answer.
    EXPECT_EQ(o.txtSecond().Odpoved(), QStringLiteral("pes, hafan"));
    EXPECT_FALSE(posledniSpravne());
}

TEST_F(Judging, NevimRecordsWrongAndSelfAssessmentRecordsWithoutContinuing) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    pridej(kStop, QStringLiteral("stop"), QStringLiteral("zastavit"));
    zk.Nastaveni().PouzivatSebeHodnoceni = true;
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    // Either of the two words may be asked first, so the answer is read from the current question.
    // It is right, and still no row is written until a self-assessment button is pressed.
    napis(o.txtSecond(), o.AktualniSlovicko()->Anglicky());
    EXPECT_EQ(radku(), pred) << "self-assessment records";
    EXPECT_TRUE(o.cmdSebeHodOK().isVisible());
    EXPECT_FALSE(o.cmdPokracovat().isVisible()) << "it would move on without recording";
    klik(o.cmdSebeHodOK());
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(posledniSpravne()) << "OK counts as wrong";
    // The button records and asks the next question in one step, so the window is open again for
    // cmdNevim below.
    EXPECT_FALSE(o.Vyhodnoceno());

    // Not knowing leaves nothing to assess: the wrong row is written at once, even with
    // self-assessment on, and the usual button to go on appears.
    klik(o.cmdNevim());
    EXPECT_EQ(radku(), pred + 2);
    EXPECT_FALSE(posledniSpravne());
    EXPECT_TRUE(o.txtSecond().ZobrazOdpoved());
    EXPECT_TRUE(o.cmdPokracovat().isVisible());
}

TEST_F(Judging, RecallModeJudgesNothingAndTheButtonsRecord) {
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    zk.Nastaveni().ZpusobZkouseni = 1;
    // On to show that it has no effect here: if it did, cmdOk with nothing typed could pass for a
    // failed guess and leave the question open.
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    EXPECT_TRUE(o.lblVduchu_popis().isVisible());
    // The prompt names the button by its caption.
    EXPECT_TRUE(o.lblVduchu_popis().text().endsWith(u' ' + o.cmdOk().caption()));
    EXPECT_FALSE(o.txtSecond().isVisible());
    const int pred = radku();
    // This only uncovers the answer. The row count stays the same until the user judges the recall
    // with one of the self-assessment buttons.
    klik(o.cmdOk());
    EXPECT_TRUE(o.Vyhodnoceno()) << "guessing again is only for a typed answer";
    EXPECT_FALSE(o.lblSpatne().isVisible());
    EXPECT_EQ(o.txtSecond().Odpoved(), QStringLiteral("puppy"));
    EXPECT_FALSE(o.txtSecond().ZobrazText());
    EXPECT_EQ(radku(), pred);
    klik(o.cmdSebeHodSparvne());
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_TRUE(posledniSpravne());
}

} // namespace
