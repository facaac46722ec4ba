/*
 * Draws the import and print windows and then real printed pages onto one sheet. The import window
 * gets a stored lesson filled with fixed rows. Each listing is printed through the installed PDF
 * printers, and its first page is read back from the file as an image. The copy, the printers and
 * the media source are installed first and stay in place until the function ends, since the
 * windows and the printing work on them.
 */
#include "exchange_sheets.h"

#include "contact_sheet.h"
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "exchange/frm_print.h"
#include "exchange/tisk_slovicek.h"
#include "platform/database/connection.h"
#include "learning/c_skupina.h"
#include "platform/printers.h"
#include "program_copy.h"
#include "support/pdf_pages.h"
#include "support/pdf_printers.h"
#include "ui/controls/start_flag.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/lessons/frm_cekejte.h"
#include "windows/lessons/frm_import_qz3.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace gallery {
namespace {

// Rows of an older lesson file: some meanings differ from the dictionary's, one word is not in it.
void radkyImportu(C_skupina& lekce) {
    // Each row is a word, its meaning and a "file|text" pair split at the bar. "dog.wav|d0g" gives
    // "dog.wav" and "d0g"; "cat.wav" has no bar, so its second part comes out empty, and an empty
    // string leaves both parts empty.
    const char* const radky[][3] = {
        {"dog", "pes, čokl", "dog.wav|d0g"}, {"horse", "hřebec", ""},
        {"cat", "kočička", "cat.wav"},       {"aardwolf", "hyena cibetková", ""},
        {"yellow", "žluťoučký", ""},         {"ox", "vůl (zool.)", "ox.wav|0ks"},
    };
    for (const auto& r : radky)
        lekce.AddWordQZ3(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QStringLiteral("zvíře"),
                         QString::fromUtf8(r[2]).section(u'|', 0, 0), QString(),
                         QString::fromUtf8(r[2]).section(u'|', 1));
}

// The large listing shows the words' pictures: its words are the first ones that have a picture.
void nactiSlova(C_slovicko_kolekce& slova, bool sObrazky) {
    // The ids are joined with commas, such as "12,57", to form the IN filter. It yields at most 8
    // words, so the limit of 40 below matters only for the listing without pictures.
    if (sObrazky) {
        QStringList ids;
        for (auto c = DB_Init::Databaze().query(QStringLiteral(
                 "SELECT idw FROM slovnik WHERE user = 0 AND obrazek <> '<none>' ORDER BY slovo LIMIT 8"));
             !c.eof(); c.moveNext())
            ids << c.field(0).toString();
        slova.SetFiltrIdwIN(ids.join(u','));
    }
    slova.SetLimit(40);
    slova.NactiVse();
}

// The first page of the listing, as the printer's PDF renders it.
QImage vytisknutaStrana(const testsupport::PdfPrinters& tiskarny, bool velky) {
    C_slovicko_kolekce slova;
    nactiSlova(slova, velky);
    exchange::cTiskSlovicek tisk;
    tisk.Seznam(slova);
    if (velky)
        tisk.FormatovaniSlupce().NactiVypisSlovicekTisk();
    else
        tisk.FormatovaniSlupce().NactiVypisSlovicekTiskSmall();
    // A failed print and a PDF without pages both end in a null image, which saveExchangeSheets
    // counts as a failure.
    if (!tisk.Tiskni())
        return {};
    // The file is looked up by the current printer's name, so this has to follow the print and use
    // the same printer.
    const QList<QImage> strany = testsupport::pdfPages(tiskarny.file(exchange::AktualniTiskarna()), 90);
    return strany.isEmpty() ? QImage() : strany.front();
}

} // namespace

bool saveExchangeSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    controls::NastavStartDokoncen(true);
    // The PDF files go into the copy's folder, which is why the copy is opened first and outlives
    // the printers.
    testsupport::PdfPrinters tiskarny{
        {"Kancelář", "HP LaserJet 1020", "Tiskárna do PDF"}, "HP LaserJet 1020", copy.path()};
    const platform::ScopedPrinters instalace(tiskarny);
    // The pictures are linked into the copy's folder rather than copied, before the media source
    // is set up and the large listing asks for them.
    QFile::link(QDir(programFolder).filePath(QStringLiteral("PicBank")),
                QDir(copy.path()).filePath(QStringLiteral("PicBank")));
    MediaZeSouboru media(FileSystem());
    const ScopedMedia mediaInstalovana(media);
    ContactSheet sheet(QStringLiteral("Lesson import and printing"), 1560);

    windows::frmCekejte cekejte;
    addDialog(sheet, QStringLiteral("\"Prosím čekejte\""), cekejte);

    C_skupina lekce;
    lekce.setNazev(QStringLiteral("Zvířata"));
    lekce.setPopis(QStringLiteral("Lekce o zvířatech"));
    // The lesson is stored before its words are added, so that the rows join a lesson that already
    // exists.
    lekce.Uloz();
    radkyImportu(lekce);
    windows::frmImportQZ3 importOkno(QDir(copy.path()).filePath(QStringLiteral("Zvířata.QZL")));
    importOkno.Skupina(lekce);
    addDialog(sheet, QStringLiteral("\"Import z QZ3\", exact matches taken"), importOkno);

    // The collection stays unloaded: this window is drawn for its settings, and the pages below
    // load words of their own.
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
        // Both listings are tried even if the first fails, but the sheet is saved only when both
        // gave a page.
        ok = ok && !strana.isNull();
        sheet.add(velky ? QStringLiteral("\"Tisknout velké výpisy\"")
                        : QStringLiteral("\"Tisknout jednořádkový výpis\""),
                  strana.size(), [&](QImage& cell) { cell = strana; });
    }
    // Reached on success and failure alike, so the flag set above doesn't stay on for whatever is
    // drawn next.
    controls::NastavStartDokoncen(false);
    return ok && sheet.save(QDir(folder).filePath(QStringLiteral("windows_exchange.png")));
}

} // namespace gallery
