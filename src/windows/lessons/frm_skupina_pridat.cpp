/*
 * Runs a live dictionary search and puts the chosen or newly created word into a lesson. Text
 * changes in the ribbon go to hledej, which refills the one result collection that the list
 * displays; the language buttons repeat the search through smer. Adding from the list and creating
 * a word both end in PridatDoSkupiny, which either closes the window or prepares it for the next
 * word, depending on m_zavritPoPridani.
 */
#include "windows/lessons/frm_skupina_pridat.h"

#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "platform/key_codes.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/klavesy_seznamu.h"
#include "windows/lessons/frm_slovicko_pridat.h"

#include <QLineEdit>

namespace windows {
namespace {

constexpr int kRazeniNejkratsi = 7;
// Index of a user setting read as a bool; it only selects which of two numbers the "en" button is
// created with.
constexpr int kNastaveniAmerickeNahravky = 0;
const QString kVyhledejte = QStringLiteral("Vyhledejte nebo vytvořte nové slovíčko.");

} // namespace

frmSkupinaPridat::frmSkupinaPridat(C_skupina& skupina, PoPridani ukazPridane, QWidget* parent)
    : OknoSeznamuSlovicek(QStringLiteral("Přidat slovíčko do lekce"), 11325, 6330, parent),
      m_skupina(skupina), m_ukazPridane(std::move(ukazPridane)),
      m_vysledky(std::make_unique<C_slovicko_kolekce>()) {
    setObjectName(QStringLiteral("frmSkupina_pridat"));
    // The order is set once, before the first search, and later searches reuse the same
    // collection.
    m_vysledky->SetRaditPodle(kRazeniNejkratsi);
    nastavZdroj(std::make_unique<SlovickaVPrehledu>(*m_vysledky));

    using R = controls::MyRibbon;
    R& r = ribbon();
    r.NactiNastaveni();
    r.Add(QStringLiteral("s1"), QStringLiteral("Vyhledávání"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("t1"), QString(), R::TextovePole);
    r.Add(QStringLiteral("en"), QStringLiteral("anglicky"), R::Tlacitko,
          Uzivatel().GetVlastnost(kNastaveniAmerickeNahravky).toBool() ? 42 : 22);
    r.Add(QStringLiteral("cz"), QStringLiteral("česky"), R::Tlacitko, 23);
    r.Add(QStringLiteral("s2k"), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("s2"), QStringLiteral("Vybrané slovíčko"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("add"), QStringLiteral("Přidat"), R::Tlacitko, 24);
    r.Add(QStringLiteral("edit"), QStringLiteral("Karta"), R::Tlacitko, 9);
    r.Add(QStringLiteral("create"), QStringLiteral("Vytvořit"), R::Tlacitko, 25);
    r.Add(QStringLiteral("s2k"), QString(), R::KonecSkupiny);
    connect(&r, &R::TextChange, this, &frmSkupinaPridat::hledej);
    connect(&r, &R::TextEnter, this, &frmSkupinaPridat::textEnter);
    connect(&r, &R::Click, this, &frmSkupinaPridat::ribbonClick);
    r.Refresh();
    r.SetSelected(QStringLiteral("en"), true);
    // The first key searches.
    r.SetFocusTextBox();
    connect(&prehled(), &Prehled::Spusteni, this, &frmSkupinaPridat::PridejVybrane);
    hledaniCtrlF(prehled(), r);
    // The empty box at load raises no text change of its own: the empty search runs here.
    hledej(QString());
}

// Defined here because the unique_ptr needs the complete C_slovicko_kolekce to delete it, and the
// header only declares that class.
frmSkupinaPridat::~frmSkupinaPridat() = default;

void frmSkupinaPridat::SlovickoNaZacatku(const QString& text) {
    ribbon().SetText(QStringLiteral("t1"), text);
    m_zavritPoPridani = !text.isEmpty();
}

// An empty text clears the results but does not call SetFiltr, so the collection still holds the
// last real search for smer to repeat. The message for an empty list is chosen before
// ZobrazVysledky draws it.
void frmSkupinaPridat::hledej(const QString& text) {
    m_hledanyText = text;
    m_vysledky->clear();
    if (text.isEmpty()) {
        prehled().setNicNenalezeno(kVyhledejte);
    } else {
        m_vysledky->SetFiltr(text);
        m_vysledky->NactiVse();
        prehled().setNicNenalezeno(QStringLiteral("Nebylo nalezeno žádné slovíčko."));
    }
    ZobrazVysledky();
}

void frmSkupinaPridat::ZobrazVysledky() {
    prehled().ZobrazPrehled(0);
}

// The language has to be set before hledej loads the words. Example: "dog" is typed, the box is
// emptied and "cz" is clicked; Filtr() still gives "dog", so the Czech search runs for "dog" and
// m_hledanyText is "dog" again.
void frmSkupinaPridat::smer(bool cesky) {
    ribbon().SetSelected(QStringLiteral("en"), !cesky);
    ribbon().SetSelected(QStringLiteral("cz"), cesky);
    m_vysledky->SetFiltrCesky(cesky);
    // The last search that was not empty runs again in the new language, also from an emptied box.
    hledej(m_vysledky->Filtr());
}

void frmSkupinaPridat::ribbonClick(const QString& Idstr) {
    if (Idstr == QLatin1String("en"))
        smer(false);
    else if (Idstr == QLatin1String("cz"))
        smer(true);
    else if (Idstr == QLatin1String("add"))
        PridejVybrane();
    else if (Idstr == QLatin1String("edit"))
        KartaSlovicka();
    else if (Idstr == QLatin1String("create"))
        VytvorSlovicko(m_hledanyText);
}

// Enter moves to the list when there are results to choose from; otherwise it offers to create the
// searched text as a word.
void frmSkupinaPridat::textEnter() {
    if (m_vysledky->Count() == 0)
        VytvorSlovicko(m_hledanyText);
    else
        prehled().setFocus();
}

void frmSkupinaPridat::dalsiKlavesa(int klavesa) {
    if (klavesa == platform::kKlavesaF3)
        ribbon().SetFocusTextBox();
}

// The results are only drawn again, from the top; the search itself is not repeated.
void frmSkupinaPridat::poUprave() {
    ZobrazVysledky();
}

void frmSkupinaPridat::PridejVybrane() {
    if (C_slovicko* s = aktualniSlovicko())
        PridatDoSkupiny(s->ID());
}

// Also called back by the dialog that creates a word, so the id need not belong to any word in the
// results.
void frmSkupinaPridat::PridatDoSkupiny(const QString& tmpID) {
    // A word that could not be added (the user was told why) leaves the window as it is, search included.
    if (!m_skupina.PridatSlovicko(tmpID))
        return;
    // The lesson decides where the word lands, so its position is looked up by id. Empty items are
    // skipped, and the position stays 0 if the id is not found.
    int pozice = 0;
    for (int i = 0; i < m_skupina.Count(); ++i) {
        const C_slovicko* s = m_skupina.Item(i);
        if (s && s->ID() == tmpID) {
            pozice = i;
            break;
        }
    }
    // In this mode the window closes without reporting the position to m_ukazPridane.
    if (m_zavritPoPridani) {
        accept();
        return;
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (m_ukazPridane)
        m_ukazPridane(pozice);
    PripravDalsi();
}

void frmSkupinaPridat::PripravDalsi() {
    ribbon().SetFocusTextBox();
    ribbon().SetTextBox(QString());
    prehled().setNicNenalezeno(kVyhledejte);
    prehled().ZobrazNenalezeno();
}

// The text is offered in the language that was searched. The dialog is local to this method, so
// the captured this stays valid for as long as the callback can be used.
void frmSkupinaPridat::VytvorSlovicko(const QString& text) {
    frmSlovickoPridat dialog([this](const QString& id) { PridatDoSkupiny(id); }, this);
    if (m_vysledky->FiltrCesky())
        dialog.Cesky(text);
    else
        dialog.Anglicky(text);
    dialog.exec();
}

} // namespace windows
