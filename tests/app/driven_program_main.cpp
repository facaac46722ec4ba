// The program's start-up driven by a test, as a real process in a staged program folder: the same
// services and start-up as the program, plus a user who follows a script and reports what is on screen.
//   TARVENIX_DRIVE         steps separated by ";", run one after another once start-up returned:
//                          wait:MS  menu:N (press entry N of the current page's menu)  resize:W,H (pixels)
//                          restore  maximize  minimize  close (close the frame)  state  windows (the windows
//                          shown)  handover:ARG (start the program again with ARG and wait for it)
//                          end (end the program through the end service), and the steps of a test
//                          (driven_test_steps.h)
//   TARVENIX_DRIVE_LOGIN   the id the login window logs in; "none" or unset logs nobody in
//   TARVENIX_DRIVE_PASSWORD  what the password prompt hands over; unset closes the prompt
//   TARVENIX_DRIVE_IMPORT  "ok" or "fail": the lesson-file readers' outcome; unset installs none
//   TARVENIX_DRIVE_DURING_IMPORT_BOX  an argument handed over by a second start while "Import proběhl"
//                          is open
// Output lines on standard output: STATE|page|caption|width|height|maximized|setting 10|page fills
// the frame, WINDOWS|name:caption,..., DICT|word|title (a modal dictionary window, closed at once),
// IMPORT|path, ANSWERED|Import proběhl (the box closed), SETTINGS, CHILD|exit code.
#include "app/aktivace_formulare.h"
#include "app/frm_main.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/okna_uzivatele.h"
#include "driven_test_steps.h"
#include "learning/ctecky_lekci.h"
#include "learning/okna_lekci.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "windows/frm_slovnik.h"
#include "windows/hlavni_stranka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

int startAgain(const QString& argument) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QApplication::applicationFilePath(), {argument});
    while (child.state() != QProcess::NotRunning)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    print(QStringLiteral("CHILD|%1").arg(child.exitCode()));
    return child.exitCode();
}

// The user windows: the login window logs in the scripted user, the settings window reports itself.
class ScriptedUserWindows final : public OknaUzivatele {
public:
    explicit ScriptedUserWindows(QString login) : m_login(std::move(login)) {}
    void Prihlaseni(C_User& uzivatel) override {
        if (m_login != QStringLiteral("none"))
            uzivatel.Login(static_cast<int16_t>(m_login.toInt()));
    }
    void ZadejHeslo(C_User& uzivatel) override {
        if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_PASSWORD"))
            uzivatel.VkladaneHeslo(qEnvironmentVariable("TARVENIX_DRIVE_PASSWORD"));
    }
    void VytvoreniUzivatele(cDB_User_vypis&) override {}
    void ZmenaHesla(C_User&) override {}
    void Nastaveni(C_User&) override { print(QStringLiteral("SETTINGS")); }

private:
    QString m_login;
};

// Lesson-file readers that report the file and read it, or fail, as the script says.
class ScriptedReaders final : public CteckyLekci {
public:
    explicit ScriptedReaders(bool succeeds) : m_succeeds(succeeds) {}
    bool ImportujPolozky(C_skupina&, const QString& Cesta, const QString&) override { return read(Cesta); }
    bool ImportujSoubor(C_skupina&, const QString& Cesta, const QString&) override { return read(Cesta); }

private:
    bool read(const QString& cesta) const {
        print(QStringLiteral("IMPORT|") + cesta);
        return m_succeeds;
    }
    bool m_succeeds;
};

// The lesson windows an import opens: only the wait window, which shows nothing here.
class QuietLessonWindows final : public OknaLekci {
public:
    void Edituj(C_skupina&) override {}
    void UpravSlovicka(C_skupina&) override {}
    void AddForm(C_skupina&, const QString&) override {}
    void ImportZQZ3(C_skupina&) override {}
    void Cekejte(bool) override {}
};

// The program's boxes, but a second start hands its line over while "Import proběhl" is open.
class BoxesWithHandOver final : public platform::MessageBoxes {
public:
    BoxesWithHandOver(platform::MessageBoxes& boxes, QString argument)
        : m_boxes(boxes), m_argument(std::move(argument)) {}
    platform::MsgAnswer show(const platform::Message& message) override {
        if (message.text == QStringLiteral("Import proběhl") && !m_argument.isEmpty()) {
            startAgain(m_argument);
            pump(1500);
        }
        const platform::MsgAnswer answer = m_boxes.show(message);
        if (message.text == QStringLiteral("Import proběhl"))
            print(QStringLiteral("ANSWERED|") + message.text);
        return answer;
    }

private:
    platform::MessageBoxes& m_boxes;
    QString m_argument;
};

void printState() {
    app::frmMain& frame = app::frmmain();
    windows::Stranka* page = Main_hlavni::AktualniFormular();
    const QSize size = frame.velikostKUlozeni();
    print(QStringList{QStringLiteral("STATE"), page ? page->objectName() : QString(), frame.windowTitle(),
                      QString::number(size.width()), QString::number(size.height()),
                      frame.isMaximized() ? QStringLiteral("max") : QStringLiteral("normal"),
                      Uzivatel().GetVlastnost(10).toString(),
                      page && page->geometry() == frame.rect() && page->isVisible() ? QStringLiteral("fills")
                                                                                    : QStringLiteral("-")}
              .join(u'|'));
}

void printWindows() {
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window->objectName() + u':' + window->windowTitle();
    shown.sort();
    print(QStringLiteral("WINDOWS|") + shown.join(u','));
}

void pressMenu(int entry) {
    auto* page = qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
    if (!page)
        return;
    const int x = (500 + 1600 * entry + 750) / 15;
    QTest::mouseClick(&page->menu(), Qt::LeftButton, {}, QPoint(x, page->menu().height() / 2));
}

void runStep(const QString& step) {
    const QString name = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    if (name == QStringLiteral("wait"))
        pump(argument.toInt());
    else if (name == QStringLiteral("menu"))
        pressMenu(argument.toInt());
    else if (name == QStringLiteral("resize"))
        app::frmmain().resize(argument.section(u',', 0, 0).toInt(), argument.section(u',', 1, 1).toInt());
    else if (name == QStringLiteral("restore"))
        app::frmmain().setWindowState(Qt::WindowNoState);
    else if (name == QStringLiteral("maximize"))
        app::frmmain().setWindowState(Qt::WindowMaximized);
    else if (name == QStringLiteral("minimize"))
        app::frmmain().setWindowState(app::frmmain().windowState() | Qt::WindowMinimized);
    else if (name == QStringLiteral("close"))
        app::frmmain().close();
    else if (name == QStringLiteral("state"))
        printState();
    else if (name == QStringLiteral("windows"))
        printWindows();
    else if (name == QStringLiteral("handover"))
        startAgain(argument);
    else if (name == QStringLiteral("end"))
        platform::endProgram(0);
    else
        driven::runTestStep(name, argument);
    QApplication::processEvents();
}

// A modal dictionary window is reported and closed, as a user would close it.
void watchDictionary() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* dictionary = qobject_cast<windows::frmSlovnik*>(QApplication::activeModalWidget());
        if (!dictionary)
            return;
        print(QStringLiteral("DICT|%1|%2").arg(dictionary->hledaneSlovo(), dictionary->nazevHledani()));
        dictionary->reject();
    });
    timer->start(50);
}

} // namespace

int main(int argc, char** argv) {
    const QString commandLine = app::rawCommandLine(argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::ProgramServices services;

    ScriptedUserWindows userWindows(qEnvironmentVariable("TARVENIX_DRIVE_LOGIN", QStringLiteral("none")));
    nastavOknaUzivatele(&userWindows);
    std::optional<ScriptedReaders> readers;
    QuietLessonWindows lessonWindows;
    if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_IMPORT")) {
        readers.emplace(qEnvironmentVariable("TARVENIX_DRIVE_IMPORT") == QStringLiteral("ok"));
        nastavCteckyLekci(&*readers);
        nastavOknaLekci(&lessonWindows);
    }
    BoxesWithHandOver boxes(platform::messages(), qEnvironmentVariable("TARVENIX_DRIVE_DURING_IMPORT_BOX"));
    platform::Services withBoxes = platform::services();
    withBoxes.messages = &boxes;
    platform::ScopedServices installed(withBoxes);
    watchDictionary();
    driven::watchEndDialog();

    app::Main(commandLine);
    const QStringList steps = qEnvironmentVariable("TARVENIX_DRIVE").split(u';', Qt::SkipEmptyParts);
    QTimer::singleShot(0, [steps] {
        for (const QString& step : steps)
            runStep(step);
    });
    return QApplication::exec();
}
