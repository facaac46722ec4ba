/*
 * Draws the lesson filter, group and lesson dialogs on one sheet and the small dictionary page on
 * another, all on a copy of the database. The dialogs show data made here: lessons are loaded, put
 * into groups and then read back through the group list. The small dictionary comes last and needs
 * answered words, which are inserted for the logged-in user. Login therefore precedes everything,
 * and the empty group manager is drawn before any group is added.
 */
#include "lesson_window_sheets.h"

#include "contact_sheet.h"
#include "app/frm_main.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "learning/c_zkouseni.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "program_copy.h"
#include "platform/database/connection.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/start_flag.h"
#include "windows/lessons/frm_filtr.h"
#include "windows/lessons/frm_slovnicek.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"
#include "windows/lessons/frm_stitky_lekce.h"
#include "windows/lessons/frm_stitky_rename.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

namespace gallery {

namespace {

// The first lessons of the list go into three groups, the first ones into more of them.
void vytvorSkupiny(C_skupina_kolekce& lekce) {
    // The number of groups follows i % 3, so lessons 0 to 5 get 1, 2, 3, 1, 2 and 3 of them. With
    // six lessons the first group holds all six, the second four and the third two. A shorter list
    // simply ends the loop earlier.
    const char* const nazvy[] = {"Oblíbené", "Na opakování", "Zvířata a příroda"};
    for (int32_t i = 0; i < std::min<int32_t>(lekce.Count(), 6); ++i)
        for (int j = 0; j <= i % 3; ++j)
            lekce.Item(i)->AddKeyWord(QString::fromUtf8(nazvy[j]));
}

// The user has answered a few words beginning with A, which the small dictionary's letter mode lists.
void zodpovezSlova() {
    // Up to eight words each get one answer marked as right, stored under the current user's id,
    // so the login has to come first. The ids are collected before the inserts start, which keeps
    // the query and the writing apart.
    platform::db::Connection& db = DB_Init::Databaze();
    QList<int64_t> slova;
    for (auto c = db.query(QStringLiteral("SELECT idw FROM slovnik WHERE user = 0 AND slovo LIKE 'a%' "
                                          "ORDER BY slovo LIMIT 8"));
         !c.eof(); c.moveNext())
        slova << c.field(0).toInt64();
    for (const int64_t idw : slova)
        db.insertRow(QStringLiteral("slovnik_statistika"), {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                     {static_cast<long long>(idw), 1, Uzivatel().GetId(), QString(), 0,
                      platform::db::Value::boolean(true)});
}

bool saveSmallDictionary(const QString& folder) {
    // The answers must be in the database before the page opens, since letter mode lists answered
    // words.
    zodpovezSlova();
    const QSize velikost(960, 600);
    // The frame is resized before the page opens in it. The sheet's width of 2 * 960 + 40 = 1960
    // leaves room for the two frames side by side.
    app::frmmain().resize(velikost);
    ContactSheet sheet(QStringLiteral("\"Slovníček\", page 4"), 2 * velikost.width() + 40);
    C_zkouseni zkouseni;
    // The cast isn't checked at run time: it relies on page 4 being frmSlovnicek, so a change of
    // page numbers has to be followed here.
    auto* stranka = static_cast<windows::frmSlovnicek*>(windows::OtevriStranku(4, zkouseni));
    addFrame(sheet, QStringLiteral("letter mode, A"));
    // Setting the text stands in for typing and brings the page from letter mode to search mode.
    stranka->MyRibbon1().textovePole()->setText(QStringLiteral("hou"));
    addFrame(sheet, QStringLiteral("search mode, \"hou\""));
    // The page goes before the start windows are released, so it is deleted while its frame still
    // exists.
    delete stranka;
    app::uvolniOknaStartu();
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_small_dictionary.png")));
}

} // namespace

bool saveLessonWindowSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    if (!copy.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    controls::NastavStartDokoncen(true);
    C_skupina_kolekce lekce;
    lekce.NactiVse();
    ContactSheet sheet(QStringLiteral("Lesson filter, group and lesson dialogs"), 1500);
    {
        // This list is never loaded, so the manager opens empty.
        C_Stitky zadne;
        windows::frmStitky prazdny(zadne);
        addDialog(sheet, QStringLiteral("\"Správce skupin\", no groups"), prazdny);
    }
    vytvorSkupiny(lekce);
    lekce.setFiltrUroven(2);
    lekce.setKeyWord(QStringLiteral("Na opakování"));
    windows::frmFiltr filtr;
    filtr.Skupina(lekce);
    filtr.txtFiltr().setText(QStringLiteral("zvíř"));
    addDialog(sheet, QStringLiteral("\"Filtr\""), filtr);

    C_Stitky stitky;
    // Read only after vytvorSkupiny has run. The rename and lesson windows below take Item(0), so
    // at least one group must exist by now.
    stitky.NactiVsechnyStitky();
    windows::frmStitky spravce(stitky);
    addDialog(sheet, QStringLiteral("\"Správce skupin\", three groups"), spravce);
    windows::frmStitkyRename prejmenovani(*stitky.Item(0));
    addDialog(sheet, QStringLiteral("\"Přejmenování skupiny\""), prejmenovani);
    windows::frmStitkyLekce veSkupine(*stitky.Item(0));
    addDialog(sheet, QStringLiteral("\"Lekce ve skupině\""), veSkupine);
    windows::frmStitkyAdd pridani(stitky);
    // The text is set before the grab, so the window is drawn as it looks with part of a group's
    // name typed.
    pridani.txtStitek().setText(QStringLiteral("Na"));
    addDialog(sheet, QStringLiteral("\"Přidání do skupiny\", \"Na\" typed"), pridani);

    sheet.heading(QStringLiteral("\"Editace lekce\""));
    C_skupina nova;
    windows::frmSkupina novaLekce;
    novaLekce.Skupina(nova);
    addDialog(sheet, QStringLiteral("a new lesson"), novaLekce);
    windows::frmSkupina ulozena;
    ulozena.Skupina(*lekce.Item(0));
    ulozena.lstSoucasne().setCurrentRow(1);
    addDialog(sheet, QStringLiteral("a stored lesson with its groups"), ulozena);
    // The small dictionary is drawn only if this sheet could be saved. The result is kept in ok so
    // that the start flag is reset in either case.
    const bool ok = sheet.save(QDir(folder).filePath(QStringLiteral("windows_lessons.png"))) &&
                    saveSmallDictionary(folder);
    controls::NastavStartDokoncen(false);
    return ok;
}

} // namespace gallery
