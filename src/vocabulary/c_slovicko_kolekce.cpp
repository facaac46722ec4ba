/*
 * Fills an ordered list of words from the word store, sums up what it holds, and prints or exports
 * it. Each load hands this collection to the store, which then reads the filter and sort settings
 * and adds the words. Loading by parts is steered by m_maDalsi: NactiZacatek raises it, NactiDalsi
 * keeps it up to date and clear lowers it. An export builds its text first, then asks for a
 * folder, writes the file and tells the user how it went.
 */
#include "vocabulary/c_slovicko_kolekce.h"

#include "core/ceske_formaty.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/os_error.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/okna_slovicka.h"
#include "vocabulary/sluzba_medii.h"

#include <QDir>

namespace {

void stopa(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko_kolekce"), procedura, detail);
}

// A lesson title or a date may hold characters that a file name cannot; they become "-", so the file is
// still written in the chosen folder.
QString bezpecnyNazev(QString nazev) {
    // One character is replaced by one dash, so "25/3: a?" becomes "25-3- a-". Control characters
    // below 32 are replaced too.
    for (QChar& c : nazev)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('-');
    return nazev;
}

// Where the first character that the file cannot hold lies, and which it is, so the user can mend it there:
// the lesson's name or description, or the first word that holds one.
QString nezapsatelnyZnak(const QString& hlavicka, const C_slovicko_kolekce& slovicka) {
    // The code is padded to four hexadecimal digits, so U+3B1 is shown as U+03B1.
    const auto znak = [](char32_t z) {
        return QStringLiteral("znak „%1“ (U+%2)")
            .arg(QString::fromUcs4(&z, 1), QString::number(z, 16).toUpper().rightJustified(4, u'0'));
    };
    if (const auto z = platform::firstOutside1250(hlavicka))
        return QStringLiteral(" Název nebo popis lekce obsahuje %1.").arg(znak(*z));
    // Tests the same Export text that the file is built from, so a character in any exported field
    // of the word is found.
    for (int16_t i = 0; i < slovicka.Count(); ++i) {
        const C_slovicko& slovicko = *slovicka.Item(i);
        if (const auto z = platform::firstOutside1250(slovicko.Export()))
            return QStringLiteral(" Slovíčko „%1“ obsahuje %2.").arg(slovicko.Anglicky(), znak(*z));
    }
    return QString();
}

// Why the export file was not written, for the user: what to do differs for each cause, and only a want of
// room is mended by freeing some. An earlier file of that name is still as it was.
QString chybaExportu(const platform::TextWriteResult& chyba, const QString& cesta, const QString& hlavicka,
                     const C_slovicko_kolekce& slovicka) {
    // Decided first, because another folder or more room would not help here.
    if (chyba.error == platform::TextFileError::NotRepresentable)
        return QStringLiteral("Soubor nelze uložit: obsahuje znaky, které nelze zapsat.") +
               nezapsatelnyZnak(hlavicka, slovicka);
    const QString soubor = QStringLiteral("Soubor %1 se nepodařilo uložit: %2. ")
                               .arg(QDir::toNativeSeparators(cesta), chyba.cause);
    if (platform::isLackOfRoom(chyba.errorNumber))
        return soubor + QStringLiteral("Uvolněte místo na disku, nebo vyberte jinou složku.");
    return soubor + QStringLiteral("Vyberte jinou složku.");
}

} // namespace

C_slovicko_kolekce::C_slovicko_kolekce() {
    stopa(QStringLiteral("init"));
    VychoziNastaveni();
}

C_slovicko_kolekce::~C_slovicko_kolekce() = default;

// Gives null for an index that holds no word and logs it, so a caller with an unchecked index must
// test the result.
C_slovicko* C_slovicko_kolekce::Item(int16_t Index) const {
    C_slovicko* slovicko = m_sloty.Polozka(Index);
    if (!slovicko)
        stopa(QStringLiteral("Item"), QString::number(Index) + QStringLiteral(" CHYBA: špatný index"));
    return slovicko;
}

C_slovicko* C_slovicko_kolekce::Add(int64_t aId) {
    stopa(QStringLiteral("add"), QString::number(aId));
    C_slovicko& slovicko = m_sloty.Pridej();
    slovicko.SetID(QString::number(aId));
    return &slovicko;
}

// Leaves the filter and sort settings alone. With m_maDalsi lowered, NactiDalsi adds nothing until
// NactiZacatek starts a new load.
void C_slovicko_kolekce::clear() {
    m_sloty.Vyprazdni();
    m_maDalsi = false;
}

// Resets only the settings; the words held and m_maDalsi stay until clear or a load.
void C_slovicko_kolekce::VychoziNastaveni() {
    stopa(QStringLiteral("Vychozinastaveni"));
    m_filtr.clear();
    m_filtrCesky = false;
    // NactiDalsi takes a limit of 0 or less as no limit.
    m_limit = -1;
    m_filtrIdwIN.clear();
    m_raditPodle = 0;
    m_pouzePouzita = false;
    m_delkaSlova = -1;
    m_filtrDatumVetsi = -1;
    m_filtrDatumMensi = -1;
    m_filtrSlovniDruh = 0;
    m_filtrPresne = false;
    m_filtrSpecial = false;
    m_filtrZvuk = false;
    m_filtrObrazek = false;
    m_uroven = 0;
    m_urovenOmezeni = 0;
}

void C_slovicko_kolekce::NactiVse() {
    stopa(QStringLiteral("nactivse"));
    clear();
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetKolekce(this);
    db.NactiKolekci();
}

void C_slovicko_kolekce::NactiZacatek(int16_t pocet) {
    stopa(QStringLiteral("NactiZacatek"));
    clear();
    // Must follow clear, which lowers the flag; otherwise NactiDalsi would return at once.
    m_maDalsi = true;
    NactiDalsi(pocet);
}

bool C_slovicko_kolekce::NactiDalsi(int16_t pocet) {
    if (!m_maDalsi)
        return false;
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetKolekce(this);
    const int32_t pridano = db.NactiDalsiCastKolekce(pocet);
    // A part shorter than asked for is the end of the order.
    m_maDalsi = pridano == pocet && Count() < kKapacita && (m_limit <= 0 || Count() < m_limit);
    // A short last part still answers true. With parts of 50 and no limit, an order of exactly 100
    // words needs a third call, which adds nothing and answers false.
    return pridano > 0;
}

// Appends without clearing, so several groups can be gathered in one collection; NactiSkupinu
// clears first.
void C_slovicko_kolekce::PridejSkupinu(const QString& Skupina) {
    stopa(QStringLiteral("PridejSkupinu"), Skupina);
    CDB_Slovicko& db = DB_Init::Slovicko();
    db.SetKolekce(this);
    db.NactiKolekciSkupina(Skupina);
}

void C_slovicko_kolekce::NactiSkupinu(const QString& Skupina) {
    stopa(QStringLiteral("NactiSkupinu"), Skupina);
    clear();
    PridejSkupinu(Skupina);
}

double C_slovicko_kolekce::UrovenNormalizovana() const {
    const int32_t pocet = m_sloty.Pocet();
    if (pocet == 0)
        return 0;
    int32_t soucet = 0;
    // The running sum is rounded half to even after each word, so the result can differ from the
    // plain mean: weights 1.5 and 1.5 give 2, then 3.5 rounded to 4, and an average of 2. Rounding
    // only at the end would change the values.
    for (int32_t i = 0; i < pocet; ++i)
        soucet =
            static_cast<int32_t>(platform::roundHalfEven(m_sloty.Polozka(i)->UrovenNormalizovana() + soucet));
    return static_cast<double>(soucet) / pocet;
}

// The narrowing to int16_t loses nothing here or in the counts below, as at most 2000 words are
// held.
int16_t C_slovicko_kolekce::CountVysvetleni() const {
    return static_cast<int16_t>(Spocitej([](const C_slovicko& s) { return !s.Vysvetleni().isEmpty(); }));
}

int16_t C_slovicko_kolekce::CountVyslovnost() const {
    return static_cast<int16_t>(Spocitej([](const C_slovicko& s) { return !s.Vyslovnost().isEmpty(); }));
}

int16_t C_slovicko_kolekce::CountObrazek() const {
    return static_cast<int16_t>(Spocitej([](const C_slovicko& s) { return s.ObsahujeObrazek(); }));
}

int16_t C_slovicko_kolekce::CountZvuk() const {
    return static_cast<int16_t>(Spocitej([](const C_slovicko& s) { return s.ObsahujeZvuk(); }));
}

void C_slovicko_kolekce::Tisk() {
    stopa(QStringLiteral("tisk"));
    if (!Okna().JeTiskarna()) {
        platform::inform(QStringLiteral("Nebyla nalezena žádná tiskárna."));
        return;
    }
    Okna().TiskSlovicek(*this);
}

// Puts nothing between the header and the items, so any line breaks must come with those texts.
QString C_slovicko_kolekce::ExportText(const QString& NazevPopisLekce) const {
    QString text = NazevPopisLekce;
    for (int32_t i = 0; i < m_sloty.Pocet(); ++i)
        text += m_sloty.Polozka(i)->Export();
    return text;
}

bool C_slovicko_kolekce::Export(const QString& NazevPopisLekce, const QString& NazevSouboru) {
    stopa(QStringLiteral("export"));
    const QString text = ExportText(NazevPopisLekce);
    QString nazev = NazevSouboru;
    if (nazev.isEmpty())
        nazev = QStringLiteral("export_") +
                Main_hlavni::KratkeDatum(Main_hlavni::DatumZCislaDne(Main_hlavni::DnesniCisloDne())) +
                QStringLiteral(".LTX");
    const QString slozka = Media().VyberCestu();
    if (slozka.isEmpty())
        return false;
    // Only the name is cleaned, since the folder needs its separators. The two are joined as they
    // are, so the folder must already end with one.
    const QString cesta = slozka + bezpecnyNazev(nazev);
    // The file ends with one line end after the text, as every whole text file the program writes.
    const platform::TextWriteResult chyba = platform::writeText1250(cesta, text + QStringLiteral("\r\n"));
    if (chyba == platform::TextFileError::None) {
        platform::inform(QStringLiteral("Lekce byla exportována do ") + QDir::toNativeSeparators(cesta));
        return true;
    }
    // The collection is passed along so that the message can name the word with the character that
    // could not be written.
    platform::messages().show({chybaExportu(chyba, cesta, NazevPopisLekce, *this),
                               platform::MsgIcon::Error,
                               platform::MsgButtons::Ok,
                               {}});
    return false;
}
