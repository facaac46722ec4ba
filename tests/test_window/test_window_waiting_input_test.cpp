// Keys that wait in the window system's queue while the test window runs a step that lets pending events
// run (a word played as the answer is judged or as the question comes, a picture grid filled): they act
// once the step is over, on the question it left, never inside it. And a test that a timer ends or starts
// again inside such a step leaves the step without judging or storing anything more.
#include "app/frm_main.h"
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "platform/program_folder.h"
#include "support/waiting_input.h"
#include "test_window_fixture.h"
#include "ui/controls/my_ribbon.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"
#include "windows/testing/frm_zkouseni_konec.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
using namespace testwindow;
using namespace testsupport::fixture;

// Every word has a picture; its recording plays through the program's own file service, which lets
// pending events run first (nothing is heard: setting 25 is on). A test may hang an action on the next play.
class PrehravaniPresSoubory final : public BezMedii {
public:
    bool ObsahujeObrazek(const QString&) override { return true; }
    QImage NactiObrazekSlovicka(const C_slovicko&) override {
        QImage obrazek(40, 30, QImage::Format_RGB32);
        obrazek.fill(Qt::gray);
        return obrazek;
    }
    void PrehrajZvukSlovicka(const C_slovicko& slovicko) override {
        if (priPristim) {
            // Due at once: it runs as the file service lets pending events run.
            QTimer::singleShot(0, std::exchange(priPristim, nullptr));
        }
        m_soubory.PrehrajZvukSlovicka(slovicko);
        ++prehrano;
    }
    int prehrano = 0;
    std::function<void()> priPristim;

private:
    C_fileSystem m_fileSystem;
    MediaZeSouboru m_soubory{m_fileSystem};
};

class WaitingInput : public TestWindowFixture {
protected:
    void SetUp() override {
        TestWindowFixture::SetUp();
        Uzivatel().SetVlastnost(25, 0, true);
        app::frmmain().show();
        app::frmmain().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app::frmmain()));
        m_predtim =
            db().scalar(QStringLiteral("SELECT coalesce(max(id), 0) FROM slovnik_statistika")).toInt64();
    }
    void slova(int pocet = 2) {
        const char* anglicky[] = {"puppy", "stop",   "hope",      "study", "mutt",
                                  "hound", "canine", "pessimist", "ox"};
        for (int i = 0; i < pocet; ++i) {
            C_slovicko* s = pridej(kStop + i, QString::fromUtf8(anglicky[i]), QStringLiteral("x%1").arg(i));
            s->SetZvukStr(QStringLiteral("zvuk%1").arg(i));
            s->SetZvukExistuje(true);
            const QDir banka(platform::programFolder() + QStringLiteral("/SndBank"));
            ASSERT_TRUE(banka.mkpath(QStringLiteral(".")));
            QFile nahravka(banka.filePath(QStringLiteral("zvuk%1.wav").arg(i)));
            ASSERT_TRUE(nahravka.open(QIODevice::WriteOnly));
            s->SetObrazekStr(QStringLiteral("%1.gif").arg(i));
            s->SetObrazekExistuje(true);
        }
    }
    static void pis(windows::frmzkouseni& o, const QString& text) {
        for (const QChar znak : text)
            QTest::sendKeyEvent(QTest::Click, o.txtSecond().entry()->plocha(), Qt::Key_unknown, QString(znak),
                                Qt::NoModifier);
    }
    // Runs events until the condition holds; a condition that never comes fails the test.
    static void az(const std::function<bool()>& podminka) { ASSERT_TRUE(QTest::qWaitFor(podminka, 60000)); }
    // The answer rows stored since the test began, as "answer:right", in their order.
    QString odpovedi() {
        return db()
            .scalar(
                QStringLiteral("SELECT group_concat(odpoved || ':' || spravne, '|') FROM (SELECT odpoved, "
                               "spravne FROM slovnik_statistika WHERE id > ? ORDER BY id)"),
                {m_predtim})
            .toString();
    }

    PrehravaniPresSoubory media;
    ScopedMedia m_media{media};

private:
    int64_t m_predtim = 0;
};

// What the user does in the end dialog that Esc opens.
enum class Konec { Ukoncit, Restartovat };

class EnterThenEsc : public WaitingInput, public ::testing::WithParamInterface<Konec> {
protected:
    // The first question with "qq" typed, its word played once judged; a restart opens the type chooser.
    windows::frmzkouseni& otevriSOdpovedi() {
        zk.Nastaveni().ZvukNaKonci = true;
        Uzivatel().SetVlastnost(2, 0, true);
        slova();
        windows::frmzkouseni& o = otevri();
        pis(o, QStringLiteral("qq"));
        return o;
    }
    // Presses the end dialog's button of the case; the chooser of a restart is closed.
    static void zvol(windows::frmZkouseniKonec& d) {
        if (GetParam() == Konec::Restartovat)
            naOkne<windows::frmNastaveniZkouseniVyber>(
                [](windows::frmNastaveniZkouseniVyber& v) { v.reject(); });
        klik(GetParam() == Konec::Ukoncit ? *d.ukoncit() : *d.restartovat());
    }
    // "Ukončit >" closed the window; "Restartovat >" left it on the new test's first word, unjudged.
    static void overKonec(windows::frmzkouseni& o) {
        if (GetParam() == Konec::Ukoncit) {
            EXPECT_EQ(windows::testoveOkno(), nullptr);
            return;
        }
        ASSERT_EQ(windows::testoveOkno(), &o);
        ASSERT_NE(o.AktualniSlovicko(), nullptr);
        EXPECT_FALSE(o.Vyhodnoceno()) << "the new test's first word waits for its answer";
        EXPECT_TRUE(o.txtSecond().Text().isEmpty());
    }
};

// "qq", then Enter and Esc 40 ms apart while the answer plays: the answer is judged and stored once, then
// the end dialog opens; "Ukončit >" ends a test whose answer is stored, and "Restartovat >" asks the first
// word of the new test unjudged, with no row for it.
TEST_P(EnterThenEsc, TheAnswerIsStoredOnceAndThenTheEndDialogActsOnTheTest) {
    windows::frmzkouseni& o = otevriSOdpovedi();
    int otevreno = 0;
    QString priOtevreni;
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        ++otevreno;
        priOtevreni = odpovedi() + (o.Vyhodnoceno() ? QStringLiteral(" judged") : QStringLiteral(" open"));
        zvol(d);
    });
    testsupport::zaradKlavesy(o, {Qt::Key_Return, Qt::Key_Escape});
    az([&] { return otevreno == 1; });
    EXPECT_EQ(priOtevreni, QStringLiteral("qq:0 judged")) << "the dialog opened after the judging";
    EXPECT_EQ(media.prehrano, 1);
    overKonec(o);
    EXPECT_EQ(odpovedi(), QStringLiteral("qq:0")) << "nothing stored for the new test";
}

INSTANTIATE_TEST_SUITE_P(EndDialog, EnterThenEsc, ::testing::Values(Konec::Ukoncit, Konec::Restartovat),
                         [](const ::testing::TestParamInfo<Konec>& info) {
                             return info.param == Konec::Ukoncit ? "Ukoncit" : "Restartovat";
                         });

// Two Enters in a row while the answer plays: the first judges, the second waits and then presses
// "Pokračovat >", which the judging focused, and the next question opens.
TEST_F(WaitingInput, TheSecondOfTwoQuickEntersGoesOnOnceTheAnswerIsJudged) {
    zk.Nastaveni().ZvukNaKonci = true;
    slova();
    windows::frmzkouseni& o = otevri();
    pis(o, QStringLiteral("qq"));
    testsupport::zaradKlavesy(o, {Qt::Key_Return, Qt::Key_Return});
    az([&] { return media.prehrano == 1 && !o.Vyhodnoceno(); });
    EXPECT_EQ(odpovedi(), QStringLiteral("qq:0"));
    EXPECT_TRUE(o.txtSecond().isAncestorOf(QApplication::focusWidget())) << "the next question waits";
}

// Enter on "Pokračovat >" and Esc right after it, while the next question comes up and plays its word
// (typed answers, or the picture grid, which lets pending events run once it is filled): the end dialog
// opens over the whole question, its word played.
class QuestionComesUp : public WaitingInput, public ::testing::WithParamInterface<int> {};

TEST_P(QuestionComesUp, EscWaitsUntilTheQuestionIsWhole) {
    zk.Nastaveni().ZvukNaZacatku = true;
    zk.Nastaveni().ZpusobZkouseni = GetParam();
    zk.Nastaveni().OcekavanaAnglicky = GetParam() == 0;
    slova(9);
    windows::frmzkouseni& o = otevri();
    ASSERT_EQ(media.prehrano, 1);
    klik(o.cmdNevim());
    ASSERT_TRUE(o.cmdPokracovat().hasFocus());
    int otevreno = 0;
    int prehranoPriOtevreni = -1;
    bool otevrenaPriOtevreni = false;
    naOkne<windows::frmZkouseniKonec>([&](windows::frmZkouseniKonec& d) {
        ++otevreno;
        prehranoPriOtevreni = media.prehrano;
        otevrenaPriOtevreni = !o.Vyhodnoceno();
        klik(*d.pokracovat());
    });
    testsupport::zaradKlavesy(o, {Qt::Key_Return, Qt::Key_Escape});
    az([&] { return otevreno == 1; });
    EXPECT_TRUE(otevrenaPriOtevreni) << "over the next question";
    EXPECT_EQ(prehranoPriOtevreni, 2) << "the dialog opened before the question had played its word";
    EXPECT_FALSE(o.Vyhodnoceno());
}

INSTANTIATE_TEST_SUITE_P(AnswerModes, QuestionComesUp, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "Typed" : "Pictures";
                         });

// A timer that ends the test, or starts it again, while the answer plays: the judging stops there, and
// nothing is judged or stored for a word of the new test.
TEST_P(EnterThenEsc, ATestEndedUnderTheJudgingLeavesItWithoutAnotherAnswer) {
    windows::frmzkouseni& o = otevriSOdpovedi();
    media.priPristim = [&o] { Q_EMIT o.ribbon().Click(QStringLiteral("end")); };
    naOkne<windows::frmZkouseniKonec>(&EnterThenEsc::zvol);
    QTest::keyClick(o.txtSecond().entry()->plocha(), Qt::Key_Return);
    EXPECT_EQ(odpovedi(), QString());
    overKonec(o);
}

} // namespace
