// The windows fixture with the program's lesson and group windows installed, and the clicks that the
// lesson windows' tests share: an entry of a list box and a button of a tool bar.
#pragma once

#include "core/windows_fixture.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "learning/okna_lekci.h"
#include "learning/okna_skupin.h"
#include "platform/interval_timer.h"
#include "ui/controls/control_events.h"
#include "ui/controls/my_ribbon.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/lessons/okna_lekci_oken.h"
#include "windows/lessons/okna_skupin_oken.h"
#include "windows/lessons/okna_slovicek.h"

#include <QListWidget>
#include <optional>

namespace testsupport {

// A click, or a double click (a click followed by the second press, as the system delivers it), on the
// list box's entry.
inline void klikNaRadek(QListWidget& seznam, int radek, bool dvojity = false) {
    const QPoint kde = seznam.visualItemRect(seznam.item(radek)).center();
    QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, kde);
    if (dvojity)
        QTest::mouseDClick(seznam.viewport(), Qt::LeftButton, {}, kde);
}

// The entries of a list box, in order.
inline QStringList polozky(const QListWidget& seznam) {
    QStringList texty;
    for (int i = 0; i < seznam.count(); ++i)
        texty << seznam.item(i)->text();
    return texty;
}

// A click on the tool bar's button of that caption, with the pointer moved over it first.
inline void klikNaTlacitko(controls::MyRibbon& lista, const QString& text) {
    for (int i = 0; i < lista.pocet(); ++i) {
        if (lista.text(i) != text)
            continue;
        const double x = lista.levy(i) + 400;
        mys::pohyb(lista, x, 500);
        mys::klik(lista, x, 500);
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

class LessonWindowsFixture : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        m_predLekci = nastavOknaLekci(&m_oknaLekci);
        m_predSkupin = nastavOknaSkupin(&m_oknaSkupin);
    }
    void TearDown() override {
        nastavOknaSkupin(m_predSkupin);
        nastavOknaLekci(m_predLekci);
    }

    // Petr's lesson list, made once his database is open; nactiLekce loads it as the lesson chooser does.
    C_skupina_kolekce& lekce() {
        if (!m_lekce)
            m_lekce.emplace();
        return *m_lekce;
    }
    void nactiLekce() { lekce().NactiVse(); }
    // The names and lesson counts of Petr's groups, in the manager's order.
    static QStringList skupiny() {
        C_Stitky s;
        s.NactiVsechnyStitky();
        QStringList n;
        for (int i = 0; i < s.Count(); ++i)
            n << s.Item(i)->Nazev() + u':' + QString::number(s.Item(i)->Pocet());
        return n;
    }

    // The words of those ids as the lists load them.
    static std::unique_ptr<C_slovicko_kolekce> nactiSlova(const QString& idw) {
        auto seznam = std::make_unique<C_slovicko_kolekce>();
        seznam->SetFiltrIdwIN(idw);
        seznam->NactiVse();
        return seznam;
    }
    // The lesson of that id with its words, as the lesson chooser hands it over.
    static std::unique_ptr<C_skupina> nactiLekci(int id) {
        auto skupina = std::make_unique<C_skupina>();
        skupina->setID(QString::number(id));
        skupina->Nacti();
        skupina->NactiSlovicka();
        return skupina;
    }

    // The program's word windows; the word lists' sound timers tick only when a test says.
    windows::OknaSlovicek oknaSlovicek;
    ScopedOkna instalaceSlovicek{oknaSlovicek};
    platform::ManualTimers casovace;

private:
    std::optional<C_skupina_kolekce> m_lekce;
    windows::OknaLekciOken m_oknaLekci;
    windows::OknaSkupinOken m_oknaSkupin;
    OknaLekci* m_predLekci = nullptr;
    OknaSkupin* m_predSkupin = nullptr;
};

} // namespace testsupport
