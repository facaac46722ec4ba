/*
 * Draws the dialogs for lessons and words into three sheets: lesson contents and adding words, the
 * word editor with its dialogs, and the word card. The words "house" and "go" are loaded once from
 * the program copy under a fixed clock and used through all of the blocks; "go" serves the pages
 * with irregular forms. Changes made to "house" for one sheet stay in the object, so the order of
 * the blocks decides what the later pictures show. A missing word or lesson ends the function with
 * false, while a failed save lets the next sheets go on.
 */
#include "word_window_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "program_copy.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/word_ico.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "windows/lessons/frm_skupina_pridat.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/frm_slovicko_karta.h"
#include "windows/lessons/frm_slovicko_poznamky.h"
#include "windows/lessons/frm_slovicko_pridat.h"
#include "windows/lessons/frm_slovicko_tvar.h"
#include "windows/lessons/frm_slovicko_veta.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace gallery {

namespace {

constexpr int16_t kVychoziUzivatel = 999;

// Shared by all the sheets here: the cell takes the dialog's present size, so the dialog must be
// filled in before the call.
void pridej(ContactSheet& sheet, const QString& popis, QDialog& okno) {
    sheet.add(popis, okno.size(), [&](QImage& cell) { cell = grabShown(okno); });
}

// The first delivered word of that English text.
std::unique_ptr<C_slovicko_kolekce> slovo(const QString& anglicky) {
    // Returns the whole list and not the word, because the list holds the words; the caller keeps
    // it as long as it uses one of them. Both filters are set before the loading, and no match
    // gives an empty list.
    auto seznam = std::make_unique<C_slovicko_kolekce>();
    seznam->SetFiltr(anglicky);
    seznam->SetFiltrPresne(true);
    seznam->NactiVse();
    return seznam;
}

} // namespace

bool saveWordWindowSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy docasna(programFolder);
    QDir(docasna.path()).mkpath(QStringLiteral("PicBank"));
    for (const char* s : {"Skiny/err.gif", "PicBank/house.jpg", "SndBank/house.am.wav", "SndBank/house.br.wav"}) {
        // Creates the folder part of each path first, such as "SndBank" for
        // "SndBank/house.am.wav", as copying does not create folders. The results of the copies
        // are not checked.
        QDir(docasna.path()).mkpath(QFileInfo(QString::fromLatin1(s)).path());
        QFile::copy(programFolder + u'/' + QString::fromLatin1(s), docasna.path() + u'/' + QString::fromLatin1(s));
    }
    if (!docasna.open())
        return false;
    // The lists read today's day; the sheets show the words as on a set day.
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    // Refers to hodiny, which is declared before it and so outlives it.
    const platform::ScopedServices sluzby{{.clock = &hodiny}};
    Uzivatel().Login(kVychoziUzivatel);

    bool ok = true;
    auto dum = slovo(QStringLiteral("house"));
    auto jit = slovo(QStringLiteral("go"));
    // Checked before the references below are taken, since Item(0) needs a word in the list.
    if (dum->Count() == 0 || jit->Count() == 0)
        return false;
    // These references stay valid only while dum and jit exist.
    C_slovicko& house = *dum->Item(0);
    C_slovicko& go = *jit->Item(0);
    {
        ContactSheet sheet(QStringLiteral("Lesson words and adding words"), 1500);
        C_skupina_kolekce lekce;
        lekce.NactiVse();
        // Without a lesson the function ends here, before any sheet is saved.
        C_skupina* skupina = lekce.Item(0);
        if (!skupina)
            return false;
        int16_t index = 2;
        windows::frmSkupinaSlovicka slova(*skupina, index);
        pridej(sheet, QStringLiteral("\"Editace lekce\": ") + skupina->Nazev(), slova);
        windows::frmSkupinaPridat pridat(*skupina, {});
        // The beginning "hous" is entered so that the dialog has results to show; the second
        // dialog, left without text, shows it as it loads.
        pridat.SlovickoNaZacatku(QStringLiteral("hous"));
        pridej(sheet, QStringLiteral("\"Přidat slovíčko do lekce\" with results"), pridat);
        windows::frmSkupinaPridat prazdne(*skupina, {});
        pridej(sheet, QStringLiteral("... at load"), prazdne);
        // The dialog wants a function that takes a text; it is only drawn here, so an empty one
        // will do.
        windows::frmSlovickoPridat nove([](const QString&) {});
        nove.Anglicky(QStringLiteral("thank"));
        nove.txtVyslovnost().setText(QStringLiteral("thaenk"));
        nove.Cesky(QStringLiteral("děkovat, poděkovat"));
        nove.txtVysvetleni().setPlainText(QStringLiteral("to express gratitude"));
        pridej(sheet, QStringLiteral("\"Vytvořit nové slovíčko\""), nove);
        ok = sheet.save(folder + QStringLiteral("/windows_lesson_words.png")) && ok;
    }
    {
        ContactSheet sheet(QStringLiteral("Word editor, each page, and its dialogs"), 1500);
        // The names are the editor's own page keys, passed to ZobrazStranku and repeated in the
        // caption.
        for (const char* stranka : {"slovicko", "vysvetleni", "obr", "tvary", "vety", "katalog"}) {
            windows::frmSlovicko editor(stranka == QLatin1String("tvary") ? go : house);
            editor.ZobrazStranku(QString::fromLatin1(stranka));
            pridej(sheet, QStringLiteral("\"Editace slovíčka\", page ") + QString::fromLatin1(stranka), editor);
        }
        // Relies on "go" having at least one irregular form.
        windows::frmSlovickoTvar tvar(*go.NepravidelnyTvar(0));
        pridej(sheet, QStringLiteral("\"Editace nepravidelného tvaru\""), tvar);
        // A sentence made just for this dialog; it is not attached to a word.
        C_slovicko_veta veta;
        veta.SetVeta(QStringLiteral("Their house is near the river."));
        veta.SetPreklad(QStringLiteral("Jejich dům je blízko řeky."));
        windows::frmSlovickoVeta vetaOkno(veta);
        pridej(sheet, QStringLiteral("\"Editace příkladové věty\""), vetaOkno);
        // The note and its icon stay in the object, so the card's "note" page in the next block
        // shows them too.
        house.SetPoznamka(QStringLiteral("Pozor na výslovnost: ou jako v \"mouse\"."));
        house.SetPoznamkaIco(3);
        windows::frmSlovickoPoznamky poznamka(house);
        pridej(sheet, QStringLiteral("\"Poznámka\""), poznamka);
        ok = sheet.save(folder + QStringLiteral("/windows_word_editor.png")) && ok;
    }
    {
        ContactSheet sheet(QStringLiteral("Word card, each page"), 1400);
        // Figures as after some answers: the card shows what the word holds when no row is stored.
        house.SetCountUsage(0, 10);
        house.SetAVGUsage(0, 80);
        house.SetCountUsage(1, 12);
        house.SetAVGUsage(1, 75);
        for (const char* stranka : {"info", "tvary", "vety", "stat", "pameti", "note"}) {
            // Each card is built after the figures above have been set, and anew for each page.
            windows::frmSlovickoKarta karta(stranka == QLatin1String("tvary") ? go : house);
            karta.ZobrazStranku(QString::fromLatin1(stranka));
            pridej(sheet, QStringLiteral("\"Karta o slovíčku\", page ") + QString::fromLatin1(stranka), karta);
        }
        ok = sheet.save(folder + QStringLiteral("/windows_word_card.png")) && ok;
    }
    return ok;
}

} // namespace gallery
