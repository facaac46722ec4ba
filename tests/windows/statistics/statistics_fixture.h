// What the statistics page tests share: the windows fixture with a running test, and answers, memory rows
// and words of the tests' own users written straight into the database.
#pragma once

#include "app/frm_main.h"
#include "app/startup.h"
#include "core/windows_fixture.h"
#include "learning/c_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "platform/random_source.h"
#include "ui/controls/my_ribbon.h"
#include "vocabulary/c_slovicko.h"
#include "windows/hlavni_stranka.h"

#include <QStringList>
#include <functional>

namespace statisticstest {

using namespace testsupport;
using namespace testsupport::fixture;

constexpr int kNovy = 7;
constexpr int kJiny = 8;

class StatisticsPages : public WindowsFixture {
protected:
    void odpoved(int user, int idw, int idz, int den, bool spravne) {
        fixture.db().insertRow(
            QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
            {idw, idz, user, QStringLiteral("x"), den, platform::db::Value::boolean(spravne)});
    }
    void pamet(int user, int idw, int druh, int prvni) {
        fixture.db().insertRow(QStringLiteral("slovnik_ltm"), {"user", "pamettyp", "idw", "prvnip"},
                               {user, druh, idw, prvni});
    }
    // A word of the user's own.
    void vlastniSlovo(int user, int idw, const QString& slovo, const QString& popis) {
        fixture.db().insertRow(QStringLiteral("slovnik"),
                               {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk",
                                "obsahujeobrazek", "obsahujezvuk", "uroven", "druh", "forma", "anglictina"},
                               {idw, idw, user, slovo, popis, QStringLiteral("<none>"),
                                QStringLiteral("<none>"), platform::db::Value::boolean(false),
                                platform::db::Value::boolean(false), 1, 1, 0, 0});
    }
    void TearDown() override { app::uvolniOknaStartu(); }
    // Opens main page `cislo` of a frame of 1100 × 900 on the running test.
    template <typename Stranka>
    Stranka& otevriStranku(int cislo) {
        app::frmmain().resize(1100, 900);
        auto* stranka = qobject_cast<Stranka*>(windows::OtevriStranku(cislo, zkouseni));
        EXPECT_NE(stranka, nullptr);
        return *stranka;
    }
    // Presses the ribbon's command, which opens a dialog of type `Dialog`, and runs the action on the dialog
    // once it is up; fails when no such dialog came.
    template <typename Dialog>
    static void dialogZRibbonu(controls::MyRibbon& ribbon, const QString& prikaz,
                               std::function<void(Dialog&)> akce) {
        bool otevreno = false;
        naOkne<Dialog>([&](Dialog& d) {
            otevreno = true;
            akce(d);
        });
        Q_EMIT ribbon.Click(prikaz);
        EXPECT_TRUE(otevreno) << prikaz.toStdString();
    }
    C_zkouseni zkouseni;
    // The draw and a started test shuffle with the program's one random source.
    platform::SeededRandom nahoda{11};
    platform::ScopedServices nahodneSluzby{
        {.clock = &hodiny, .random = &nahoda, .messages = &zpravy, .shell = &shell}};
};

// The test's windows with no test window: a started test only records that it started; the end of a
// test opens the real page, as the return after a test does.
struct TestBezOkna final : OknaZkouseni {
    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce&, int, bool, bool) override { return {}; }
    void NastaveniZkouseni(C_zkouseni&) override {}
    void NastaveniPameti(C_zkouseni&) override {}
    void PrehledZkouseni(C_zkouseni&) override {}
    void ZobrazTest(C_zkouseni&) override { ++spusteno; }
    void KonecZkouseni(C_zkouseni&) override {}
    void ZobrazStranku(int cislo, C_zkouseni& zkouseni) override {
        stranka = windows::OtevriStranku(cislo, zkouseni);
    }

    // Answers every word right until the test ends; the English words in the order they were asked.
    static QStringList vyzkousej(C_zkouseni& zkouseni) {
        QStringList dotazy;
        for (int i = 0; i < 1000 && !zkouseni.JeKonec(); ++i) {
            C_slovicko* s = zkouseni.DalsiSlovicko();
            if (!s)
                break;
            dotazy << s->Anglicky();
            zkouseni.OdpovedSpravna(s->Anglicky());
        }
        return dotazy;
    }

    int spusteno = 0;
    windows::HlavniStranka* stranka = nullptr; // the page the end of the test opened
};

// Whether the ribbon's item of this id is shown selected.
inline bool vybrano(const controls::MyRibbon& r, const QString& Idstr) {
    for (int i = 0; i < r.pocet(); ++i)
        if (r.idstr(i) == Idstr)
            return r.vybrany(i);
    ADD_FAILURE() << "no ribbon item " << Idstr.toStdString();
    return false;
}

} // namespace statisticstest
