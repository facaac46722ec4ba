#include "lesson_window_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_stitky.h"
#include "program_copy.h"
#include "ui/controls/start_flag.h"
#include "windows/lessons/frm_filtr.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/frm_stitky.h"
#include "windows/lessons/frm_stitky_add.h"
#include "windows/lessons/frm_stitky_lekce.h"
#include "windows/lessons/frm_stitky_rename.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

namespace gallery {

namespace {

// The first lessons of the list go into three groups, the first ones into more of them.
void vytvorSkupiny(C_skupina_kolekce& lekce) {
    const char* const nazvy[] = {"Oblíbené", "Na opakování", "Zvířata a příroda"};
    for (int32_t i = 0; i < std::min<int32_t>(lekce.Count(), 6); ++i)
        for (int j = 0; j <= i % 3; ++j)
            lekce.Item(i)->AddKeyWord(QString::fromUtf8(nazvy[j]));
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
        C_Stitky zadne;
        windows::frmStitky prazdny(zadne);
        addWindow(sheet, QStringLiteral("\"Správce skupin\", no groups"), prazdny);
    }
    vytvorSkupiny(lekce);
    lekce.setFiltrUroven(2);
    lekce.setKeyWord(QStringLiteral("Na opakování"));
    windows::frmFiltr filtr;
    filtr.Skupina(lekce);
    filtr.txtFiltr().setText(QStringLiteral("zvíř"));
    addWindow(sheet, QStringLiteral("\"Filtr\""), filtr);

    C_Stitky stitky;
    stitky.NactiVsechnyStitky();
    windows::frmStitky spravce(stitky);
    addWindow(sheet, QStringLiteral("\"Správce skupin\", three groups"), spravce);
    windows::frmStitkyRename prejmenovani(*stitky.Item(0));
    addWindow(sheet, QStringLiteral("\"Přejmenování skupiny\""), prejmenovani);
    windows::frmStitkyLekce veSkupine(*stitky.Item(0));
    addWindow(sheet, QStringLiteral("\"Lekce ve skupině\""), veSkupine);
    windows::frmStitkyAdd pridani(stitky);
    pridani.txtStitek().setText(QStringLiteral("Na"));
    addWindow(sheet, QStringLiteral("\"Přidání do skupiny\", \"Na\" typed"), pridani);

    sheet.heading(QStringLiteral("\"Editace lekce\""));
    C_skupina nova;
    windows::frmSkupina novaLekce;
    novaLekce.Skupina(nova);
    addWindow(sheet, QStringLiteral("a new lesson"), novaLekce);
    windows::frmSkupina ulozena;
    ulozena.Skupina(*lekce.Item(0));
    ulozena.lstSoucasne().setCurrentRow(1);
    addWindow(sheet, QStringLiteral("a stored lesson with its groups"), ulozena);
    controls::NastavStartDokoncen(false);
    return sheet.save(QDir(folder).filePath(QStringLiteral("windows_lessons.png")));
}

} // namespace gallery
