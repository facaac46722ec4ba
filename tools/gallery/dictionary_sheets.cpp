/*
 * Draws two contact sheets on one opened copy of the program. The dictionary sheet searches first
 * as the default user and then as a user it creates, while the developer sheet sets up a test and
 * lets it ask for its windows. Those requests arrive at OknaNaList, which adds each window to the
 * sheet and returns at once. The clock has to be installed and the copy opened before either sheet
 * is drawn.
 */
#include "dictionary_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "learning/c_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "program_copy.h"
#include "ui/controls/my_ribbon.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/frm_slovnik.h"
#include "windows/testing/frm_nastaveni_zkouseni_pamet.h"
#include "windows/testing/frm_zkouseni_prehled.h"

#include <QDir>
#include <QPushButton>

namespace gallery {
namespace {

// The developer windows as the running test opens them, each drawn onto the sheet instead of waiting.
class OknaNaList final : public OknaZkouseni {
public:
    // Only a reference is kept, so the sheet has to outlive this object; ulozVyvojarska declares
    // it first for that reason.
    explicit OknaNaList(ContactSheet& sheet) : m_sheet(sheet) {}
    VolbaTypu VyberTypZkouseni(C_zkouseni&, C_zkouseni_kolekce&, int, bool, bool) override { return {}; }
    void NastaveniZkouseni(C_zkouseni&) override {}
    void NastaveniPameti(C_zkouseni& z) override {
        windows::frmNastaveniZkouseniPamet okno(z);
        addDialog(m_sheet, QStringLiteral("\"Nastavení paměti\""), okno);
    }
    void PrehledZkouseni(C_zkouseni& z) override {
        windows::frmZkouseniPrehled okno(z);
        // The button is found by its caption and clicked before the grab, so the sheet shows the
        // window as that click leaves it.
        for (QPushButton* tlacitko : okno.findChildren<QPushButton*>())
            if (tlacitko->text() == QStringLiteral("Command2"))
                tlacitko->click();
        addDialog(m_sheet, QStringLiteral("the overview of the test's words"), okno);
    }
    void ZobrazTest(C_zkouseni&) override {}
    void KonecZkouseni(C_zkouseni&) override {}
    void ZobrazStranku(int, C_zkouseni&) override {}

private:
    ContactSheet& m_sheet;
};

bool ulozSlovnik(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Dictionary window"), 1500);
    Uzivatel().Login(C_User::kVychoziUzivatel);
    {
        // The block closes this window before the login changes, so the next one is built under
        // the other user.
        windows::frmSlovnik okno;
        okno.Slovo(QStringLiteral("run"));
        addDialog(sheet, QStringLiteral("the dictionary run: the default user, \"run\""), okno);
    }
    cDB_User_vypis uzivatele;
    uzivatele.Vytvorit(QStringLiteral("Jiří Šťastný"), QString(), QStringLiteral("s86.gif"));
    // The list is read only after the new user is stored, because Item(0) is needed for the login
    // below.
    uzivatele.Nacist();
    Uzivatel().Login(uzivatele.Item(0)->GetId());
    {
        windows::frmSlovnik okno;
        okno.Slovo(QStringLiteral("go;Bob's list"));
        addDialog(sheet, QStringLiteral("a user, \"go;Bob's list\": \"Přidat\""), okno);
        // The signal is emitted directly in place of a click on the ribbon. The same window then
        // takes the two searches that follow.
        Q_EMIT okno.ribbon().Click(QStringLiteral("cz"));
        okno.Slovo(QStringLiteral("běh"));
        addDialog(sheet, QStringLiteral("a user, \"běh\" in Czech"), okno);
        okno.Slovo(QStringLiteral("xyzzyq"));
        addDialog(sheet, QStringLiteral("no result"), okno);
    }
    return sheet.save(QDir(folder).filePath(QStringLiteral("windows_dictionary.png")));
}

bool ulozVyvojarska(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Developer windows of the running test"), 1500);
    OknaNaList okna(sheet);
    // Declared after okna, so the installation ends before the windows object is destroyed.
    ScopedOknaZkouseni instalace(okna);
    C_zkouseni zkouseni;
    NastaveniZkouseni& n = zkouseni.Nastaveni();
    n.MiraNahody = 20;
    n.PrirustekSMT = 35;
    n.PrirustekMTM = 50;
    n.PrirustekLTM = 65;
    n.PotlacOpakovani = 3;
    zkouseni.NastavPamet();
    C_slovicko_kolekce& slova = zkouseni.Kolekce_slovicek();
    // The filter and the limit have to be set before NactiVse, which does the loading.
    slova.SetFiltr(QStringLiteral("ho"));
    slova.SetLimit(12);
    slova.NactiVse();
    // Index 2 exists only from three words up; with fewer, the overview is drawn without an
    // excluded word.
    if (slova.Count() > 2)
        slova.Item(2)->SetVyrazenoZeZkouseni(true);
    zkouseni.ZobrazPrehled();
    return sheet.save(QDir(folder).filePath(QStringLiteral("windows_test_developer.png")));
}

} // namespace

bool saveDictionarySheets(const QString& programFolder, const QString& folder) {
    // A search reads today's date from the program's clock.
    platform::SystemClock hodiny;
    platform::ScopedServices sluzby{{.clock = &hodiny}};
    ProgramCopy kopie(programFolder);
    if (!kopie.open())
        return false;
    // The first result is kept aside and tested last, so a failed dictionary sheet doesn't keep
    // the developer sheet from being drawn.
    const bool slovnik = ulozSlovnik(folder);
    return ulozVyvojarska(folder) && slovnik;
}

} // namespace gallery
