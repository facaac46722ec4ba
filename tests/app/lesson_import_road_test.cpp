// A lesson file handed to the running program by a second start, as a real process with the program's own
// readers: the lesson, its shipped words and a word of the logged-in user with its picture end up stored,
// "Import proběhl" is shown and the lesson chooser shows the new lesson.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "platform/text_file_1250.h"
#include "support/child_process.h"
#include "support/fixture_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testsupport::fixture;

TEST(LessonImportProcess, ASecondStartHandsOverALessonFileThatTheRunningProgramImports) {
    testsupport::StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    staged.addDatabase();
    staged.addSkins();
    QDir(staged.folder()).mkpath(QStringLiteral("PicBank"));

    QTemporaryDir slozka;
    const QDir dir(slozka.path());
    dir.mkpath(QStringLiteral("Zvířata.LTX files"));
    QFile obrazek(dir.filePath(QStringLiteral("Zvířata.LTX files/cat.jpg")));
    ASSERT_TRUE(obrazek.open(QIODevice::WriteOnly));
    obrazek.write("picture");
    obrazek.close();
    const QString soubor = dir.filePath(QStringLiteral("Zvířata.LTX"));
    ASSERT_EQ(platform::writeText1250(
                  soubor, QStringLiteral("<name>Zvířata</name>\n<ldesc>Lekce o zvířatech</ldesc>\n"
                                         "<item><id>%1</id></item>\n<item><id>%2</id></item>\n"
                                         "<item><slovo>kitten</slovo><popis>kotě</popis><obrazek>cat.jpg"
                                         "</obrazek><slovnidruh>1</slovnidruh></item>\n")
                              .arg(kDog)
                              .arg(kCat)),
              platform::TextFileError::None);

    const auto run = staged.run({}, {QStringLiteral("TARVENIX_DRIVE=handover:") + soubor +
                                         QStringLiteral(";until:ANSWERED;untilhandled;lessons;end"),
                                     QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                                     QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok")},
                                90000);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("CHILD")), QStringList{"CHILD|0"});
    EXPECT_EQ(testsupport::messageBoxes(run), QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"})
        << run.err.toStdString();
    const QStringList vyber = testsupport::outputLines(run, QStringLiteral("LESSONS"));
    ASSERT_EQ(vyber.size(), 1) << run.out.toStdString();
    EXPECT_EQ(vyber[0].section(u'|', 2, 2), QStringLiteral("Zvířata")) << "the chooser shows the new lesson";

    platform::db::Connection db;
    db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
    platform::db::Cursor lekce = db.query(
        QStringLiteral("SELECT link, uvod FROM clanky WHERE user = ? AND titulek = ?"),
        {kJana, QStringLiteral("Zvířata")});
    ASSERT_FALSE(lekce.eof());
    EXPECT_EQ(lekce.field(1).toString(), QStringLiteral("Lekce o zvířatech"));
    const platform::db::Value link = lekce.field(0);
    QStringList slova;
    for (auto r = db.query(QStringLiteral("SELECT s.idw, s.slovo, s.user, s.obrazek FROM slovnik_spojeni AS p "
                                          "JOIN slovnik AS s ON s.idw = p.idw AND s.user IN (0, p.user) "
                                          "WHERE p.idc = ? AND p.user = ? AND p.odebrat = 0 ORDER BY s.idw"),
                          {link, kJana});
         !r.eof(); r.moveNext())
        slova << QStringList{r.field(0).toInt64() >= 1000000 ? QStringLiteral("new") : r.field(0).toString(),
                             r.field(1).toString(), r.field(2).toString(), r.field(3).toString()}
                     .join(u'|');
    EXPECT_EQ(slova, (QStringList{QStringLiteral("%1|dog|0|<none>").arg(kDog),
                                  QStringLiteral("%1|cat|0|<none>").arg(kCat), "new|kitten|2|user_2_cat.jpg"}));
    EXPECT_TRUE(QFile::exists(QDir(staged.folder()).filePath(QStringLiteral("PicBank/user_2_cat.jpg"))));
}

} // namespace
