#include "lesson_chooser_sheets.h"

#include "app/frm_main.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_user.h"
#include "gif_writer.h"
#include "learning/c_skupina.h"
#include "learning/c_zkouseni.h"
#include "program_copy.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/start_flag.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_vyber_skupiny.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

namespace gallery {
namespace {

// A title picture in the manner of a textbook series: a light band where the series writes the unit's
// name, a dark field for the description.
QImage titulniObrazek() {
    QImage obrazek(300, 270, QImage::Format_RGB32);
    QPainter p(&obrazek);
    p.fillRect(obrazek.rect(), QColor(30, 70, 120));
    p.fillRect(0, 0, 300, 40, QColor(250, 240, 215));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 30, QFont::Bold));
    p.drawText(QRect(10, 60, 280, 60), Qt::AlignLeft, QStringLiteral("Headway"));
    p.setFont(QFont(QStringLiteral("Arial"), 14));
    p.drawText(QRect(12, 120, 280, 30), Qt::AlignLeft, QStringLiteral("Elementary"));
    p.fillRect(0, 190, 300, 4, QColor(230, 170, 40));
    return obrazek;
}

void copyInto(QImage& cell, const QImage& window) {
    QPainter(&cell).drawImage(0, 0, window);
}

} // namespace

bool saveLessonChooserSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy copy(programFolder);
    // A delivered lesson's own title page, as the build made it, beside the series' picture.
    const QString ovoce = QStringLiteral("Titlepage/Ovoce.gif");
    if (!copy.open() ||
        !skinart::zapisGif(titulniObrazek(),
                           QDir(copy.path()).filePath(QStringLiteral("Titlepage/Headway ELE - Unit 3.gif"))) ||
        !QFile::copy(QDir(programFolder).filePath(ovoce), QDir(copy.path()).filePath(ovoce)))
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, false);
    Uzivatel().SetVlastnost(40, 1, 1100 * 15);
    Uzivatel().SetVlastnost(41, 1, 700 * 15);
    controls::NastavStartDokoncen(true);
    C_skupina lekce;
    lekce.setNazev(QStringLiteral("Headway ELE - Unit 3 - Rodina"));
    lekce.setPopis(QStringLiteral("Rodina, přátelé a volný čas"));
    lekce.Uloz();
    // Groups named at length: the tool bar shortens each name on its button and has room for all of them.
    for (const QString& skupina :
         {QStringLiteral("Velmi dlouhý název skupiny pro zkoušku šířky tlačítka v pásu"),
          QStringLiteral("Druhá skupina s opravdu dlouhým jménem"),
          QStringLiteral("Třetí skupina s opravdu dlouhým jménem"), QStringLiteral("Rodina")})
        lekce.AddKeyWord(skupina);

    const QSize size(1100, 700);
    ContactSheet sheet(QStringLiteral("Lesson chooser"), size.width() + 40);
    C_zkouseni zkouseni;
    auto* stranka = qobject_cast<windows::frmVyberSkupiny*>(windows::OtevriStranku(0, zkouseni));
    const auto snimek = [&](const QString& popis) {
        QApplication::processEvents();
        const QImage frame = grabFrame();
        sheet.add(popis, size, [&](QImage& cell) { copyInto(cell, frame); });
    };
    // NajdiNazev leaves the panel on the lesson shown before; the next selection shows the new one.
    stranka->NajdiNazev(lekce.ID());
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Up);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    snimek(QStringLiteral("the panel over the series' title picture: the unit's short name and description"));
    stranka->NajdiNazev(QStringLiteral("4"));
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Up);
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Down);
    snimek(QStringLiteral("the panel over a delivered lesson's own title page: the page alone"));
    QTest::keyClick(&stranka->Prehled1(), Qt::Key_Home);
    snimek(QStringLiteral("the panel over none.jpg: the whole name and the description"));
    QTest::mouseClick(&stranka->cmdShowHide(), Qt::LeftButton);
    snimek(QStringLiteral("the panel hidden: the list takes the width"));
    app::uvolniOknaStartu();
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_lesson_chooser.png")));
}

} // namespace gallery
