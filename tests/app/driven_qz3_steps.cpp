/*
 * Replays a comma-separated command list from an environment variable around the QZ3 import. A
 * wrapper replaces the installed lesson windows and forwards each call to them, but surrounds the
 * import: commands before "window" run first, the rest run inside the modal window, which then
 * reports its row count and is rejected. A database lock taken by one command can span both
 * phases.
 */
#include "driven_qz3_steps.h"

#include "core/db_init.h"
#include "driven_key_steps.h"
#include "learning/c_skupina.h"
#include "learning/okna_lekci.h"
#include "platform/database/connection.h"
#include "support/ribbon_press.h"
#include "ui/list/c_slepy_seznam.h"
#include "windows/lessons/frm_import_qz3.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace driven {
namespace {

// A second process that holds a write transaction of the program's database while it lives.
class HeldLock {
public:
    explicit HeldLock(const QString& program) {
        m_process.start(program,
                        {QString::fromUtf8(sqlite3_db_filename(DB_Init::Databaze().handle(), "main")),
                         QStringLiteral("hold"), QStringLiteral("0")});
        // Returns once the helper has printed a line or is not running, so a program that fails to
        // start does not hang the wait.
        pumpUntil([this] { return m_process.state() == QProcess::NotRunning || m_process.canReadLine(); });
    }
    ~HeldLock() {
        // The newline and the closed input tell the helper to finish; waiting keeps the next step
        // from starting while it still runs.
        m_process.write("\n");
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    QProcess m_process;
};

class ScriptedQz3 final : public OknaLekci {
public:
    ScriptedQz3(OknaLekci& windows, QStringList commands)
        : m_windows(windows), m_commands(std::move(commands)) {}
    void Edituj(C_skupina& skupina) override { m_windows.Edituj(skupina); }
    void UpravSlovicka(C_skupina& skupina) override { m_windows.UpravSlovicka(skupina); }
    void AddForm(C_skupina& skupina, const QString& hledane) override { m_windows.AddForm(skupina, hledane); }
    void Cekejte(bool zobrazit) override { m_windows.Cekejte(zobrazit); }
    void ImportZQZ3(C_skupina& skupina, const QString& Cesta) override {
        // With "hold:p,window,release" the index is 1: the hold runs before the import, the
        // release inside it. Without "window" everything runs before, and the window is still
        // counted and closed.
        qsizetype window = m_commands.indexOf(QStringLiteral("window"));
        if (window < 0)
            window = m_commands.size();
        for (const QString& command : m_commands.mid(0, window))
            run(command, nullptr);
        // The window matches its rows before it runs modal; the commands wait until it does.
        QTimer shown;
        QObject::connect(&shown, &QTimer::timeout, [&] {
            if (auto* okno = qobject_cast<windows::frmImportQZ3*>(QApplication::activeModalWidget())) {
                // Stopped first, because a command that pumps events could otherwise let the timer
                // fire again and replay the list.
                shown.stop();
                inWindow(*okno, skupina, m_commands.mid(window + 1));
            }
        });
        shown.start(20);
        m_windows.ImportZQZ3(skupina, Cesta);
        m_lock.reset();
    }

private:
    void inWindow(windows::frmImportQZ3& window, C_skupina& skupina, const QStringList& commands) {
        for (const QString& command : commands)
            run(command, &window);
        std::printf("QZ3|%d\n", skupina.SeznamNaImportZQZ3().Count());
        std::fflush(stdout);
        window.reject();
    }
    void run(const QString& command, windows::frmImportQZ3* window) {
        // Only the first colon separates, so "hold:C:/p" yields "C:/p".
        const QString argument = command.section(u':', 1);
        if (command.startsWith(QStringLiteral("hold:")))
            m_lock = std::make_unique<HeldLock>(argument);
        else if (command == QStringLiteral("release"))
            m_lock.reset();
        else if (command.startsWith(QStringLiteral("press:")) && window)
            testsupport::stiskni(window->ribbon(), argument);
    }

    OknaLekci& m_windows;
    QStringList m_commands;
    std::unique_ptr<HeldLock> m_lock;
};

} // namespace

void watchQz3Window() {
    const QStringList commands = qEnvironmentVariable("TARVENIX_DRIVE_QZ3").split(u',', Qt::SkipEmptyParts);
    if (commands.isEmpty())
        return;
    // Static because the pointer installed below must outlive this call; the previous windows are
    // fetched before being replaced.
    static ScriptedQz3 scripted(oknaLekci(), commands);
    nastavOknaLekci(&scripted);
}

} // namespace driven
