/*
 * Brings the words of a QZ3 file into a lesson, working down the list of rows that the lesson
 * keeps for the import. Skupina first matches the rows against the vocabulary by equal meaning;
 * the user settles the rest from the tool bar by matching synonyms, adding a row as a new word,
 * searching for it or removing it. Except when the user removes it, a row leaves the list only
 * after its word has gone into the lesson. Deleting a row shifts the ones after it, so the view is
 * redrawn afterwards.
 */
#include "windows/lessons/frm_import_qz3.h"

#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "exchange/shoda_vyznamu.h"
#include "learning/c_skupina.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/os_error.h"
#include "platform/services.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/c_slepy_seznam.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/lessons/frm_cekejte.h"

#include <QLabel>

namespace windows {
namespace {

constexpr int kSirka = 10440, kVyska = 8715;        // twips
constexpr int kVyskaRibbonu = 1380, kOkraj = 120;  // twips
constexpr int kVyskaPopisku = 555;                 // twips

// Positions of the cells in an import row. Cell 5 is not read here, hence the gap before
// Vyslovnost.
enum Bunka { Anglicky = 0, Cesky = 1, Vysvetleni = 2, Zvuk = 3, Obrazek = 4, Vyslovnost = 6 };

void trasuj(const char* procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmImportQZ3"), QString::fromLatin1(procedura), detail);
}

// A medium of the new word that could not be copied: told as a save that failed is, with its cause.
void nelzeZkopirovat(const ChybaKopieMedia& chyba) {
    trasuj("ImportujJakoNove", chyba.Pricina());
    platform::messages().show({platform::asSentenceStart(chyba.Pricina()) +
                                   QStringLiteral(". Akce se neprovedla a nic se neuložilo."),
                               platform::MsgIcon::Warning, platform::MsgButtons::Ok, QString()});
}

} // namespace

// The path is only kept here; it is used when ImportujJakoNove copies a recording or a picture.
frmImportQZ3::frmImportQZ3(const QString& Cesta, QWidget* parent)
    : QDialog(parent), m_cesta(Cesta), m_ribbon(new controls::MyRibbon(this)), m_prehled(new Prehled(this)) {
    setObjectName(QStringLiteral("frmImportQZ3"));
    okna::pripravDialog(*this, QStringLiteral("Import z QZ3"), kSirka, kVyska, okna::Pozadi::Bile, false);
    m_label1 = okna::popisek(this, QStringLiteral("Slovíčka, která zbývají a ještě nebyla importována:"), kOkraj,
                             kVyskaRibbonu, kSirka - 2 * kOkraj, kVyskaPopisku, 21.75);
    using R = controls::MyRibbon;
    R& r = *m_ribbon;
    r.NactiNastaveni();
    r.Add(QStringLiteral("kat1"), QStringLiteral("Všechna slovíčka"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("synonyma"), QStringLiteral("Synonyma"), R::Tlacitko, 48);
    r.Add(QStringLiteral("kat1_2"), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("kat2"), QStringLiteral("Vybrané slovíčko"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("del"), QStringLiteral("Odstranit"), R::Tlacitko, 50);
    r.Add(QStringLiteral("pridat"), QStringLiteral("Přidat"), R::Tlacitko, 51);
    r.Add(QStringLiteral("add"), QStringLiteral("Hledat"), R::Tlacitko, 52);
    r.Add(QStringLiteral("kat2_2"), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("kat3"), QStringLiteral("Výsledná lekce"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("show"), QStringLiteral("Zobrazit"), R::Tlacitko, 53);
    r.Add(QStringLiteral("kat3_2"), QString(), R::KonecSkupiny);
    connect(&r, &R::Click, this, &frmImportQZ3::ribbonClick);
    // The first key goes to the list, not to the tool bar that Tab reads before it.
    m_prehled->setFocus();
    m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
    // Lays the controls out and refreshes the tool bar once its buttons are added. The handler
    // ignores its event, so null will do.
    resizeEvent(nullptr);
}

// The window keeps a pointer to the lesson, and the view one to the lesson's import list, so the
// lesson has to outlive the window. The rows are shown before the matching starts.
void frmImportQZ3::Skupina(C_skupina& skupina) {
    m_skupina = &skupina;
    m_prehled->Seznam(&skupina.SeznamNaImportZQZ3());
    zobraz();
    {
        // The block ends the wait window's life as soon as the matching is done.
        frmCekejte cekejte(this);
        cekejte.zobraz();
        shodaVsech(false);
    }
}

// Without a lesson the count is 0, so loops and range checks based on it need no test of their
// own.
int32_t frmImportQZ3::pocetRadku() const {
    return m_skupina ? m_skupina->SeznamNaImportZQZ3().Count() : 0;
}

void frmImportQZ3::zobraz() {
    m_prehled->ZobrazPrehled(0);
}

// A matched row leaves the list, so the next row takes its index. A word that could not be stored ends
// the matching: the next rows would only fail the same way, each with its message.
void frmImportQZ3::shodaVsech(bool synonyma) {
    int32_t i = 0;
    // Each turn either shortens the list or moves i on, so the loop ends. With rows A, B, C and
    // only A matched, A is deleted at index 0, B is then tried at 0, and C at 1.
    while (i < pocetRadku()) {
        const Shoda shoda = synonyma ? NajdiSynonymum(i) : NajdiShodu(i);
        if (shoda == Shoda::Neulozena)
            break;
        if (shoda == Shoda::Zadna)
            ++i;
    }
    // Redrawn after an early stop too, because rows matched before it have already left the list.
    zobraz();
}

// The strict comparison: the Czech meanings must be equal to the letter, case included.
frmImportQZ3::Shoda frmImportQZ3::NajdiShodu(int32_t i) {
    return najdi(i, [](const QString& vyznamSlova, const QString& vyznamRadku) {
        return vyznamSlova == vyznamRadku;
    });
}

// The same search with a looser test of the meanings; the vocabulary word's meaning comes first,
// the row's second.
frmImportQZ3::Shoda frmImportQZ3::NajdiSynonymum(int32_t i) {
    return najdi(i, exchange::ShodaVyznamu);
}

// Filters the vocabulary by the row's English text and takes the first word found whose Czech
// meaning passes the given test. Zadna means the row stays and the next may be tried, Neulozena
// that a match was found but could not be added. A successful match deletes the row, so nothing
// reads it afterwards.
frmImportQZ3::Shoda frmImportQZ3::najdi(
    int32_t i, const std::function<bool(const QString& vyznamSlova, const QString& vyznamRadku)>& shoda) {
    const C_slepySeznam_polozka* radek = m_skupina ? m_skupina->SeznamNaImportZQZ3().Item(i) : nullptr;
    if (!radek)
        return Shoda::Zadna;
    C_slovicko_kolekce nalezena;
    nalezena.SetFiltr(radek->SeznamPolozka(Anglicky));
    nalezena.NactiVse();
    const QString vyznam = radek->SeznamPolozka(Cesky);
    for (int16_t k = 0; k < nalezena.Count(); ++k) {
        const C_slovicko* s = nalezena.Item(k);
        if (s && shoda(s->Cesky(), vyznam))
            return PridejAOdeber(s->ID(), i) ? Shoda::Pridana : Shoda::Neulozena;
    }
    return Shoda::Zadna;
}

// The word is added before the row is deleted, so a failed save leaves the row in place.
bool frmImportQZ3::PridejAOdeber(const QString& id, int32_t i) {
    if (!m_skupina->PridatSlovicko(id))
        return false;
    m_skupina->SeznamNaImportZQZ3().Del(i);
    return true;
}

// Makes a new vocabulary word from the row and puts it into the lesson. The media files are copied
// first, since the word records the names the copying returns; m_media keeps track of them until
// the save is decided.
void frmImportQZ3::ImportujJakoNove(int32_t i) {
    const C_slepySeznam_polozka* radek = m_skupina->SeznamNaImportZQZ3().Item(i);
    if (!radek)
        return;
    C_slovicko s;
    s.SetID(QStringLiteral("0"));
    s.SetAnglicky(radek->SeznamPolozka(Anglicky));
    s.SetCesky(radek->SeznamPolozka(Cesky));
    s.SetVysvetleni(radek->SeznamPolozka(Vysvetleni));
    try {
        s.SetZvukStr(FileSystem().ImportSoundFile(m_cesta, radek->SeznamPolozka(Zvuk), m_media));
        s.SetObrazekStr(FileSystem().ImportImageFile(m_cesta, radek->SeznamPolozka(Obrazek), m_media));
    } catch (const ChybaKopieMedia& chyba) {
        // The recording copied before a picture that failed goes too; the row stays for another try.
        m_media.Zrus();
        nelzeZkopirovat(chyba);
        return;
    }
    s.SetVyslovnost(radek->SeznamPolozka(Vyslovnost));
    // The word and its place in the lesson are stored together; a failed save keeps the row and takes back
    // the media files it made.
    const bool ulozeno = platform::db::save(Uzivatel().Databaze(), [&] {
        // The word is stored first because the lesson refers to it by its ID, which is read after
        // the save.
        s.Uloz();
        m_skupina->PridatSlovicko(s.ID());
    });
    if (ulozeno) {
        // Settles the copied files as kept, so that undoing a later word's copies does not touch
        // them.
        m_media.Ponech();
        m_skupina->SeznamNaImportZQZ3().Del(i);
    } else {
        m_media.Zrus();
        // The lesson in memory may already hold the word whose save was undone; loading again
        // brings it back in line with the database.
        m_skupina->NactiSlovicka();
    }
}

// Opens the lesson's own search for the row's English text and judges the outcome by the word
// count, loaded afresh before and after. Going from 12 words to 13 removes the row; staying at 12
// keeps it.
void frmImportQZ3::hledat(int32_t i) {
    const C_slepySeznam_polozka* radek = m_skupina->SeznamNaImportZQZ3().Item(i);
    if (!radek)
        return;
    m_skupina->NactiSlovicka();
    const int16_t predtim = m_skupina->Slovicka()->Count();
    m_skupina->PridatSlovickoForm(radek->SeznamPolozka(Anglicky));
    m_skupina->NactiSlovicka();
    if (m_skupina->Slovicka()->Count() > predtim) {
        m_skupina->SeznamNaImportZQZ3().Del(i);
        zobraz();
    }
}

void frmImportQZ3::ribbonClick(const QString& Idstr) {
    if (!m_skupina)
        return;
    const int32_t aktualni = m_prehled->ListIndex();
    // The view may have no current row, and its index is checked against the list before a command
    // on the selected word uses it.
    const bool jeRadek = aktualni >= 0 && aktualni < pocetRadku();
    if (Idstr == QLatin1String("synonyma")) {
        shodaVsech(true);
    } else if (Idstr == QLatin1String("shoda")) {
        shodaVsech(false);
    } else if (Idstr == QLatin1String("del")) {
        if (jeRadek) {
            m_skupina->SeznamNaImportZQZ3().Del(aktualni);
            zobraz();
        }
    } else if (Idstr == QLatin1String("pridat")) {
        if (jeRadek) {
            ImportujJakoNove(aktualni);
            zobraz();
        }
    } else if (Idstr == QLatin1String("add")) {
        if (jeRadek)
            hledat(aktualni);
    } else if (Idstr == QLatin1String("show")) {
        m_skupina->UpravSlovicka();
    }
    // A click moves attention to the tool bar; the keys go back to the list after every command.
    m_prehled->setFocus();
}

void frmImportQZ3::resizeEvent(QResizeEvent*) {
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    const int seznam = kVyskaRibbonu + kVyskaPopisku;
    okna::umisti(*m_ribbon, 0, 0, sirka, kVyskaRibbonu);
    // The list fills what the tool bar and the label leave, less a margin. At the design size it
    // starts at 1380 + 555 = 1935 twips and is 8715 - 1935 - 120 = 6660 high.
    okna::umisti(*m_prehled, kOkraj, seznam, sirka - 2 * kOkraj, vyska - seznam - kOkraj);
    m_ribbon->Refresh();
}

} // namespace windows
