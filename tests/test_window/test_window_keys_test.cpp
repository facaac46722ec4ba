// The test window from the keyboard alone, through Qt's delivery of the keys to the focused control: Tab
// walks the tool bar, the answer box and the buttons in reading order, the tool bar's arrows and Space or
// Enter press its buttons, Esc opens the end dialog as "Ukončit" does, and the picture grid picks by digit,
// by arrows with Space or Enter, judged as a click, takes no key once the word is settled, and a picture
// already marked wrong stores nothing when it is picked again by key or mouse; Tab reaches the sound icons
// of the shown word, and Space or Enter on them plays it as a click does.
#include "app/frm_main.h"
#include "support/held_key.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/sound_play.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

struct Klavesa {
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory;
};
constexpr Klavesa kMezera{Qt::Key_Space, Qt::NoModifier};
constexpr Klavesa kEnter{Qt::Key_Return, Qt::NoModifier};
constexpr Klavesa kEnterKlavesnice{Qt::Key_Enter, Qt::KeypadModifier};

class Keys : public TestWindowFixture {
protected:
    void SetUp() override {
        TestWindowFixture::SetUp();
        aktivuj();
    }
    // The frame active, as on the screen: the keys go to its focused control and its shortcuts. (The
    // offscreen platform leaves no window active after a modal dialog, where a window manager would.)
    static void aktivuj() {
        app::frmmain().show();
        app::frmmain().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app::frmmain()));
    }
    void sestSlov() {
        const char* slova[] = {"stop", "hope", "study", "puppy", "mutt", "hound"};
        for (int i = 0; i < 6; ++i)
            pridej(kStop + i, QString::fromUtf8(slova[i]), QStringLiteral("x"));
    }
    static QWidget* fokus() { return QApplication::focusWidget(); }
    // Whether the focus is in the widget (the answer box hands it on to its entry).
    static bool maFokus(QWidget& w) { return fokus() && (fokus() == &w || w.isAncestorOf(fokus())); }
    // Presses and releases the key on the focused control, as the keyboard does.
    static void stiskni(Klavesa k) { QTest::keyClick(fokus(), k.klavesa, k.modifikatory); }
    static void stiskni(Qt::Key klavesa) { stiskni({klavesa, Qt::NoModifier}); }
    static QString podKurzorem(const controls::MyRibbon& r) {
        return r.kurzor() >= 0 ? r.idstr(r.kurzor()) : "-";
    }
    // Moves the tool bar's focus frame with Right to the button, at most once round the bar.
    static void naTlacitko(controls::MyRibbon& r, const QString& idstr) {
        for (int i = 0; i < r.pocet() && podKurzorem(r) != idstr; ++i)
            stiskni(Qt::Key_Right);
        ASSERT_EQ(podKurzorem(r), idstr);
    }

    Obrazky media;
    ScopedMedia m_media{media};
};

TEST_F(Keys, TabWalksTheToolBarTheAnswerBoxAndTheButtonsInReadingOrder) {
    sestSlov();
    windows::frmzkouseni& o = otevri();
    ASSERT_TRUE(o.txtSecond().isVisible());
    ASSERT_TRUE(maFokus(o.txtSecond())) << "the first key still goes to the answer box";
    const std::vector<QWidget*> poradi{&o.cmdNapoveda(), &o.cmdNevim(), &o.cmdOk(), &o.ribbon(),
                                       &o.txtSecond()};
    for (QWidget* w : poradi) {
        stiskni(Qt::Key_Tab);
        EXPECT_TRUE(maFokus(*w)) << w->metaObject()->className() << " "
                                 << (fokus() ? fokus()->metaObject()->className() : "none");
    }
    stiskni({Qt::Key_Backtab, Qt::ShiftModifier});
    ASSERT_TRUE(maFokus(o.ribbon())) << "Shift+Tab from the answer box goes up to the tool bar";
    EXPECT_EQ(podKurzorem(o.ribbon()), QStringLiteral("end"));
}

TEST_F(Keys, TheToolBarsArrowsWalkItsButtonsAndSpaceOrEitherEnterPressesThem) {
    sestSlov();
    windows::frmzkouseni& o = otevri();
    stiskni({Qt::Key_Backtab, Qt::ShiftModifier});
    controls::MyRibbon& r = o.ribbon();
    ASSERT_TRUE(maFokus(r));
    const std::pair<Qt::Key, const char*> kroky[] = {
        {Qt::Key_Right, "chose"},      {Qt::Key_Right, "del"},
        {Qt::Key_Right, "editw"},      {Qt::Key_Right, "napovedaklavesnice"},
        {Qt::Key_Right, "krizovka"},   {Qt::Key_Right, "sibenice"},
        {Qt::Key_Right, "hlaskovani"}, {Qt::Key_Right, "end"},
        {Qt::Key_Left, "hlaskovani"},  {Qt::Key_Home, "end"},
        {Qt::Key_End, "hlaskovani"}};
    for (const auto& [klavesa, idstr] : kroky) {
        stiskni(klavesa);
        EXPECT_EQ(podKurzorem(r), QString::fromLatin1(idstr)) << klavesa;
    }

    // "Karta" with Enter: refused before the evaluation.
    m_zpravy.answer(platform::MsgAnswer::Ok).answer(platform::MsgAnswer::No);
    naTlacitko(r, QStringLiteral("editw"));
    stiskni(kEnter);
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    EXPECT_EQ(m_zpravy.shown()[0].text, QStringLiteral("Kartu o slovíčku lze zobrazit až po vyhodnocení"));
    // "Odebrat" with the keypad's Enter: its question, answered No.
    C_slovicko* slovo = o.AktualniSlovicko();
    naTlacitko(r, QStringLiteral("del"));
    stiskni(kEnterKlavesnice);
    ASSERT_EQ(m_zpravy.shown().size(), 2u);
    EXPECT_EQ(m_zpravy.shown()[1].text, QStringLiteral("Opravdu chcete toto slovíčko odebrat ze zkoušení"));
    EXPECT_EQ(o.AktualniSlovicko(), slovo);
    // "Nápověda" with Space: the letter count in the answer box, and the focus back there.
    naTlacitko(r, QStringLiteral("napovedaklavesnice"));
    ASSERT_TRUE(o.txtSecond().Napoveda().isEmpty());
    stiskni(kMezera);
    EXPECT_EQ(o.txtSecond().Napoveda(), windows::frmzkouseni::ZapisPOcetZnaku(slovo->Anglicky()));
    EXPECT_TRUE(maFokus(o.txtSecond()));
}

TEST_F(Keys, EscOpensTheEndDialogAsUkoncitDoesWhereverTheFocusIsAndTheDialogKeepsItsOwnEsc) {
    struct Pripad {
        const char* popis;
        std::function<void(windows::frmzkouseni&)> priprav;
    };
    const Pripad pripady[] = {
        {"in the answer box with a typed answer",
         [](windows::frmzkouseni& o) {
             for (const Qt::Key k : {Qt::Key_P, Qt::Key_E})
                 QTest::keyClick(fokus(), k);
             ASSERT_EQ(o.txtSecond().Text(), QStringLiteral("pe"));
         }},
        {"on the tool bar",
         [](windows::frmzkouseni&) {
             stiskni({Qt::Key_Backtab, Qt::ShiftModifier});
         }},
        {"on \"Pokračovat >\" after the evaluation",
         [](windows::frmzkouseni& o) {
             klik(o.cmdNevim());
             ASSERT_TRUE(maFokus(o.cmdPokracovat()));
         }},
    };
    sestSlov();
    pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes, hafan"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        windows::frmzkouseni& o = otevri();
        p.priprav(o);
        QWidget* predtim = fokus();
        C_slovicko* slovo = o.AktualniSlovicko();
        const bool vyhodnoceno = o.Vyhodnoceno();
        int otevreno = 0;
        bool hodinyBezely = true;
        naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
            ++otevreno;
            hodinyBezely = o.MyTimer1().myEnabled();
            EXPECT_EQ(d.predcasne()->text(), QStringLiteral("Zkoušení NENÍ dokončeno"));
            // The dialog's own Esc closes it as "Pokračovat >"; a second dialog would stay open and fail.
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        stiskni(Qt::Key_Escape);
        EXPECT_EQ(otevreno, 1);
        EXPECT_FALSE(hodinyBezely) << "the clock stops while the dialog is open";
        EXPECT_TRUE(o.MyTimer1().myEnabled()) << "and runs again after it";
        EXPECT_EQ(windows::testoveOkno(), &o);
        EXPECT_EQ(o.AktualniSlovicko(), slovo);
        EXPECT_EQ(o.Vyhodnoceno(), vyhodnoceno);
        EXPECT_EQ(app::frmmain().focusWidget(), predtim) << "the focus is back where it was";
        aktivuj();
        o.Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A key held down answers once: the repeats of Enter in the answer box neither judge again nor go on to
// answer the next questions unseen, and a button pressed by a held Space or Enter gives one answer. A held
// letter, Backspace or arrow keeps typing and moving in the answer box, and a held Esc opens one end dialog,
// which its repeats leave open.
TEST_F(Keys, AKeyHeldDownAnswersOnceAndKeepsTypingAndMoving) {
    sestSlov();
    windows::frmzkouseni& o = otevri();
    ASSERT_TRUE(maFokus(o.txtSecond()));
    testsupport::drzKlavesu(Qt::Key_Z, 5);
    EXPECT_EQ(o.txtSecond().Text(), QStringLiteral("zzzzzz"));
    testsupport::drzKlavesu(Qt::Key_Left, 3);
    testsupport::drzKlavesu(Qt::Key_Backspace, 1);
    EXPECT_EQ(o.txtSecond().Text(), QStringLiteral("zzzz"));
    EXPECT_EQ(o.txtSecond().entry()->kurzor(), 0);

    testsupport::drzKlavesu(Qt::Key_Return);
    EXPECT_EQ(radku(), 1);
    EXPECT_TRUE(o.Vyhodnoceno());
    ASSERT_TRUE(maFokus(o.cmdPokracovat()));
    // "Pokračovat >" held: one next question, left unanswered.
    testsupport::drzKlavesu(Qt::Key_Return);
    EXPECT_TRUE(maFokus(o.txtSecond()));
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_EQ(radku(), 1);
    EXPECT_TRUE(o.txtSecond().Text().isEmpty());

    const std::pair<controls::ButtonW*, Klavesa> tlacitka[] = {
        {&o.cmdNevim(), kMezera}, {&o.cmdNevim(), kEnterKlavesnice}, {&o.cmdOk(), kEnter}};
    for (const auto& [tlacitko, klavesa] : tlacitka) {
        SCOPED_TRACE(tlacitko->caption().toStdString());
        const int pred = radku();
        ASSERT_FALSE(o.Vyhodnoceno());
        for (int i = 0; i < 6 && !maFokus(*tlacitko); ++i)
            stiskni(Qt::Key_Tab);
        ASSERT_TRUE(maFokus(*tlacitko));
        testsupport::DrzenaKlavesa{klavesa.klavesa, klavesa.modifikatory}.drz();
        EXPECT_EQ(radku(), pred + 1);
        EXPECT_TRUE(o.Vyhodnoceno());
        ASSERT_TRUE(maFokus(o.cmdPokracovat()));
        stiskni(kEnter);
    }

    int otevreno = 0;
    const testsupport::DrzenaKlavesa esc{Qt::Key_Escape};
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        ++otevreno;
        esc.opakuj();
        EXPECT_TRUE(d.isVisible()) << "the repeats of the Esc that opened the dialog leave it open";
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    esc.drz(0);
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(windows::testoveOkno(), &o);
}

class KeyPictures : public Keys {
protected:
    void SetUp() override {
        Keys::SetUp();
        pridejObrazkovaSlovicka();
    }
    int spatneMisto() const { return (zk.SlovickoVyberuSpravne() + 1) % 8; }
    static Qt::Key cislice(int misto) { return static_cast<Qt::Key>(Qt::Key_1 + misto); }
    // The middle of the place's cell on the grid.
    static QPoint stredBunky(const QWidget& mrizka, int misto) {
        return {(2 * (misto % 4) + 1) * mrizka.width() / 8, (2 * (misto / 4) + 1) * mrizka.height() / 4};
    }
    // The answers the asked word's memory rows count.
    int vPameti() {
        return db()
            .scalar(QStringLiteral("SELECT ifnull(sum(pocet), 0) FROM slovnik_ltm WHERE idw = ?"),
                    {static_cast<long long>(zk.AktualniSlovicko()->ID().toLongLong())})
            .toInt();
    }
    // Moves the focus frame from the first cell to the place with the arrows.
    static void sipkamiNa(int misto) {
        for (int i = 0; i < misto % 4; ++i)
            stiskni(Qt::Key_Right);
        if (misto >= 4)
            stiskni(Qt::Key_Down);
    }
};

TEST_F(KeyPictures, DigitsPickPicturesJudgedAsClicksWrongThenRight) {
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    ASSERT_TRUE(o.vyberObrazku().isVisible());
    ASSERT_TRUE(maFokus(o.vyberObrazku())) << "the first key goes to the grid";
    const int pred = radku();
    const int spatne = spatneMisto();
    stiskni(cislice(spatne));
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(posledniSpravne());
    EXPECT_TRUE(o.vyberObrazku().JizVybrana(static_cast<int16_t>(spatne)));
    EXPECT_FALSE(o.Vyhodnoceno());
    EXPECT_TRUE(maFokus(o.vyberObrazku())) << "the grid stays open for another pick";

    stiskni({cislice(zk.SlovickoVyberuSpravne()), Qt::KeypadModifier});
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_TRUE(o.lblSpravne().isVisible());
    EXPECT_EQ(radku(), pred + 2);
    EXPECT_TRUE(posledniSpravne());
    EXPECT_TRUE(maFokus(o.cmdPokracovat()));
}

TEST_F(KeyPictures, ArrowsThenSpaceOrEitherEnterPickTheFocusedPicture) {
    windows::frmzkouseni& o = otevri();
    for (const Klavesa k : {kMezera, kEnter, kEnterKlavesnice}) {
        SCOPED_TRACE(k.klavesa);
        ASSERT_TRUE(maFokus(o.vyberObrazku()));
        const int pred = radku();
        const int spravne = zk.SlovickoVyberuSpravne();
        sipkamiNa(spravne);
        ASSERT_EQ(o.vyberObrazku().kurzor(), spravne);
        EXPECT_EQ(radku(), pred) << "moving picks nothing";
        stiskni(k);
        EXPECT_TRUE(o.Vyhodnoceno());
        EXPECT_TRUE(o.lblSpravne().isVisible());
        EXPECT_EQ(radku(), pred + 1);
        EXPECT_TRUE(posledniSpravne());
        // Enter on "Pokračovat >" asks the next word, whose grid has the focus again.
        ASSERT_TRUE(maFokus(o.cmdPokracovat()));
        stiskni(kEnter);
    }
}

TEST_F(KeyPictures, AWrongPickWithoutGuessingAgainSettlesTheWordAndLaterKeysPickNothing) {
    windows::frmzkouseni& o = otevri();
    const int pred = radku();
    const int spatne = spatneMisto();
    sipkamiNa(spatne);
    stiskni(kMezera);
    EXPECT_TRUE(o.lblSpatne().isVisible());
    EXPECT_TRUE(o.vyberObrazku().Zamceno());
    EXPECT_EQ(radku(), pred + 1);
    ASSERT_TRUE(maFokus(o.cmdPokracovat()));
    // Back on the grid, as far as Tab goes, and straight at it: no key picks any more.
    for (int i = 0; i < 8; ++i) {
        stiskni(Qt::Key_Tab);
        EXPECT_FALSE(maFokus(o.vyberObrazku())) << "a settled grid is no Tab stop";
    }
    for (const Klavesa k : {Klavesa{cislice(zk.SlovickoVyberuSpravne()), Qt::NoModifier}, kMezera, kEnter})
        QTest::keyClick(&o.vyberObrazku(), k.klavesa, k.modifikatory);
    EXPECT_EQ(radku(), pred + 1);
    EXPECT_FALSE(o.lblSpravne().isVisible());
}

// A picture marked wrong stays one answer whatever picks it again; only another picture is a new one.
TEST_F(KeyPictures, APictureMarkedWrongPickedAgainByKeyOrClickStoresNothingMore) {
    zk.Nastaveni().HadatZnovu = true;
    windows::frmzkouseni& o = otevri();
    windows::VyberObrazku& mrizka = o.vyberObrazku();
    ASSERT_TRUE(maFokus(mrizka));
    const int radkuPred = radku();
    const int spatne = spatneMisto();
    stiskni(cislice(spatne));
    ASSERT_TRUE(mrizka.JizVybrana(static_cast<int16_t>(spatne)));
    ASSERT_EQ(radku(), radkuPred + 1);
    const int vPametiPoPrvni = vPameti();
    ASSERT_GT(vPametiPoPrvni, 0);

    const QPoint stred = stredBunky(mrizka, spatne);
    const std::vector<std::pair<const char*, std::function<void()>>> znovu = {
        {"the digit", [&] { stiskni(cislice(spatne)); }},
        {"Shift and the digit, as the Czech layout types it",
         [&] {
             stiskni({cislice(spatne), Qt::ShiftModifier});
         }},
        {"Space on the framed picture", [] { stiskni(kMezera); }},
        {"Enter on the framed picture", [] { stiskni(kEnter); }},
        {"a click", [&] { QTest::mouseClick(&mrizka, Qt::LeftButton, Qt::NoModifier, stred); }},
        // Through the window, which gives press, release, press with the double-click and release.
        {"a double-click",
         [&] {
             QTest::mouseDClick(mrizka.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                mrizka.mapTo(mrizka.window(), stred));
         }},
        {"the digit held down", [&] { testsupport::drzKlavesu(cislice(spatne)); }},
    };
    for (const auto& [jak, vyber] : znovu) {
        SCOPED_TRACE(jak);
        ASSERT_TRUE(maFokus(mrizka));
        ASSERT_EQ(mrizka.kurzor(), spatne) << "the frame stays on the picked picture";
        vyber();
        EXPECT_EQ(radku(), radkuPred + 1) << "no second row for the same picture";
        EXPECT_EQ(vPameti(), vPametiPoPrvni) << "the word's memory counts no further answer";
        EXPECT_EQ(o.PocetNapoved(), 2);
        EXPECT_FALSE(o.Vyhodnoceno());
        EXPECT_TRUE(o.cmdNevim().isVisible());
    }

    // Another wrong picture is a new answer, and the right one still settles the word.
    const int druhe = (zk.SlovickoVyberuSpravne() + 2) % 8;
    QTest::mouseClick(&mrizka, Qt::LeftButton, Qt::NoModifier, stredBunky(mrizka, druhe));
    EXPECT_TRUE(mrizka.JizVybrana(static_cast<int16_t>(druhe)));
    EXPECT_EQ(radku(), radkuPred + 2);
    EXPECT_FALSE(posledniSpravne());
    EXPECT_FALSE(o.Vyhodnoceno());
    stiskni(cislice(zk.SlovickoVyberuSpravne()));
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_TRUE(o.lblSpravne().isVisible());
    EXPECT_EQ(radku(), radkuPred + 3);
    EXPECT_GT(vPameti(), vPametiPoPrvni);
    EXPECT_TRUE(posledniSpravne());
}

// Every word has its recording in both accents; what is played is kept in order.
class Nahravky final : public BezMedii {
public:
    bool ObsahujeSlovickoBr(const C_slovicko&) override { return true; }
    bool ObsahujeSlovickoAm(const C_slovicko&) override { return true; }
    void PrehrajZvukSlovicka(const C_slovicko& s) override { prehrano << s.Anglicky(); }
    void PrehrajZvukSlovickaBr(const C_slovicko& s) override { prehrano << s.Anglicky() + "/br"; }
    void PrehrajZvukSlovickaAm(const C_slovicko& s) override { prehrano << s.Anglicky() + "/am"; }
    QStringList prehrano;
};

class KeySounds : public Keys {
protected:
    // Czech is expected, so the question shows the English word with its speaker and flags.
    windows::frmzkouseni& otevriSlovoSeZvukem() {
        zk.Nastaveni().OcekavanaAnglicky = false;
        C_slovicko* puppy = pridej(kPuppy, QStringLiteral("puppy"), QStringLiteral("pes"));
        puppy->SetZvukStr(QStringLiteral("puppy.wav"));
        puppy->SetZvukExistuje(true);
        return otevri();
    }
    Nahravky nahravky;
    ScopedMedia m_nahravky{nahravky};
};

TEST_F(KeySounds, TabReachesTheQuestionsIconsAfterTheToolBarAndSpaceOrEitherEnterPlaysThem) {
    windows::frmzkouseni& o = otevriSlovoSeZvukem();
    SoundPlay* ikony = o.lblFirst().zvuk();
    ASSERT_TRUE(ikony->isVisible());
    ASSERT_TRUE(maFokus(o.txtSecond())) << "the first key still goes to the answer box";
    int kroku = 0;
    while (!maFokus(o.ribbon()) && kroku++ < 10)
        stiskni(Qt::Key_Tab);
    ASSERT_TRUE(maFokus(o.ribbon()));
    const std::vector<std::pair<QWidget*, QString>> ikonyPoRade{{ikony->oblastReproduktoru(), "puppy"},
                                                                {ikony->oblastAm(), "puppy/am"},
                                                                {ikony->oblastBr(), "puppy/br"}};
    QStringList ocekavane;
    for (const auto& [oblast, zvuk] : ikonyPoRade) {
        stiskni(Qt::Key_Tab);
        ASSERT_EQ(fokus(), oblast);
        for (const Klavesa& k : {kMezera, kEnter, kEnterKlavesnice}) {
            stiskni(k);
            ocekavane << zvuk;
        }
    }
    EXPECT_EQ(nahravky.prehrano, ocekavane);
    EXPECT_FALSE(o.Vyhodnoceno()) << "the icons' keys answer nothing";
    stiskni(Qt::Key_Tab);
    ASSERT_TRUE(maFokus(o.txtSecond())) << "the answer box follows the question";
    // Enter in the box still answers.
    napis(o.txtSecond(), QStringLiteral("pes"));
    EXPECT_TRUE(o.Vyhodnoceno());
    EXPECT_EQ(nahravky.prehrano, ocekavane) << "the icons stay silent on the box's Enter";
}

} // namespace
