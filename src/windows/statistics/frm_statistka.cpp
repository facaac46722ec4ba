/*
 * Keeps a list of practised words in step with its ribbon and with the user's settings. Sorting,
 * count and date changes take one path: the handler changes the collection, then ObnovSeznam
 * reloads it, redraws the list, updates the ribbon and saves the settings. Nacti has to copy the
 * settings into the collection before the first ObnovSeznam, which would otherwise overwrite them
 * with whatever the collection held.
 */
#include "windows/statistics/frm_statistka.h"

#include "core/c_user.h"
#include "learning/c_zkouseni.h"
#include "core/ceske_formaty.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/statistics/frm_datum.h"
#include "windows/zadna_slovicka.h"

#include <array>

namespace windows {
namespace {

constexpr int kRevize = 3;

// Pairs a ribbon command with the order code it sets. Clicks are looked up by command, the lit
// button by code.
struct Razeni {
    const char* prikaz;
    int32_t kod;
};
constexpr std::array<Razeni, 4> kRazeni{{{"abecedy", 0}, {"aznalost", 6}, {"pocetchyb", 1}, {"pocetpouziti", 3}}};

void uloz(int vlastnost, int hodnota) {
    Uzivatel().SetVlastnost(vlastnost, 1, hodnota, true);
}

} // namespace

frmStatistka::frmStatistka() : StrankaSlovicek(kRevize) {
    connect(&MyRibbon1(), &controls::MyRibbon::Click, this, &frmStatistka::ribbonClick);
    connect(&MyRibbon1(), &controls::MyRibbon::TextChange, this, &frmStatistka::zmenaPoctu);
}

void frmStatistka::Nacti() {
    using R = controls::MyRibbon;
    R& r = MyRibbon1();
    r.NactiNastaveni();
    r.Add(QStringLiteral("Kat1"), QString(), R::ZacatekSkupiny);
    r.Add(QStringLiteral("run"), QStringLiteral("Spustit"), R::Tlacitko, 41);
    r.Add(QStringLiteral("kat1_2"), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("Kat1"), QStringLiteral("Seřadit slovíčka podle"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("abecedy"), QStringLiteral("Abecedy"), R::Tlacitko, 11);
    r.Add(QStringLiteral("aznalost"), QStringLiteral("Znalosti"), R::Tlacitko, 12);
    r.Add(QStringLiteral("pocetchyb"), QStringLiteral("Chyb"), R::Tlacitko, 13);
    r.Add(QStringLiteral("pocetpouziti"), QStringLiteral("Použití"), R::Tlacitko, 14);
    r.Add(QStringLiteral("kat1_2"), QString(), R::KonecSkupiny);
    r.Add(QString(), QStringLiteral("Počet slovíček"), R::ZacatekSkupiny);
    // The text only fills the box until ObnovSeznam puts the real limit there.
    r.Add(QStringLiteral("pocet"), QStringLiteral("100"), R::TextovePole);
    r.Add(QString(), QString(), R::KonecSkupiny);
    r.Add(QString(), QStringLiteral("Omezení"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("date"), QStringLiteral("Datum"), R::Tlacitko, 15);
    r.Add(QString(), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("kat3"), QStringLiteral("Slovíčko"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("card"), QStringLiteral("Karta"), R::Tlacitko, 9);
    r.Add(QStringLiteral("print"), QStringLiteral("Tisk"), R::Tlacitko, 10);
    r.Add(QStringLiteral("del"), QStringLiteral("Odebrat"), R::Tlacitko, 27);
    r.Add(QStringLiteral("kat3_2"), QString(), R::KonecSkupiny);

    pripravSeznam();
    // toInt turns a setting that is no number into 0, and three of the four values are narrowed to
    // 16 bits on their way into the collection.
    const C_User& u = Uzivatel();
    C_slovicko_kolekce& k = kolekce();
    k.SetFiltrDatumMensi(static_cast<int16_t>(u.GetVlastnost(8).toInt()));
    k.SetFiltrDatumVetsi(static_cast<int16_t>(u.GetVlastnost(9).toInt()));
    k.SetLimit(static_cast<int16_t>(u.GetVlastnost(7).toInt()));
    k.SetRaditPodle(u.GetVlastnost(6).toInt());
    ObnovSeznam();
}

void frmStatistka::ObnovSeznam() {
    C_slovicko_kolekce& k = kolekce();
    // The old words go and the restriction is set before NactiVse refills the collection; the list
    // is drawn only after that.
    k.clear();
    k.SetPouzePouzita(true);
    k.NactiVse();
    Prehled1().ZobrazPrehled(0);

    controls::MyRibbon& r = MyRibbon1();
    // A negative bound means no limit on that side, so the button lights up when at least one
    // bound is 0 or more.
    r.SetSelected(QStringLiteral("date"), k.FiltrDatumMensi() >= 0 || k.FiltrDatumVetsi() >= 0);
    // All the sort buttons go dark first, then the one with the current code is lit. A code
    // missing from the table, such as 2, leaves them all dark.
    for (const Razeni& razeni : kRazeni)
        r.SetSelected(QString::fromLatin1(razeni.prikaz), false);
    for (const Razeni& razeni : kRazeni)
        if (razeni.kod == k.RaditPodle())
            r.SetSelected(QString::fromLatin1(razeni.prikaz), true);
    // With the flag on, a text change raised by SetText would reach zmenaPoctu and start another
    // refresh from inside this one.
    m_poctyPrijima = false;
    r.SetText(QStringLiteral("pocet"), QString::number(k.Limit()));
    m_poctyPrijima = true;

    // Saving here, after the reload, covers every path that changes the filter, so the handlers
    // need no saving of their own.
    uloz(8, k.FiltrDatumMensi());
    uloz(9, k.FiltrDatumVetsi());
    uloz(7, k.Limit());
    uloz(6, k.RaditPodle());
}

void frmStatistka::zmenaPoctu(const QString& text) {
    if (!m_poctyPrijima)
        return;
    // Text that gives no 16-bit number leaves the limit, the list and the saved setting as they
    // were.
    const std::optional<int16_t> pocet = Main_hlavni::CeleCislo16ZTextu(text);
    if (!pocet)
        return;
    kolekce().SetLimit(*pocet);
    ObnovSeznam();
}

void frmStatistka::ribbonClick(const QString& Idstr) {
    for (const Razeni& razeni : kRazeni) {
        if (Idstr == QLatin1String(razeni.prikaz)) {
            kolekce().SetRaditPodle(razeni.kod);
            ObnovSeznam();
            return;
        }
    }
    if (Idstr == QLatin1String("date")) {
        // The outcome of the dialog is not asked for, so the list is reloaded even when nothing
        // was changed.
        ZobrazDatum(*zkouseni());
        ObnovSeznam();
        return;
    }
    // Commands that are neither an order nor the date, such as "run" or "card", are passed on to
    // the shared handler.
    spolecnyPrikaz(Idstr);
}

void frmStatistka::SpustitZkouseni() {
    // The page closes only when the test has really started. Results without a case of their own
    // end in the message about missing words.
    switch (zkouseni()->SpustZkouseni(false)) {
    case VysledekSpusteni::Spusteno:
        close();
        return;
    case VysledekSpusteni::ZadnyTyp:
        // The user has been told already.
        return;
    default:
        ZadnaSlovicka();
        return;
    }
}

} // namespace windows
