// The lesson exchange file of a lesson: the export (a header of name and description, then the word
// items) and the import, which hands the file to the reader of its format, and the import list of a file
// of the earlier format.
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "learning/cdb_skupiny.h"
#include "learning/ctecky_lekci.h"
#include "learning/hodnota_tagu.h"
#include "learning/okna_lekci.h"
#include "platform/services.h"
#include "platform/text_file_1250.h"
#include "ui/list/c_slepy_seznam.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <algorithm>

namespace {

void trasuj(const char* procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("skupina"), QString::fromLatin1(procedura), detail);
}

// The wait window stays up for exactly the import of the items, also when the import fails.
class CekaciOkno {
public:
    CekaciOkno() { oknaLekci().Cekejte(true); }
    ~CekaciOkno() { oknaLekci().Cekejte(false); }
    CekaciOkno(const CekaciOkno&) = delete;
    CekaciOkno& operator=(const CekaciOkno&) = delete;
};

// Lesson files of both formats are text: a control character other than a tab or a line end means that
// the file holds other data (a picture, a document), which neither reader can make sense of.
bool jeText(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() < 32 && c != u'\t' && c != u'\n' && c != u'\r'; });
}

} // namespace

void C_skupina::Export() {
    trasuj("Export", m_id);
    const QString hlavicka = QStringLiteral("<name>") + m_nazev + QStringLiteral("</name>\r\n<ldesc>") +
                             m_popis + QStringLiteral("</ldesc>\r\n");
    slovicka().Export(hlavicka, m_nazev + QStringLiteral(".LTX"));
}

bool C_skupina::Import(const QString& Cesta) {
    trasuj("Import", Cesta);
    // Only the open tells whether the file is there, and only the open file's size counts: a file put in
    // the path's place after a look at the path is the one read. The file is read whole or not at all: a
    // part of it would import as a shorter lesson.
    const platform::TextReadResult precteno = platform::readTextUtf8Or1250(Cesta, kNejvetsiSouborLekce);
    if (precteno.missing) {
        platform::inform(QStringLiteral("Soubor lekce nebyl nalezen: ") + Cesta);
        return false;
    }
    if (precteno.error == platform::TextFileError::TooLarge) {
        // Read whole, such a file would hold the program for minutes and fill the database for good.
        odmitniSouborLekce(Cesta, Odmitnuti::PrilisVelky);
        return false;
    }
    if (precteno.error != platform::TextFileError::None) {
        trasuj("Import", precteno.cause);
        odmitniNeprectenySoubor(Cesta, precteno.cause);
        return false;
    }
    CteckyLekci* ctecky = cteckyLekci();
    if (!ctecky) {
        // This build reads no lesson files: the import fails before anything is saved.
        platform::inform(QStringLiteral("Import neproběhl v pořádku"));
        return false;
    }
    m_slovicka = std::make_unique<C_slovicko_kolekce>();
    const QString& text = precteno.text;
    if (!jeText(text)) {
        odmitniSouborLekce(Cesta, Odmitnuti::NeniLekce);
        return false;
    }
    const QString nazev = HodnotaTagu(text, QStringLiteral("name"));
    if (nazev.isEmpty()) {
        // No name tag: a lesson file of the earlier product.
        m_importList = std::make_unique<c_slepySeznam>();
        return ctecky->ImportujSoubor(*this, Cesta, text);
    }
    m_nazev = NazevImportu(nazev);
    m_popis = HodnotaTagu(text, QStringLiteral("ldesc"));
    // The reader stores the lesson with its words as one save.
    CekaciOkno cekejte;
    return ctecky->ImportujPolozky(*this, Cesta, text);
}

QString C_skupina::NazevImportu(const QString& nazev) const {
    return m_uloziste.VolnyNazev(nazev);
}

void C_skupina::AddWordQZ3(const QString& Anglicky, const QString& Cesky, const QString& Vysvetleni,
                           const QString& Zvuk, const QString& Obrazek, const QString& Vyslovnost) {
    trasuj("AddWordQZ3", Anglicky);
    SeznamNaImportZQZ3().Add(Anglicky, Cesky, Vysvetleni, Zvuk, Obrazek, QString(), Vyslovnost);
}

c_slepySeznam& C_skupina::SeznamNaImportZQZ3() {
    if (!m_importList)
        m_importList = std::make_unique<c_slepySeznam>();
    return *m_importList;
}

void C_skupina::SpusteniImportu(const QString& Cesta) {
    trasuj("SpusteniImportu", m_id);
    oknaLekci().ImportZQZ3(*this, Cesta);
}
