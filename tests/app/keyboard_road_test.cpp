// The main pages and the test window from the keyboard alone, on a real X server with a window manager, as
// a user presses the keys (xdotool): the lesson list has the first key whenever page 0 is shown, and Tab,
// the tool bar's arrows, Ctrl+PgDn/PgUp and Alt+number reach the commands of page 0 and every page; in the
// test window Tab reaches the tool bar, whose keys press its buttons, and Esc opens the end dialog. Each
// runs under the US and the Czech layout, whose main row gives "+ěščřžýáíé" and the digits with Shift.
#include "core/c_user.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/keyboard_layouts.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;
using testsupport::XServer;

// Under each keyboard layout, on the same physical keys.
class KeyboardRoad : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        if (!m_x.ready())
            GTEST_SKIP() << "needs Xvfb, openbox, xprop, xdotool and setxkbmap";
        m_staged.addDeliveredData();
        // The preview before a test, the detail panel shown, page 0 on its first lesson to start on.
        set({std::pair{1, "True"}, {16, "True"}, {10, "0"}, {26, "0"}});
    }

    void set(std::initializer_list<std::pair<int, const char*>> settings) const {
        platform::db::Connection db;
        db.open(m_staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        for (const auto& [setting, value] : settings) {
            db.execute(QStringLiteral("DELETE FROM user_set WHERE user=? AND promena=?"),
                       {C_User::kVychoziUzivatel, QString::number(setting)});
            db.insertRow(QStringLiteral("user_set"), {"user", "promena", "hodnota"},
                         {C_User::kVychoziUzivatel, QString::number(setting), QString::fromUtf8(value)});
        }
    }

    // Runs the steps after the automatic login of the default user, with what the user does in each end
    // dialog of a test; the lines of each kind asked for.
    testsupport::ChildResult run(const QString& steps, const QString& endDialogs = {}) const {
        return m_staged.run(
            {},
            m_x.environment() +
                QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=999"),
                            QStringLiteral("TARVENIX_MSGBOX_ANSWERS="),
                            QStringLiteral("TARVENIX_DRIVE_END=") + endDialogs,
                            QStringLiteral("TARVENIX_DRIVE=untilactive;") + steps + QStringLiteral(";end")},
            600000);
    }

    // The first question of the run was open, and is judged at its end, with this one answer stored.
    void expectAnsweredOnce(const testsupport::ChildResult& result, const char* answer) const {
        const QStringList questions = testsupport::outputLines(result, QStringLiteral("QUESTION"));
        ASSERT_EQ(questions.size(), 2) << result.out.toStdString();
        EXPECT_TRUE(questions[0].endsWith(QStringLiteral("|open"))) << questions[0].toStdString();
        EXPECT_EQ(questions[1], questions[0].section(u'|', 0, -2) + QStringLiteral("|evaluated"));
        platform::db::Connection db;
        db.open(m_staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(odpoved, '|') FROM slovnik_statistika"))
                      .toString()
                      .toStdString(),
                  answer);
    }

    static QStringList pages(const testsupport::ChildResult& run) {
        QStringList names;
        for (const QString& state : testsupport::outputLines(run, QStringLiteral("STATE")))
            names << state.section(u'|', 1, 1);
        return names;
    }

    // Alt with the main row's key of the digit, as the layout gives it without Shift ("alt+zcaron").
    static QString alt(int digit) {
        return QStringLiteral("alt+") + testsupport::mainRowKey(GetParam(), digit);
    }

    const XServer m_x{GetParam()};
    StagedProgram m_staged{QStringLiteral(TARVENIX_TEST_DRIVEN)};
};

// The preview that Enter opens is for starting the test: the first key there goes to "Spustit".
TEST_P(KeyboardRoad, TheFirstKeyOnPageZeroGoesToTheLessonListAfterTheLoginAndAfterThePreview) {
    const auto result = run(QStringLiteral("focus;lessons;xkeys:Down;lessons;xkeys:Return;state;focus;"
                                           "previewback;focus;xkeys:Down Return;state"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QString lessonList = QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-");
    const QStringList focus{lessonList, QStringLiteral("FOCUS|frmNahledZkouseni|cmdSpustit|-"), lessonList};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), focus) << result.out.toStdString();
    const QStringList lessons = testsupport::outputLines(result, QStringLiteral("LESSONS"));
    ASSERT_EQ(lessons.size(), 2) << result.out.toStdString();
    EXPECT_EQ(lessons[0].section(u'|', 1, 1), QStringLiteral("0"));
    EXPECT_EQ(lessons[1].section(u'|', 1, 1), QStringLiteral("1")) << "Down moved the row";
    EXPECT_EQ(lessons[1].section(u'|', 3, 3), QString()) << "nothing went into the filter";
    EXPECT_EQ(pages(result), QStringList(2, QStringLiteral("frmNahledZkouseni")))
        << "Enter started the test road";
}

// The test preview read by Tab as it stands on the screen, from "Spustit", where it opens: the tool bar,
// the word list, the links under it from left to right ("Zpět", then "Spustit"), and round; Shift+Tab and
// the bar's arrows, and Space on "Zpět" going back to page 0 as a click does.
TEST_P(KeyboardRoad, TabWalksTheTestPreviewInReadingOrderThroughBothLinks) {
    const auto result =
        run(QStringLiteral("xkeys:Return;focus;xkeys:Tab;focus;xkeys:Tab;focus;xkeys:Tab;focus;"
                           "xkeys:Tab;focus;xkeys:shift+Tab;focus;xkeys:shift+Tab shift+Tab Right;focus;"
                           "xkeys:Tab Tab;focus;xkeys:space;state;focus"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QString nahled = QStringLiteral("FOCUS|frmNahledZkouseni|");
    const QStringList expected{nahled + QStringLiteral("cmdSpustit|-"),
                               nahled + QStringLiteral("controls::MyRibbon|nov"),
                               nahled + QStringLiteral("Prehled|-"),
                               nahled + QStringLiteral("cmdZpet|-"),
                               nahled + QStringLiteral("cmdSpustit|-"),
                               nahled + QStringLiteral("cmdZpet|-"),
                               nahled + QStringLiteral("controls::MyRibbon|run"),
                               nahled + QStringLiteral("cmdZpet|-"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-")};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), expected)
        << result.out.toStdString();
    EXPECT_EQ(pages(result), QStringList{QStringLiteral("frmVyberSkupiny")}) << "\"Zpět\" went back";
}

TEST_P(KeyboardRoad, TabArrowsAndPageKeysReachThePagesAndTheCommandsOfPageZero) {
    const auto result =
        run(QStringLiteral(
                "xkeys:ctrl+Next;focus;xkeys:%1;focus;xkeys:ctrl+Prior;focus;xkeys:%2;focus;xkeys:%3;focus;"
                "xkeys:shift+Tab shift+Tab;focus;xkeys:Return;state;previewback;"
                "xkeys:Tab Tab Tab;focus;xkeys:Return;state;previewback;"
                "xkeys:shift+Tab shift+Tab shift+Tab;focus;xkeys:Right Right Return;focus")
                .arg(alt(6), alt(3), alt(1)));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QStringList expected{QStringLiteral("FOCUS|frmGenerator|Prehled|-"),
                               QStringLiteral("FOCUS|frmHry|Prehled|-"),
                               QStringLiteral("FOCUS|frmSlovnicek|Prehled|-"),
                               QStringLiteral("FOCUS|frmStatistkaSouhrn|Menu1|2"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|Prehled1|-"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|MyRibbon1|run"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|cmdPokracovat|-"),
                               QStringLiteral("FOCUS|frmVyberSkupiny|Menu1|0"),
                               QStringLiteral("FOCUS|frmStatistkaSouhrn|Menu1|2")};
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")), expected)
        << result.out.toStdString();
    EXPECT_EQ(pages(result), QStringList(2, QStringLiteral("frmNahledZkouseni")))
        << "the tool bar's \"Spustit\" and \"Spustit zkoušení\" from the keyboard";
}

// The answer box has the first key; Shift+Tab goes up to the tool bar, whose Enter presses "Karta"; Esc
// opens the end dialog, and after "Pokračovat >" the same question waits with the focus where it was.
TEST_P(KeyboardRoad, TheTestWindowsToolBarIsReachedByTabAndEscOpensTheEndDialog) {
    // No chooser: the test type in list position 3 asks typed answers.
    set({std::pair{2, "False"}, {5, "3"}});
    const auto result =
        run(QStringLiteral("starttest:5;question;focus;xkeys:shift+Tab;focus;xkeys:Right Right "
                           "Right;focus;xkeys:Return;xkeys:Escape;question;focus;xkeys:Tab;focus"),
            QStringLiteral("continue"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QStringList focus = testsupport::outputLines(result, QStringLiteral("FOCUS"));
    ASSERT_EQ(focus.size(), 5) << result.out.toStdString();
    const QString answerBox = focus[0];
    EXPECT_TRUE(answerBox.startsWith(QStringLiteral("FOCUS|frmzkouseni|"))) << answerBox.toStdString();
    EXPECT_FALSE(answerBox.contains(QStringLiteral("Ribbon"))) << "the first key goes to the answer box";
    const QStringList onTheBar{QStringLiteral("FOCUS|frmzkouseni|MyRibbon1|end"),
                               QStringLiteral("FOCUS|frmzkouseni|MyRibbon1|editw"),
                               QStringLiteral("FOCUS|frmzkouseni|MyRibbon1|editw")};
    EXPECT_EQ(focus.mid(1, 3), onTheBar) << result.out.toStdString();
    EXPECT_EQ(focus[4], answerBox) << "Tab goes down from the tool bar to the answer box";
    EXPECT_EQ(testsupport::messageBoxes(result).filter(QStringLiteral("Kartu o slovíčku")).size(), 1)
        << "Enter pressed \"Karta\"" << result.err.toStdString();
    const QStringList dialogs = testsupport::outputLines(result, QStringLiteral("ENDDIALOG"));
    ASSERT_EQ(dialogs.size(), 1) << result.out.toStdString();
    EXPECT_EQ(dialogs[0].section(u'|', 1, 1), QStringLiteral("Zkoušení NENÍ dokončeno"));
    const QStringList questions = testsupport::outputLines(result, QStringLiteral("QUESTION"));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].endsWith(QStringLiteral("|0|open"))) << questions[0].toStdString();
    EXPECT_EQ(questions[1], questions[0]) << "the same question waits";
}

// "qq", then Enter and Esc 40 ms apart, quicker than the judging that plays the word: the answer is judged
// and stored once, then the end dialog opens. "Ukončit >" ends that test and "Restartovat >" asks the new
// test's first word unjudged, storing nothing for it; the program runs on to its end.
TEST_P(KeyboardRoad, EnterThenEscStoreTheAnswerOnceAndThenOpenTheEndDialog) {
    // No chooser: the test type in list position 3 asks typed answers and plays the word once judged.
    set({std::pair{2, "False"}, {5, "3"}});
    for (const char* konec : {"finish", "restart"}) {
        SCOPED_TRACE(konec);
        platform::db::Connection db;
        db.open(m_staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        db.execute(QStringLiteral("DELETE FROM slovnik_statistika"));
        db.close();
        const auto result =
            run(QStringLiteral("starttest:5;question;xkeys:q q;xquick:40:Return Escape;question"),
                QString::fromLatin1(konec));
        ASSERT_TRUE(result.finished) << result.out.toStdString();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
            << result.out.toStdString();
        EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("ENDSTATE")),
                  QStringList{QStringLiteral("ENDSTATE|1|evaluated")})
            << "one dialog, over the judged and stored answer: " << result.out.toStdString();
        const QStringList questions = testsupport::outputLines(result, QStringLiteral("QUESTION"));
        ASSERT_EQ(questions.size(), 2) << result.out.toStdString();
        EXPECT_TRUE(questions[0].endsWith(QStringLiteral("|0|open"))) << questions[0].toStdString();
        if (QLatin1String(konec) == QLatin1String("finish"))
            EXPECT_EQ(questions[1], QStringLiteral("QUESTION|none"));
        else
            EXPECT_TRUE(questions[1].endsWith(QStringLiteral("|0|open"))) << questions[1].toStdString();
        db.open(m_staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(odpoved || ':' || spravne, '|') FROM "
                                           "slovnik_statistika"))
                      .toString()
                      .toStdString(),
                  "qq:0");
    }
}

// A key held down as the X server repeats it acts once. Enter held on the lesson list opens the preview
// and leaves the test unstarted there, with "Spustit" waiting; "zzz" and Enter held in the test window's
// answer box store one answer, and the repeats neither go on nor answer the next questions unseen.
TEST_P(KeyboardRoad, AKeyHeldDownOpensAndAnswersOnce) {
    // No chooser: the test type in list position 3 asks typed answers.
    set({std::pair{2, "False"}, {5, "3"}});
    const auto result = run(QStringLiteral("xhold:Return:20;state;focus;previewback;starttest:5;question;"
                                           "xkeys:z z z;xhold:Return:20;question"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    EXPECT_EQ(pages(result), QStringList{QStringLiteral("frmNahledZkouseni")});
    EXPECT_EQ(testsupport::outputLines(result, QStringLiteral("FOCUS")),
              QStringList{QStringLiteral("FOCUS|frmNahledZkouseni|cmdSpustit|-")});
    expectAnsweredOnce(result, "zzz");
}

// A key held down in the answer box types on, as the box shows it: a held letter types once for each press
// the server sends, and a held BackSpace deletes once for each, here back to the empty box; Enter then stores
// what was left and typed after.
TEST_P(KeyboardRoad, AKeyHeldDownInTheAnswerBoxTypesOn) {
    // No chooser: the test type in list position 3 asks typed answers.
    set({std::pair{2, "False"}, {5, "3"}});
    const auto result =
        run(QStringLiteral("starttest:5;question;xkeys:a b c d e f g h i j;answerbox;xhold:x:36;"
                           "answerbox;xhold:BackSpace:80;answerbox;xkeys:z z z;answerbox;"
                           "xkeys:Return;question"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    EXPECT_TRUE(testsupport::outputLines(result, QStringLiteral("TIMEOUT")).isEmpty())
        << result.out.toStdString();
    const QStringList held = testsupport::outputLines(result, QStringLiteral("HELD"));
    const QStringList boxes = testsupport::outputLines(result, QStringLiteral("ANSWERBOX"));
    ASSERT_EQ(held.size(), 2) << result.out.toStdString();
    ASSERT_EQ(boxes.size(), 4) << result.out.toStdString();
    const int letters = held[0].section(u'|', 2).toInt();
    ASSERT_GT(letters, 36) << held[0].toStdString();
    const QString typed = QStringLiteral("abcdefghij") + QString(letters, u'x');
    const int deletes = held[1].section(u'|', 2).toInt();
    ASSERT_GE(deletes, typed.size()) << held[1].toStdString();
    const QStringList shown{QStringLiteral("abcdefghij"), typed, QString(), QStringLiteral("zzz")};
    EXPECT_EQ(boxes.join(u'\n').toStdString(),
              (QStringLiteral("ANSWERBOX|") + shown.join(QStringLiteral("\nANSWERBOX|"))).toStdString());
    expectAnsweredOnce(result, "zzz");
}

// The picture choice from the keyboard: the grid has the first key with the focus frame on its first cell, a
// digit (with Shift on the Czech layout) strikes a wrong picture, the main row's key of the right one as the
// layout gives it without Shift ("ě" for 2 on the Czech layout) picks it, Enter goes on from "Pokračovat >",
// and the arrows with Space pick the next word's picture.
TEST_P(KeyboardRoad, ThePicturesArePickedWithDigitsAndWithArrowsAndSpace) {
    // No chooser: the test type in list position 7 is the picture choice, guessing again after a miss.
    set({std::pair{2, "False"}, {5, "7"}});
    QStringList lessons;
    for (int i = 1; i <= 60; ++i)
        lessons << QString::number(i);
    const auto result =
        run(QStringLiteral("starttest:") + lessons.join(u',') +
            QStringLiteral(";question;focus;xpick:wrong;question;focus;xpick:right:") + GetParam() +
            QStringLiteral(";question;"
                           "focus;xkeys:Return;question;focus;xarrowsto:right;xkeys:space;"
                           "question"));
    ASSERT_TRUE(result.finished) << result.out.toStdString();
    for (const char* failure : {"TIMEOUT", "NOPICTURE"})
        EXPECT_TRUE(testsupport::outputLines(result, QString::fromLatin1(failure)).isEmpty())
            << result.out.toStdString();
    const QStringList questions = testsupport::outputLines(result, QStringLiteral("QUESTION"));
    const QStringList focus = testsupport::outputLines(result, QStringLiteral("FOCUS"));
    ASSERT_EQ(questions.size(), 5) << result.out.toStdString();
    ASSERT_EQ(focus.size(), 4) << result.out.toStdString();
    EXPECT_TRUE(questions[0].endsWith(QStringLiteral("|2|open"))) << questions[0].toStdString();
    EXPECT_EQ(focus[0], QStringLiteral("FOCUS|frmzkouseni|VyberObrazku1|0"))
        << "the first key goes to the grid";
    EXPECT_EQ(questions[1], questions[0]) << "a wrong picture leaves the word open";
    EXPECT_TRUE(focus[1].startsWith(QStringLiteral("FOCUS|frmzkouseni|VyberObrazku1|")))
        << "for another pick";
    EXPECT_EQ(questions[2], questions[0].section(u'|', 0, -2) + QStringLiteral("|evaluated"));
    EXPECT_TRUE(focus[2].contains(QStringLiteral("ButtonW")))
        << "on \"Pokračovat >\": " << focus[2].toStdString();
    EXPECT_TRUE(questions[3].endsWith(QStringLiteral("|2|open"))) << questions[3].toStdString();
    EXPECT_EQ(focus[3], QStringLiteral("FOCUS|frmzkouseni|VyberObrazku1|0"));
    EXPECT_EQ(questions[4], questions[3].section(u'|', 0, -2) + QStringLiteral("|evaluated"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardRoad, ::testing::ValuesIn(testsupport::keyboardLayouts()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
