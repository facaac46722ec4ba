/*
 * Page that generates a lesson of words in random order from the user's filters and can start a
 * test on it. Nacti builds the tool bar and copies the saved filters into the collection;
 * VygenerujLekci loads the words with them and saves the filters back under the same setting
 * numbers. Tool bar commands other than generating and setting filters go to the shared
 * spolecnyPrikaz.
 */
#include "windows/statistics/frm_generator.h"

#include "core/c_user.h"
#include "learning/c_zkouseni.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_generator_uroven.h"
#include "windows/zadna_slovicka.h"

#include <QApplication>

namespace windows {
namespace {

constexpr int kGenerator = 1;
constexpr int32_t kNahodne = 5;

} // namespace

frmGenerator::frmGenerator() : StrankaSlovicek(kGenerator) {
    connect(&MyRibbon1(), &controls::MyRibbon::Click, this, &frmGenerator::ribbonClick);
}

void frmGenerator::Nacti() {
    setWindowIcon(QApplication::windowIcon());
    zkouseni()->clear();
    using R = controls::MyRibbon;
    R& r = MyRibbon1();
    r.NactiNastaveni();
    r.Add(QStringLiteral("Kat1"), QString(), R::ZacatekSkupiny);
    r.Add(QStringLiteral("run"), QStringLiteral("Spustit"), R::Tlacitko, 40);
    r.Add(QStringLiteral("kat1_2"), QString(), R::KonecSkupiny);
    r.Add(QString(), QStringLiteral("Generování"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("seturoven"), QStringLiteral("Nastavit"), R::Tlacitko, 7);
    r.Add(QStringLiteral("gener"), QStringLiteral("Generovat"), R::Tlacitko, 8);
    r.Add(QStringLiteral("print"), QStringLiteral("Tisk"), R::Tlacitko, 10);
    r.Add(QString(), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("kat3"), QStringLiteral("Slovíčko"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("card"), QStringLiteral("Karta"), R::Tlacitko, 9);
    r.Add(QStringLiteral("del"), QStringLiteral("Odebrat"), R::Tlacitko, 27);
    r.Add(QStringLiteral("kat3_2"), QString(), R::KonecSkupiny);

    const C_User& u = Uzivatel();
    C_slovicko_kolekce& k = kolekce();
    // The defaults come before the setters, so that they cannot overwrite the user's saved values.
    k.VychoziNastaveni();
    // Each setting number must stay paired with the same filter as in VygenerujLekci; otherwise
    // the next opening would read one filter's value into another.
    k.SetLimit(static_cast<int16_t>(u.GetVlastnost(12).toInt()));
    k.SetUroven(u.GetVlastnost(13).toInt());
    k.SetUrovenOmezeni(u.GetVlastnost(14).toInt());
    k.SetFiltrSlovniDruh(u.GetVlastnost(15).toInt());
    k.SetFiltrZvuk(u.GetVlastnost(36).toBool());
    k.SetFiltrObrazek(u.GetVlastnost(37).toBool());
    k.SetFiltrSpecial(true);

    Prehled1().setNicNenalezeno(QStringLiteral("Zvolte kritéria pro generování lekce. "));
    pripravSeznam();
    Prehled1().ZobrazPrehled(0);
}

// The program's one random source gives sort 5 a new order at every load.
void frmGenerator::VygenerujLekci() {
    C_slovicko_kolekce& k = kolekce();
    k.clear();
    k.SetPouzePouzita(false);
    // The order and the flag above have to be set before NactiVse, which does the loading.
    k.SetRaditPodle(kNahodne);
    k.NactiVse();
    Prehled1().ZobrazPrehled(0);
    // Marks the filter button as soon as one filter differs from its neutral value. The limit is
    // not tested, so a changed limit alone leaves the button unmarked.
    MyRibbon1().SetSelected(QStringLiteral("seturoven"), k.Uroven() != 0 || k.UrovenOmezeni() != 0 ||
                                                             k.FiltrSlovniDruh() != 0 || k.FiltrZvuk() ||
                                                             k.FiltrObrazek());
    C_User& u = Uzivatel();
    u.UlozNastaveniAkce([&] {
        u.SetVlastnost(12, 1, k.Limit(), true);
        u.SetVlastnost(15, 1, k.FiltrSlovniDruh(), true);
        u.SetVlastnost(13, 1, k.Uroven(), true);
        u.SetVlastnost(14, 1, k.UrovenOmezeni(), true);
        u.SetVlastnost(37, 0, k.FiltrObrazek(), true);
        u.SetVlastnost(36, 0, k.FiltrZvuk(), true);
    });
}

void frmGenerator::ribbonClick(const QString& Idstr) {
    if (Idstr == QLatin1String("gener")) {
        VygenerujLekci();
    } else if (Idstr == QLatin1String("seturoven")) {
        ZobrazFiltrGeneratoru(kolekce());
        // Generates again after the filter dialog without checking how it was closed, so even
        // unchanged filters produce a newly ordered lesson.
        VygenerujLekci();
    } else {
        spolecnyPrikaz(Idstr);
    }
}

void frmGenerator::SpustitZkouseni() {
    // An empty test is never started: the user gets the message and the page stays open for other
    // filters.
    if (zkouseni()->Count() == 0) {
        ZadnaSlovicka();
        return;
    }
    // The page closes only once the test has really started; any other result leaves it open.
    if (zkouseni()->SpustZkouseni(false) == VysledekSpusteni::Spusteno)
        close();
}

} // namespace windows
