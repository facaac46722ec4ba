// The word and lesson word windows on the fixture database: Petr logged in, the program's user windows,
// the word windows installed, and a lesson layer that opens the lesson words and add-word windows as the
// program's does. Helpers load a word or a lesson as the windows get them.
#pragma once

#include "core/windows_fixture.h"
#include "learning/c_skupina.h"
#include "learning/okna_lekci.h"
#include "platform/interval_timer.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/lessons/okna_slovicek.h"

#include <QString>
#include <memory>

namespace testsupport {

class LessonWindowsFixture : public WindowsFixture {
protected:
    class Lekce final : public OknaLekci {
    public:
        void Edituj(C_skupina&) override {}
        void UpravSlovicka(C_skupina& skupina) override { windows::UpravSlovicka(skupina); }
        void AddForm(C_skupina& skupina, const QString& text) override {
            windows::PridatSlovickoForm(skupina, text);
        }
        void ImportZQZ3(C_skupina&) override {}
        void Cekejte(bool) override {}
    };

    void SetUp() override {
        WindowsFixture::SetUp();
        m_predchozi = nastavOknaLekci(&m_lekce);
    }
    void TearDown() override {
        nastavOknaLekci(m_predchozi);
        WindowsFixture::TearDown();
    }

    // The word of that id as the lists load it.
    std::unique_ptr<C_slovicko_kolekce> nactiSlova(const QString& idw) {
        auto seznam = std::make_unique<C_slovicko_kolekce>();
        seznam->SetFiltrIdwIN(idw);
        seznam->NactiVse();
        return seznam;
    }
    std::unique_ptr<C_skupina> lekce(int id) {
        auto skupina = std::make_unique<C_skupina>();
        skupina->setID(QString::number(id));
        skupina->Nacti();
        skupina->NactiSlovicka();
        return skupina;
    }

    windows::OknaSlovicek okna{Okna()};
    ScopedOkna instalace{okna};
    platform::ManualTimers casovace;

private:
    Lekce m_lekce;
    OknaLekci* m_predchozi = nullptr;
};

} // namespace testsupport
