/*
 * Edits one dictionary word on several pages chosen from a side menu. NactiSlovicko copies the
 * word into the controls and ok copies them back before accepting. Irregular forms and example
 * sentences follow another path: upravRadek and odstranRadek change the word's own rows and store
 * them immediately, so those changes do not wait for Ok. After each such change the matching list
 * is filled again from the word.
 */
#include "windows/lessons/frm_slovicko.h"

#include "core/c_filesystem.h"
#include "core/windows/dialog_okna.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/preved_vyslovnost.h"
#include "windows/lessons/obrazek_vyslovnosti.h"
#include "windows/lessons/vyber_polozky.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace windows {
namespace {

// Type 2, form "went" and pronunciation "went" give "(2)went [went]".
QString radekTvaru(const C_slovicko_tvary& t) {
    return QStringLiteral("(") + QString::number(t.Typ()) + QStringLiteral(")") + t.Tvar() +
           QStringLiteral(" [") + t.Vyslovnost() + QStringLiteral("]");
}

} // namespace

frmSlovicko::frmSlovicko(C_slovicko& slovicko, QWidget* parent) : QDialog(parent), m_slovicko(slovicko) {
    okna::pripravDialog(*this, QStringLiteral("Editace slovíčka"), 8100, 4815, okna::Pozadi::Bile);
    m_cmdOK = okna::tlacitko(this, QStringLiteral("Ok"), 6360, 4080);
    vytvorStranky();
    // Made after the pages, so that it comes last in the Tab order and never takes the first focus.
    m_menu = new controls::OptionSetting(this);
    okna::umisti(*m_menu, 120, 120, 2175, 3735);

    // The id is text; toLongLong gives 0 for an empty or non-numeric one, so such a word counts as
    // not stored. Forms and sentences are saved at once, and their pages are offered only for a
    // stored word.
    const bool ulozene = slovicko.ID().toLongLong() > 0;
    m_menu->LoadSetting();
    m_menu->AddItem(QStringLiteral("slovicko"), QStringLiteral("Slovíčko"));
    m_menu->AddItem(QStringLiteral("vysvetleni"), QStringLiteral("Vysvětlení"));
    m_menu->AddItem(QStringLiteral("obr"), QStringLiteral("Obrázek/zvuk"));
    if (ulozene) {
        m_menu->AddItem(QStringLiteral("tvary"), QStringLiteral("Nepravidelné tvary"));
        m_menu->AddItem(QStringLiteral("vety"), QStringLiteral("Příkladové věty"));
    }
    m_menu->AddItem(QStringLiteral("katalog"), QStringLiteral("Katalogizace"));
    m_menu->Refresh();
    ZobrazStranku(QStringLiteral("slovicko"));

    NactiSlovicko();
    // The editor opens in the English word, the caret after it.
    okna::prvniFokusZaTextem(*m_txtAnglicky);
    connect(m_menu, &controls::OptionSetting::Click, this, &frmSlovicko::ZobrazStranku);
    connect(m_cmdOK, &controls::ButtonW::Click, this, &frmSlovicko::ok);
    // Only the user's typing converts: the stored code stays as it is until the box is edited.
    connect(m_txtVyslovnost, &QLineEdit::textEdited, this, &frmSlovicko::zmenaVyslovnosti);
}

QWidget& frmSlovicko::stranka(const QString& Idstr) const {
    return m_stranky.stranka(Idstr);
}

void frmSlovicko::ZobrazStranku(const QString& Idstr) {
    m_stranky.zobraz(Idstr);
}

void frmSlovicko::NactiSlovicko() {
    m_txtAnglicky->setText(m_slovicko.Anglicky());
    m_txtCesky->setText(m_slovicko.Cesky());
    m_txtVysvetleni->setPlainText(m_slovicko.Vysvetleni());
    m_txtVyslovnost->setText(m_slovicko.Vyslovnost());
    // m_lblVyslovnost holds the code that ok will store, separate from the text in the box. It
    // starts as the stored code, without conversion.
    m_lblVyslovnost = m_slovicko.Vyslovnost();
    m_picVyslovnost->setVyslovnost(m_lblVyslovnost);
    m_txtObrazek->setText(m_slovicko.ObrazekStr());
    m_txtZvuk->setText(m_slovicko.ZvukStr());
    nastavPolozku(*m_cmbUroven, m_slovicko.Uroven());
    nastavPolozku(*m_cmbAnglictina, m_slovicko.Anglictina());
    nastavPolozku(*m_cmbForma, m_slovicko.Forma());
    nastavPolozku(*m_cmbSlovniDruh, m_slovicko.SlovniDruh());
    // The same test as in the constructor: the two lists are filled only when the menu offers
    // their pages.
    if (m_slovicko.ID().toLongLong() > 0) {
        ZobrazTvary();
        ZobrazVety();
    }
    NactiObrazek();
}

// Rows are added in index order, so currentRow of the list is also the index of the form in the
// word. The sentence list keeps the same rule.
void frmSlovicko::ZobrazTvary() {
    m_tvary->clear();
    for (int16_t i = 0; i < m_slovicko.NepravidelnyTvarPocet(); ++i)
        m_tvary->addItem(radekTvaru(*m_slovicko.NepravidelnyTvar(i)));
}

void frmSlovicko::ZobrazVety() {
    m_vety->clear();
    for (int16_t i = 0; i < m_slovicko.PrikladovaVetaPocet(); ++i)
        m_vety->addItem(m_slovicko.PrikladovaVeta(i)->Veta());
}

// Reads the file name from the box and not from the word, so a newly chosen picture shows before
// Ok.
void frmSlovicko::NactiObrazek() {
    okna::ukazObrazek(*m_image1, FileSystem().ZobrazObrazek(C_fileSystem::PicBank, m_txtObrazek->text()));
}

// Converts the whole text anew at each edit and gives the result to both the picture and the value
// that ok stores.
void frmSlovicko::zmenaVyslovnosti(const QString& text) {
    m_lblVyslovnost = PrevedVyslovnost(text);
    m_picVyslovnost->setVyslovnost(m_lblVyslovnost);
}

// An empty name means nothing was chosen, and the present picture stays; vyberZvuk treats sounds
// the same way.
void frmSlovicko::vyberObrazek() {
    const QString nazev = m_slovicko.VyberObrazek();
    if (nazev.isEmpty())
        return;
    m_txtObrazek->setText(nazev);
    NactiObrazek();
}

void frmSlovicko::vyberZvuk() {
    const QString nazev = m_slovicko.VyberZvuk();
    if (!nazev.isEmpty())
        m_txtZvuk->setText(nazev);
}

// Shared by forms and sentences; NepravidelnyTvarSave is the store call for both. The row is
// edited in place and the editor reopens until a store succeeds or the user cancels. Example: Edit
// confirms, the store fails, Edit opens again with the typed values, the user cancels; the row
// gets its old values back and no further store is tried.
template <class Radek> void frmSlovicko::upravRadek(Radek& radek) {
    const Radek puvodni = radek;
    bool selhalo = false;
    while (radek.Edit()) {
        if (m_slovicko.NepravidelnyTvarSave())
            return;
        selhalo = true;
    }
    // Assigned through the reference, so the word's own row is restored and not just a local copy.
    radek = puvodni;
    // A cancel stores the rows as they are, as it always has (they become the user's own); after a store
    // that failed there is nothing new to store.
    if (!selhalo)
        m_slovicko.NepravidelnyTvarSave();
}

// Removes a row by emptying its text and storing. The getter and setter are passed as member
// pointers because forms and sentences name them differently.
template <class Radek>
void frmSlovicko::odstranRadek(Radek& radek, QString (Radek::*text)() const,
                               void (Radek::*nastav)(const QString&)) {
    const QString puvodni = (radek.*text)();
    (radek.*nastav)(QString());
    if (!m_slovicko.NepravidelnyTvarSave()) {
        // Not removed: the row stays as it is stored.
        (radek.*nastav)(puvodni);
        return;
    }
    // The reload may replace the rows, so radek must not be used after this call; the callers go
    // on to refill their lists from the word.
    m_slovicko.NactiVety();
}

// One limit, kNejviceVet, holds for forms and sentences alike; once it is reached the command does
// nothing.
void frmSlovicko::noveTvar() {
    if (m_slovicko.NepravidelnyTvarPocet() >= C_slovicko::kNejviceVet)
        return;
    upravRadek(*m_slovicko.NepravidelnyTvarAdd());
    ZobrazTvary();
}

void frmSlovicko::upravitTvar() {
    // With no row selected currentRow is -1, so the result has to be tested before use.
    C_slovicko_tvary* t = m_slovicko.NepravidelnyTvar(static_cast<int16_t>(m_tvary->currentRow()));
    if (!t)
        return;
    upravRadek(*t);
    ZobrazTvary();
}

void frmSlovicko::odstranitTvar() {
    C_slovicko_tvary* t = m_slovicko.NepravidelnyTvar(static_cast<int16_t>(m_tvary->currentRow()));
    if (!t)
        return;
    odstranRadek(*t, &C_slovicko_tvary::Tvar, &C_slovicko_tvary::SetTvar);
    ZobrazTvary();
}

void frmSlovicko::noveVeta() {
    // Checked before PrikladovaVetaAdd, which already adds a row to the word before the editor
    // opens.
    if (m_slovicko.PrikladovaVetaPocet() >= C_slovicko::kNejviceVet)
        return;
    upravRadek(*m_slovicko.PrikladovaVetaAdd());
    ZobrazVety();
}

void frmSlovicko::upravitVetu() {
    C_slovicko_veta* v = m_slovicko.PrikladovaVeta(static_cast<int16_t>(m_vety->currentRow()));
    if (!v)
        return;
    upravRadek(*v);
    ZobrazVety();
}

void frmSlovicko::odstranitVetu() {
    // Looked up again at each command, because a removal reloads the rows and a pointer kept from
    // earlier could be stale.
    C_slovicko_veta* v = m_slovicko.PrikladovaVeta(static_cast<int16_t>(m_vety->currentRow()));
    if (!v)
        return;
    odstranRadek(*v, &C_slovicko_veta::Veta, &C_slovicko_veta::SetVeta);
    ZobrazVety();
}

// Copies the controls into the word object and reports acceptance; this method itself makes no
// store call.
void frmSlovicko::ok() {
    m_slovicko.SetAnglicky(m_txtAnglicky->text());
    m_slovicko.SetCesky(m_txtCesky->text());
    m_slovicko.SetVysvetleni(m_txtVysvetleni->toPlainText());
    // Takes the code and not the text of the box: an untouched pronunciation goes back exactly as
    // loaded, an edited one in its converted form.
    m_slovicko.SetVyslovnost(m_lblVyslovnost);
    m_slovicko.SetObrazekStr(m_txtObrazek->text());
    m_slovicko.SetZvukStr(m_txtZvuk->text());
    m_slovicko.SetAnglictina(vybranaPolozka(*m_cmbAnglictina, m_slovicko.Anglictina()));
    m_slovicko.SetForma(vybranaPolozka(*m_cmbForma, m_slovicko.Forma()));
    m_slovicko.SetUroven(vybranaPolozka(*m_cmbUroven, m_slovicko.Uroven()));
    m_slovicko.SetSlovniDruh(vybranaPolozka(*m_cmbSlovniDruh, m_slovicko.SlovniDruh()));
    accept();
}

} // namespace windows
