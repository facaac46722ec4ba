// "Metamorphosis" played as a user plays it, in the real program on a real X server with a window manager:
// the pair typed into the settings, each word of the ladder typed and closed with Enter without a click
// into the first row, "Vyhodnotit" clicked with the pointer, and both windows closed by their close boxes;
// under the US and the Czech layout.
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/child_process.h"
#include "support/keyboard_layouts.h"
#include "support/x_server.h"

#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::StagedProgram;
using testsupport::XServer;

// The driven program running while the test presses keys, with the lines it has printed so far.
class RunningProgram {
public:
    RunningProgram(const QString& program, const QStringList& environment) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        m_process.setProcessEnvironment(env);
        m_process.start(program, {});
    }
    ~RunningProgram() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // The first line of the kind, waiting for it; empty when it never came.
    QString line(const QString& kind) {
        QString found;
        testsupport::waitUntil([&] {
            m_process.waitForReadyRead(50);
            m_out += QString::fromUtf8(m_process.readAllStandardOutput());
            for (const QString& l : m_out.split(u'\n'))
                if (l.section(u'|', 0, 0) == kind)
                    found = l;
            return !found.isEmpty();
        });
        return found;
    }
    bool finished() { return m_process.waitForFinished(testsupport::kChildLimitMs); }
    QString output() const { return m_out; }

private:
    QProcess m_process;
    QString m_out;
};

// Works on the staged program's database while the program is not running.
void inDatabase(const StagedProgram& staged, const std::function<void(platform::db::Connection&)>& work) {
    platform::db::Connection db;
    db.open(staged.filePath(QStringLiteral("data.dat")), core::kConnectString);
    work(db);
}

// The game played on a ready server, under the layout it has.
void playUnder(const XServer& x) {
    StagedProgram staged(QStringLiteral(TARVENIX_TEST_DRIVEN));
    staged.addDeliveredData();
    // The ladder's words are in the dictionary; the pair has no record yet.
    inDatabase(staged, [](platform::db::Connection& db) {
        db.execute(QStringLiteral("DELETE FROM rekordyPromeny"));
        for (const char* word : {"cot", "dot", "dog"})
            db.insertRow(QStringLiteral("anglSLova"), {"slovo"}, {QString::fromUtf8(word)});
    });
    RunningProgram program(staged.program(),
                           x.environment() + QStringList{QStringLiteral("TARVENIX_DRIVE_LOGIN=999"),
                                                         QStringLiteral("TARVENIX_DRIVE=menu:5;game:3;end")});
    const auto active = [&x](const QString& title) {
        return testsupport::waitUntil([&] {
            QString name;
            return x.xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}, &name) &&
                   name.trimmed() == title;
        });
    };
    const auto keys = [&x](const QStringList& keys) {
        EXPECT_TRUE(x.xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys));
    };
    const auto type = [&x](const QString& text) {
        EXPECT_TRUE(
            x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}));
    };

    // The settings open on the start word.
    ASSERT_TRUE(active(QStringLiteral("Metamorphosis - nastavení"))) << program.output().toStdString();
    type(QStringLiteral("cat"));
    keys({QStringLiteral("Return")});
    type(QStringLiteral("dog"));
    keys({QStringLiteral("Return"), QStringLiteral("Return")});

    ASSERT_TRUE(active(QStringLiteral("Metamorphosis"))) << program.output().toStdString();
    for (const QString& word : {QStringLiteral("cot"), QStringLiteral("dot"), QStringLiteral("dog")}) {
        type(word);
        keys({QStringLiteral("Return")});
    }
    const QString judge = program.line(QStringLiteral("LADDERBUTTON"));
    ASSERT_FALSE(judge.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(x.xdotool({QStringLiteral("mousemove"), judge.section(u'|', 1, 1), judge.section(u'|', 2, 2),
                           QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_EQ(program.line(QStringLiteral("LADDER")).toStdString(), "LADDER|Správně na 2 pokusy|cot;dot;dog");

    keys({QStringLiteral("alt+F4")});
    ASSERT_TRUE(active(QStringLiteral("Metamorphosis - nastavení"))) << program.output().toStdString();
    keys({QStringLiteral("alt+F4")});
    ASSERT_TRUE(program.finished()) << program.output().toStdString();

    inDatabase(staged, [](platform::db::Connection& db) {
        auto record = db.query(QStringLiteral("SELECT slovoa, slovob, rekord FROM rekordyPromeny"));
        ASSERT_FALSE(record.eof());
        EXPECT_EQ(
            QStringList({record.field(0).toString(), record.field(1).toString(), record.field(2).toString()})
                .join(u'|')
                .toStdString(),
            "cat|dog|2");
    });
}

TEST(LadderKeysProcess, EachWordTypedAndClosedWithEnterMakesARightLadder) {
    for (const QString& layout : testsupport::keyboardLayouts()) {
        SCOPED_TRACE(layout.toStdString());
        const XServer x(layout);
        if (!x.ready())
            GTEST_SKIP() << "needs Xvfb, openbox, xprop, xdotool and setxkbmap";
        playUnder(x);
    }
}

} // namespace
