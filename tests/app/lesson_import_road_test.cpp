// A lesson file imported by the running program, as a real process with the program's own readers, on
// both roads: handed over by a second start ("Import proběhl" follows) and chosen through the lesson
// chooser's "Import". The lesson, its shipped words and a word of the logged-in user with its picture end
// up stored, and the lesson chooser shows the new lesson.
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

class LessonImportProcess : public ::testing::Test {
protected:
    void SetUp() override {
        staged.addDatabase();
        staged.addSkins();
        QDir(staged.folder()).mkpath(QStringLiteral("PicBank"));
        const QDir dir(slozka.path());
        dir.mkpath(QStringLiteral("Zvířata.LTX files"));
        QFile obrazek(dir.filePath(QStringLiteral("Zvířata.LTX files/cat.jpg")));
        ASSERT_TRUE(obrazek.open(QIODevice::WriteOnly));
        obrazek.write("picture");
        obrazek.close();
        ASSERT_EQ(platform::writeText1250(
                      soubor(), QStringLiteral("<name>Zvířata</name>\n<ldesc>Lekce o zvířatech</ldesc>\n"
                                               "<item><id>%1</id></item>\n<item><id>%2</id></item>\n"
                                               "<item><slovo>kitten</slovo><popis>kotě</popis><obrazek>cat.jpg"
                                               "</obrazek><slovnidruh>1</slovnidruh></item>\n")
                                    .arg(kDog)
                                    .arg(kCat)),
                  platform::TextFileError::None);
    }

    QString soubor() const { return QDir(slozka.path()).filePath(QStringLiteral("Zvířata.LTX")); }

    // Jana runs the steps; the run must end with the lesson chooser listing the new lesson as current.
    testsupport::ChildResult spust(const QString& kroky, const QStringList& prostredi = {}) {
        const auto run = staged.run({},
                                    prostredi + QStringList{QStringLiteral("TARVENIX_DRIVE=") + kroky,
                                                            QStringLiteral("TARVENIX_DRIVE_LOGIN=2"),
                                                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS=ok")},
                                    90000);
        EXPECT_TRUE(run.finished) << run.err.toStdString();
        const QStringList vyber = testsupport::outputLines(run, QStringLiteral("LESSONS"));
        EXPECT_EQ(vyber.isEmpty() ? QString() : vyber.last().section(u'|', 2, 2), QStringLiteral("Zvířata"))
            << "the new lesson is current\n"
            << run.out.toStdString();
        return run;
    }

    // Jana's imported lesson as stored: its description, then each word as id (or "new"), English, owner
    // and picture.
    QStringList ulozeno() const {
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        platform::db::Cursor lekce = db.query(
            QStringLiteral("SELECT link, uvod FROM clanky WHERE user = ? AND titulek = ?"),
            {kJana, QStringLiteral("Zvířata")});
        if (lekce.eof())
            return {};
        QStringList radky{lekce.field(1).toString()};
        for (auto r = db.query(QStringLiteral("SELECT s.idw, s.slovo, s.user, s.obrazek FROM slovnik_spojeni AS p "
                                              "JOIN slovnik AS s ON s.idw = p.idw AND s.user IN (0, p.user) "
                                              "WHERE p.idc = ? AND p.user = ? AND p.odebrat = 0 ORDER BY s.idw"),
                              {lekce.field(0), kJana});
             !r.eof(); r.moveNext())
            radky << QStringList{r.field(0).toInt64() >= 1000000 ? QStringLiteral("new") : r.field(0).toString(),
                                 r.field(1).toString(), r.field(2).toString(), r.field(3).toString()}
                         .join(u'|');
        return radky;
    }
    QStringList ocekavano() const {
        return {QStringLiteral("Lekce o zvířatech"), QStringLiteral("%1|dog|0|<none>").arg(kDog),
                QStringLiteral("%1|cat|0|<none>").arg(kCat), QStringLiteral("new|kitten|2|user_2_cat.jpg")};
    }
    bool obrazekZkopirovan() const {
        return QFile::exists(QDir(staged.folder()).filePath(QStringLiteral("PicBank/user_2_cat.jpg")));
    }

    testsupport::StagedProgram staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
    QTemporaryDir slozka;
};

TEST_F(LessonImportProcess, ASecondStartHandsOverALessonFileThatTheRunningProgramImports) {
    const auto run = spust(QStringLiteral("handover:") + soubor() +
                           QStringLiteral(";until:ANSWERED;untilhandled;lessons;end"));
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("CHILD")), QStringList{"CHILD|0"});
    EXPECT_EQ(testsupport::messageBoxes(run), QStringList{"MSGBOX|information|ok|Tarvenix|Import proběhl"})
        << run.err.toStdString();
    EXPECT_EQ(ulozeno(), ocekavano());
    EXPECT_TRUE(obrazekZkopirovan());
}

TEST_F(LessonImportProcess, TheLessonChoosersImportReadsTheChosenFile) {
    spust(QStringLiteral("press:Import;lessons;end"),
          {QStringLiteral("TARVENIX_DRIVE_LESSON_FILE=") + soubor()});
    EXPECT_EQ(ulozeno(), ocekavano());
    EXPECT_TRUE(obrazekZkopirovan());
}

} // namespace
