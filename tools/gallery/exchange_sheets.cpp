#include "exchange_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "exchange/frm_print.h"
#include "exchange/tisk_slovicek.h"
#include "learning/c_skupina.h"
#include "platform/printers.h"
#include "program_copy.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
#include "ui/controls/start_flag.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/lessons/frm_cekejte.h"
#include "windows/lessons/frm_import_qz3.h"

#include <QComboBox>
#include <QDir>

namespace gallery {
namespace {

// Rows of an older lesson file: some meanings differ from the dictionary's, one word is not in it.
void radkyImportu(C_skupina& lekce) {
    const char* const radky[][3] = {
        {"dog", "pes, čokl", "dog.wav|dOg"}, {"horse", "hřebec", ""},
        {"cat", "kočička", "cat.wav"},       {"aardwolf", "hyena cibetková", ""},
        {"yellow", "žluťoučký", ""},         {"ox", "vůl (zool.)", "ox.wav|Qks"},
    };
    for (const auto& r : radky)
        lekce.AddWordQZ3(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QStringLiteral("zvíře"),
                         QString::fromUtf8(r[2]).section(u'|', 0, 0), QString(),
                         QString::fromUtf8(r[2]).section(u'|', 1));
}

// The first page of the first words printed in the listing, as the printer's PDF renders it.
QImage vytisknutaStrana(const testsupport::PdfPrinters& tiskarny, bool velky) {
    C_slovicko_kolekce slova;
    slova.SetLimit(40);
    slova.NactiVse();
    exchange::cTiskSlovicek tisk;
    tisk.Seznam(slova);
    if (velky)
        tisk.FormatovaniSlupce().NactiVypisSlovicekTisk();
    else
        tisk.FormatovaniSlupce().NactiVypisSlovicekTiskSmall();
    if (!tisk.Tiskni())
        return {};
    const QList<QImage> strany = testsupport::pdfPages(tiskarny.file(exchange::AktualniTiskarna()), 60);
    return strany.isEmpty() ? QImage() : strany.front();
}

} // namespace

bool saveExchangeSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    controls::NastavStartDokoncen(true);
    testsupport::PdfPrinters tiskarny{{"Kancelář", "HP LaserJet 1020", "Tiskárna do PDF"},
                                            "HP LaserJet 1020", copy.path()};
    const platform::ScopedPrinters instalace(tiskarny);
    ContactSheet sheet(QStringLiteral("Lesson import and printing"), 1500);

    windows::frmCekejte cekejte;
    addDialog(sheet, QStringLiteral("\"Prosím čekejte\""), cekejte);

    C_skupina lekce;
    lekce.setNazev(QStringLiteral("Zvířata"));
    lekce.setPopis(QStringLiteral("Lekce o zvířatech"));
    lekce.Uloz();
    radkyImportu(lekce);
    windows::frmImportQZ3 importOkno(QDir(copy.path()).filePath(QStringLiteral("Zvířata.QZL")));
    importOkno.Skupina(lekce);
    addDialog(sheet, QStringLiteral("\"Import z QZ3\", exact matches taken"), importOkno);

    C_slovicko_kolekce slova;
    exchange::cTiskSlovicek tisk;
    tisk.Seznam(slova);
    exchange::frmPrint nastaveni;
    nastaveni.TiskSlov(tisk);
    addDialog(sheet, QStringLiteral("\"Nastavení tisku\", the default printer"), nastaveni);

    sheet.heading(QStringLiteral("Printed pages (A4)"));
    bool ok = true;
    for (const bool velky : {true, false}) {
        const QImage strana = vytisknutaStrana(tiskarny, velky);
        ok = ok && !strana.isNull();
        sheet.add(velky ? QStringLiteral("\"Tisknout velké výpisy\"")
                        : QStringLiteral("\"Tisknout jednořádkový výpis\""),
                  strana.size(), [&](QImage& cell) { cell = strana; });
    }
    controls::NastavStartDokoncen(false);
    return ok && sheet.save(QDir(folder).filePath(QStringLiteral("windows_exchange.png")));
}

} // namespace gallery
