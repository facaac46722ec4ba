// The test window on the fixture's words: the word database with Petr logged in, the program's windows of
// the running test, manual timers, and helpers that start a test on chosen words, type, click and count the
// answer rows. End dialogs are answered by actions queued with naOkne.
#pragma once

#include "app/frm_main.h"
#include "core/main_hlavni.h"
#include "core/windows_fixture.h"
#include "learning/c_zkouseni.h"
#include "platform/interval_timer.h"
#include "support/fixture_database.h"
#include "support/program_pictures.h"
#include "ui/controls/button_w.h"
#include "ui/controls/txt_rich.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/word_fixture.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/okna_testovani.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace testwindow {

using testsupport::klik;
using testsupport::naOkne;

// Types the text into the box's entry and presses Enter.
inline void napis(windows::Answer& box, const QString& text) {
    QWidget* vstup = box.entry()->plocha();
    // Letter by letter with its text, so that Czech letters type as well.
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, vstup, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    QTest::keyClick(vstup, Qt::Key_Return);
}

// Every word has a picture of its own colour.
class Obrazky final : public BezMedii {
public:
    bool ObsahujeObrazek(const QString&) override { return true; }
    QImage NactiObrazekSlovicka(const C_slovicko& s) override {
        QImage obrazek(40, 30, QImage::Format_RGB32);
        obrazek.fill(QColor::fromHsv(static_cast<int>(s.ID().toInt() * 37 % 360), 200, 200));
        return obrazek;
    }
};

class TestWindowFixture : public wordtest::WordFixture {
protected:
    void SetUp() override {
        WordFixture::SetUp();
        // Finishing opens the lesson chooser, which shows the current lesson's title picture.
        testsupport::pridejObrazkyProgramu(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR), m_fixture.folder());
        Main_hlavni::RezimVyvojare = false;
        zk.Nastaveni().OcekavanaAnglicky = true;
        zk.Nastaveni().ZobrazPrvni = true;
        zk.Nastaveni().PrirustekSMT = 20;
        zk.setZpusobNalozeniSeSlovicky(C_zkouseni::kTest);
    }
    void TearDown() override {
        if (windows::frmzkouseni* o = windows::testoveOkno())
            o->Uvolni();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::uvolniFrmmain();
    }

    // Puts a stored word into the running test with its texts.
    C_slovicko* pridej(int64_t id, const QString& anglicky, const QString& cesky) {
        C_slovicko* s = zk.Kolekce_slovicek().Add(id);
        s->SetAnglicky(anglicky);
        s->SetCesky(cesky);
        return s;
    }
    // The picture mode with Czech expected on nine words with pictures (with Obrazky installed).
    void pridejObrazkovaSlovicka() {
        zk.Nastaveni().ZpusobZkouseni = 2;
        zk.Nastaveni().OcekavanaAnglicky = false;
        const char* slova[] = {"stop",  "hope",   "study",     "puppy", "mutt",
                               "hound", "canine", "pessimist", "ox"};
        for (int i = 0; i < 9; ++i) {
            C_slovicko* s =
                pridej(testsupport::fixture::kStop + i, QString::fromUtf8(slova[i]), QStringLiteral("x"));
            s->SetObrazekStr(QStringLiteral("%1.gif").arg(i));
            s->SetObrazekExistuje(true);
        }
    }
    // Opens the test window on the selected words.
    windows::frmzkouseni& otevri() {
        okna.ZobrazTest(zk);
        windows::frmzkouseni* o = windows::testoveOkno();
        EXPECT_NE(o, nullptr);
        return *o;
    }
    int radku() {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE idz=?"), {zk.IDZkouseni()})
            .toInt();
    }
    // The right mark of the last answer row of this run.
    bool posledniSpravne() {
        return db()
            .scalar(
                QStringLiteral("SELECT spravne FROM slovnik_statistika WHERE idz=? ORDER BY id DESC LIMIT 1"),
                {zk.IDZkouseni()})
            .toBool();
    }

    platform::ManualTimers casovace;
    windows::OknaTestovani okna;
    ScopedOknaZkouseni m_okna{okna};
    C_zkouseni zk;

private:
    testsupport::HlidacOken m_hlidac;
};

} // namespace testwindow
