// What the tests of the testing windows share: the engine fixture (words, Petr, a set clock, a fixed
// random sequence, test types as presets) with the real chooser and settings dialog installed, the built
// skin, and the guard that closes a window no action closed.
#pragma once

#include "core/windows_fixture.h"
#include "learning/engine_fixture.h"
#include "support/built_skin.h"
#include "support/program_pictures.h"
#include "windows/testing/frm_nastaveni_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"

#include <QApplication>
#include <QTimer>

namespace testingwindows {

using testsupport::klik;
using testsupport::naOkne;

// The real chooser and settings dialog; every other window records that it was asked for.
class SkutecnaOkna final : public OknaZkouseni {
public:
    QStringList zaznam;

    VolbaTypu VyberTypZkouseni(C_zkouseni& z, C_zkouseni_kolekce& typy, int predvybrany, bool PouzeHry,
                               bool ZobrazitHry) override {
        return windows::frmNastaveniZkouseniVyber::VyberTypZkouseni(z, typy, predvybrany, PouzeHry,
                                                                    ZobrazitHry);
    }
    void NastaveniZkouseni(C_zkouseni& z) override { windows::frmNastaveniZkouseni::NastaveniZkouseni(z); }
    void NastaveniPameti(C_zkouseni&) override { zaznam << QStringLiteral("pamet"); }
    void PrehledZkouseni(C_zkouseni&) override { zaznam << QStringLiteral("prehled"); }
    void ZobrazTest(C_zkouseni&) override { zaznam << QStringLiteral("test"); }
    void KonecZkouseni(C_zkouseni&) override { zaznam << QStringLiteral("konec"); }
    void ZobrazStranku(int stranka, C_zkouseni&) override {
        zaznam << QStringLiteral("stranka %1").arg(stranka);
    }
};

class TestingWindowsFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // "Zpět" opens the lesson chooser, which shows the current lesson's title picture.
        testsupport::pridejObrazkyProgramu(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR), m_fixture.folder());
    }
    // The texts of the messages shown so far.
    QStringList zpravy() const {
        QStringList texty;
        for (const platform::Message& m : m_zpravy.shown())
            texty << m.text;
        return texty;
    }
    // Words put into the running test.
    // A test among pictures asks only words with a picture.
    void slova(int kolik, bool sObrazkem = false) {
        for (int i = 0; i < kolik; ++i) {
            C_slovicko* s = pridej(700 + zk.Count(), QStringLiteral("word%1").arg(zk.Count()));
            if (sObrazkem) {
                s->SetObrazekStr(QStringLiteral("word.jpg"));
                s->SetObrazekExistuje(true);
            }
        }
    }

    testsupport::BuiltSkin m_skin{QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)};
    SkutecnaOkna skutecna;
    ScopedOknaZkouseni m_skutecnaOkna{skutecna};

private:
    testsupport::HlidacOken m_hlidac;
};

} // namespace testingwindows
