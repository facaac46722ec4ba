// One test taken on screen by a real process: the staged program with the delivered data starts a test on a
// delivered lesson, the user closes the frame mid-test and carries on, answers until the test is finished
// and returns to the page of setting 10; every answer is one row of the run.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;

TEST(TestRoadProcess, ADeliveredLessonIsTestedToItsEndAndClosingMidTestOnlyPausesIt) {
    StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    staged.addDeliveredData();
    {
        // The inner block ends this connection's lifetime before the program is started on the
        // same file.
        platform::db::Connection db;
        db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        // Only the first pair names its type; the braced ones after it convert to that same pair
        // of int and const char*.
        for (const auto& [setting, value] : {std::pair{2, "False"}, {5, "3"}, {10, "0"}}) {
            // Deleting first leaves one row per setting, whether or not the delivered data already
            // held one for this user.
            db.execute(QStringLiteral("DELETE FROM user_set WHERE user=? AND promena=?"),
                       {C_User::kVychoziUzivatel, QString::number(setting)});
            db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                         {C_User::kVychoziUzivatel, QString::number(setting), QString::fromUtf8(value)});
        }
    }
    // The checks below depend on this order: two state steps, three question steps and one
    // answerall give the line counts they expect.
    const QString steps = QStringLiteral(
        "starttest:5;state;question;right;continue;question;close;question;answerall:2000;state;end");
    // The two end answers are used in order: continue for the dialog raised by the close step,
    // finish for the one at the end of the test.
    const auto run =
        staged.run({QStringLiteral("debug")},
                   {QStringLiteral("TARVENIX_DRIVE=") + steps, QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                    QStringLiteral("TARVENIX_DRIVE_END=continue,finish")},
                   600000);
    ASSERT_TRUE(run.finished) << run.out.toStdString();
    EXPECT_EQ(testsupport::outputLines(run, QStringLiteral("START")), QStringList{QStringLiteral("START|0")})
        << run.out.toStdString();

    const QStringList states = testsupport::outputLines(run, QStringLiteral("STATE"));
    // A fatal check, because the lines below index into the list; the same holds for the other
    // size checks.
    ASSERT_EQ(states.size(), 2);
    // Field 0 is the line's tag, so fields 1 to 2 are the form name and its title, still joined by
    // the bar.
    EXPECT_EQ(states[0].section(u'|', 1, 2), QStringLiteral("frmzkouseni|Zkoušení - Tarvenix"));
    EXPECT_EQ(states[1].section(u'|', 1, 1), QStringLiteral("frmVyberSkupiny")) << "the page of setting 10";

    const QStringList dialogs = testsupport::outputLines(run, QStringLiteral("ENDDIALOG"));
    ASSERT_EQ(dialogs.size(), 2) << run.out.toStdString();
    EXPECT_EQ(dialogs[0].section(u'|', 1, 1), QStringLiteral("Zkoušení NENÍ dokončeno"));
    EXPECT_EQ(dialogs[1].section(u'|', 1, 1), QStringLiteral("Zkoušení je dokončeno"));
    EXPECT_TRUE(testsupport::messageBoxes(run).filter(QStringLiteral("ukončit")).isEmpty())
        << "no shutdown question";

    const QStringList questions = testsupport::outputLines(run, QStringLiteral("QUESTION"));
    ASSERT_EQ(questions.size(), 3);
    // The first question is read before the right and continue steps, the second after them, the
    // third after the close.
    EXPECT_NE(questions[0], questions[1]) << "the next word";
    EXPECT_EQ(questions[1], questions[2]) << "continuing keeps the same question";

    const QStringList answered = testsupport::outputLines(run, QStringLiteral("ANSWERED"));
    ASSERT_EQ(answered.size(), 1);
    // The 1 is the single right step, answered before answerall began its own count; ANSWERED|41
    // would mean 42 rows.
    const int questionsAsked = 1 + answered[0].section(u'|', 1).toInt();
    platform::db::Connection db;
    db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
    // This counts all of the user's rows, so it also relies on the delivered data having none for
    // that user.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM slovnik_statistika WHERE user=?"),
                        {C_User::kVychoziUzivatel})
                  .toInt(),
              questionsAsked);
    // One idz across all rows shows that answers given before and after the pause were stored
    // under the same test.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT idz) FROM slovnik_statistika WHERE user=?"),
                        {C_User::kVychoziUzivatel})
                  .toInt(),
              1);
}

} // namespace
