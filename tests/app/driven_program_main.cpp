// The program's start-up driven by a test, as a real process in a staged program folder: the same
// services and start-up as the program, plus a user who follows a script and reports what is on screen.
//   TARVENIX_DRIVE         steps separated by ";", run one after another once start-up returned:
//                          until:KIND (run the program until it has printed a line of that kind, such
//                          as DICT; after a generous deadline TIMEOUT|KIND)  menu:N (press entry N of the
//                          current page's menu)  resize:W,H (pixels)
//                          restore  maximize  minimize  close (close the frame)  state  windows (the windows
//                          shown)  handover:ARG (start the program again with ARG and wait for it)
//                          handoverall:ARG,ARG,... (start it once for each ARG, all at the same time, and
//                          wait for them all)
//                          fault:logic or fault:busy (an event handler throws a programming fault or a
//                          lock of the database; FAULT|kind first)  room (the database may grow again)  end
//                          (end the program through the end service)
//                          dict (report the dictionary window)  dictword:W (wait until it shows W)
//                          dictesc (press Esc in it)  dictshown:N (wait until N modal ones were reported)
//                          An argument is percent-decoded, so "%3B" hands over a ";".
//                          settingsupdate (the next "Nastavení" opens the real settings window, picks
//                          "Aktualizace", presses its button and, once the run has ended, prints
//                          UPDATE|update page shown|last-update line and closes the window with Esc)
//                          developer (turn the developer switch on)  settingsreset (the next "Nastavení"
//                          opens the real settings window, prints RESET|reset button shown and presses it)
//   TARVENIX_DRIVE_DICT    tool bar commands, separated by ",", pressed in a modal dictionary window
//                          before it is reported and closed
//                          lessons (the lesson chooser's list)  flag:NAME (flag that lesson on the chooser)
//                          press:CAPTION (the current page's tool bar button)  filter:TEXT (into the current
//                          page's tool bar text box)  start (the chooser's "Spustit zkoušení")  list (the
//                          current page's list view)  untilhandled (wait until the hand-off queue is empty)
//                          export (export the chooser's current lesson through the real folder chooser)
//                          keyup:CODE (a key released in the current page's list view; the modal window it
//                          opens is listed as WINDOWS and closed)
//                          key:NAME (a key on the current page's list view, "Delete")  excluded (the
//                          words the preview shows excluded)  running (the running test's word count)
//                          chooser:start or chooser:esc (what to do in the next test-type chooser)
//                          previewstart  previewback (the preview's "Spustit" and "Zpět")
//                          startraise:N (on a real X server: the preview's "Spustit" N times, the frame
//                          raised over each chooser; CHOOSERSTACK|owner or -|above or behind, or
//                          CHOOSERSTACK|none) and the steps of a test (driven_test_steps.h) and of the
//                          keyboard (driven_key_steps.h)
//                          game:N (on the games page: row N and "Spustit"; the step returns when the game
//                          does, its windows meanwhile answering keys pressed on a real X server; a
//                          "Metamorphosis" window prints LADDERBUTTON|x|y, the centre of "Vyhodnotit" on
//                          the screen, once it shows, and LADDER|verdict|play rows (";"-joined) once judged)
//   TARVENIX_DRIVE_LOGIN   the id the login window logs in; "none" or unset logs nobody in; "report"
//                          opens the real login window, prints LOGIN|users listed|empty-list hint, and
//                          closes it without a login; "create:NAME" opens the real login window, creates
//                          the user NAME without a password through "Přidat uživatele" and the real
//                          new-user window, logs that user in and prints CREATED|id|name; "keys:ENTER:NAME"
//                          does the same from the keys pressed on a real X server (createByKeys);
//                          "box:NAME:PASSWORD:AGAIN" types them into the new-user window from the keys,
//                          presses "Vytvořit", reports the picture of the box that opens
//                          (driven_box_pictures.h), and closes the windows without a login (showBoxByKeys)
//   TARVENIX_DRIVE_PASSWORD  what the password prompt hands over; unset closes the prompt
//   TARVENIX_DRIVE_IMPORT  "ok" or "fail": the lesson-file readers' outcome; "hold": the reader prints its
//                          IMPORT line and waits for good before it stores the lesson (to be killed there);
//                          unset installs none
//   TARVENIX_DRIVE_HOLD_BOX  the text of a message box that prints HELD|text once it would show and then
//                          waits for good (to be killed while the user reads it)
//   TARVENIX_DRIVE_LESSON_FILE  the path that the lesson-file chooser hands over (the other choosers close)
//   TARVENIX_DRIVE_DURING_IMPORT_BOX  an argument handed over by a second start while "Import proběhl"
//                          is open; the frame's hand-off poll then ticks twice before the box closes
//   TARVENIX_DRIVE_QZ3     the user in the matching window "Import z QZ3" (driven_qz3_steps.h)
//   TARVENIX_DRIVE_FULL_AFTER_LOGIN  set: right after the login the database is filled to its page limit
//                          (a full disk); the step "room" gives the room back
//   TARVENIX_DRIVE_UPDATE_HALT  a status line of the settings update: once the update page shows it, the
//                          program prints HALTED|status line and stops there for good, to be killed
// Output lines on standard output: STATE|page|caption|width|height|maximized|setting 10|page fills
// the frame, WINDOWS|name:caption,..., DICT|word|title (a modal dictionary window, closed at once),
// DICTVIEW|word|title|tool bar captions|words found (the dictionary window),
// IMPORT|path, ANSWERED|Import proběhl (the box closed), HELD|box text, QZ3|rows left, SETTINGS,
// CHILD|exit code, LESSONS|current index|current lesson|text box|lessons|flagged (";"-joined),
// LIST|items|first cell of each, ";"-joined, EXCLUDED|words (";"-joined), RUNNING|words,
// CHOOSER|title|current row, BOXPICTURE|box text|drawn or what is wrong.
#include "app/aplikace.h"
#include "app/frm_main.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "core/c_user.h"
#include "core/db_init.h"
#include "core/hand_off_poll.h"
#include "core/main_hlavni.h"
#include "core/okna_uzivatele.h"
#include "core/windows/frm_nastaveni.h"
#include "core/windows/frm_prihlaseni.h"
#include "core/windows/frm_user_create.h"
#include "driven_box_pictures.h"
#include "driven_key_steps.h"
#include "driven_qz3_steps.h"
#include "driven_test_steps.h"
#include "games/windows/frm_hry_promeny.h"
#include "games/windows/pismenka_promeny.h"
#include "learning/c_skupina.h"
#include "learning/c_skupina_kolekce.h"
#include "learning/c_zkouseni.h"
#include "learning/ctecky_lekci.h"
#include "platform/database/db_error.h"
#include "platform/message_box.h"
#include "platform/moduly.h"
#include "platform/services.h"
#include "support/page_limit.h"
#include "support/ribbon_press.h"
#include "support/vybrane_soubory.h"
#include "ui/controls/button_w.h"
#include "ui/controls/control_events.h"
#include "ui/controls/link_buttons.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/aktivace_formulare.h"
#include "windows/frm_hry.h"
#include "windows/frm_slovnik.h"
#include "windows/hlavni_stranka.h"
#include "windows/lessons/frm_vyber_skupiny.h"
#include "windows/testing/frm_nahled_zkouseni.h"
#include "windows/testing/frm_nastaveni_zkouseni_vyber.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/okna_testovani.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The kinds of the lines printed so far, for until:KIND.
QSet<QString>& printedKinds() {
    static QSet<QString> kinds;
    return kinds;
}

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    printedKinds().insert(text.section(u'|', 0, 0));
}

// Every few milliseconds, acts on the modal window of the kind while one is up.
template <typename Window> void watchModal(int intervalMs, const std::function<void(Window&)>& act) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [act] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget()))
            act(*window);
    });
    timer->start(intervalMs);
}

// Long enough for a loaded machine; reached only when the awaited line never comes.
constexpr int kUntilDeadlineMs = 45000;

void runUntil(const QString& kind) {
    QElapsedTimer timer;
    timer.start();
    while (!printedKinds().contains(kind)) {
        if (timer.elapsed() > kUntilDeadlineMs) {
            print(QStringLiteral("TIMEOUT|") + kind);
            return;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Starts the program once for each argument, all at once, and runs events until every start has ended.
void startAgain(const QStringList& arguments) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& argument : arguments) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        children.back()->start(QApplication::applicationFilePath(), {argument});
    }
    for (const auto& child : children) {
        while (child->state() != QProcess::NotRunning)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        print(QStringLiteral("CHILD|%1").arg(child->exitCode()));
    }
}

// ---- The update page of the settings window.

bool g_settingsUpdate = false;

// The real settings window: its fifth row, "Aktualizace", is clicked, then the page's button; the run
// goes on inside the click, its boxes answered from the script.
void runSettingsUpdate(C_User& user) {
    g_settingsUpdate = false;
    frmNastaveni window(&app::frmmain());
    window.User(user);
    // Looks at every turn of the event loop the run pumps, so the halt comes right after the line is set,
    // before the step it names does anything.
    QTimer halt;
    const QString haltAt = qEnvironmentVariable("TARVENIX_DRIVE_UPDATE_HALT");
    QObject::connect(&halt, &QTimer::timeout, &window, [&window, haltAt] {
        if (window.lblPrubeh().text() != haltAt)
            return;
        print(QStringLiteral("HALTED|") + haltAt);
        for (;;)
            ::pause();
    });
    if (!haltAt.isEmpty())
        halt.start(0);
    QTimer::singleShot(0, &window, [&window] {
        namespace mys = testsupport::mys;
        mys::pohyb(window.OptionSetting1(), 300, 2200);
        mys::klik(window.OptionSetting1(), 300, 2200);
        const bool pageShown = window.cmdAktualizace().isVisible();
        QTest::mouseClick(&window.cmdAktualizace(), Qt::LeftButton);
        print(QStringList{QStringLiteral("UPDATE"), pageShown ? QStringLiteral("page") : QStringLiteral("-"),
                          window.lblAktualizace_min().text()}
                  .join(u'|'));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.exec();
}

// ---- End of the update page.

bool g_settingsReset = false;

// The real settings window with the developer switch as the step left it: the reset button is pressed,
// and its question and the reset's boxes are answered from the script. A reset ends the program.
void runSettingsReset(C_User& user) {
    g_settingsReset = false;
    frmNastaveni window(&app::frmmain());
    window.User(user);
    QTimer::singleShot(0, &window, [&window] {
        print(QStringLiteral("RESET|") +
              (window.Command1().isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
        QTest::mouseClick(&window.Command1(), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.exec();
}

// The real login window as a start shows it, closed without a login.
void reportLogin(C_User& user) {
    frmPrihlaseni window(user, &app::frmmain());
    QTimer::singleShot(0, &window, [&window] {
        print(QStringLiteral("LOGIN|%1|%2")
                  .arg(window.uzivatele().Count())
                  .arg(window.Prehled1().NicNenalezeno()));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.exec();
}

void printCreated(C_User& user) {
    print(QStringLiteral("CREATED|%1|%2").arg(user.GetId()).arg(user.GetVlastnost(21).toString()));
}

// The real login window as a new user meets it: "Přidat uživatele", the name typed into the real new-user
// window and "Vytvořit", then the new user picked in the list and "Přihlásit".
void createAndLogIn(C_User& user, const QString& name) {
    frmPrihlaseni window(user, &app::frmmain());
    QTimer::singleShot(0, &window, [&window, name] {
        QTest::mouseClick(&window.cmdPridat(), Qt::LeftButton);
        for (int i = 0; i < window.uzivatele().Count(); ++i)
            if (window.uzivatele().Item(i)->GetVlastnost(21).toString() == name)
                window.Prehled1().ZobrazPrehled(i);
        QTest::mouseClick(&window.cmdPrihlasit(), Qt::LeftButton);
        if (window.isVisible())
            window.reject();
    });
    window.exec();
    printCreated(user);
}

// The real new-user window, filled by the action; left open by it, it is closed without a user.
void runNewUserWindow(cDB_User_vypis& users, const std::function<void(frmUserCreate&)>& action) {
    frmUserCreate window(users, &app::frmmain());
    QTimer::singleShot(0, &window, [&window, &action] {
        action(window);
        if (window.isVisible())
            window.reject();
    });
    window.exec();
}

void typeNewUser(cDB_User_vypis& users, const QString& name) {
    runNewUserWindow(users, [&name](frmUserCreate& window) {
        QTest::keyClicks(&window.Text1(), name);
        QTest::mouseClick(&window.cmdVytvorit(), Qt::LeftButton);
    });
}

// The class of the control that has the keyboard's focus, "-" with none.
QString focusedClass() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? QString::fromLatin1(focused->metaObject()->className()) : QStringLiteral("-");
}

// The window's keys go to it: Qt has made it the active window and the X server sends it the keys.
bool hasKeys(const QWidget& window) {
    return window.isActiveWindow() && driven::hasXFocus(window);
}

// Waits until the window has the keys and presses the keys there; false, with the step named, when either
// never comes.
bool pressKeysIn(const QWidget& window, const QString& keys) {
    if (!driven::pumpUntil([&window] { return hasKeys(window); })) {
        print(QStringLiteral("TIMEOUT|active"));
        return false;
    }
    return driven::pressKeys(keys);
}

// "keys:ENTER:NAME": the real login window from the keyboard alone on a real X server. ENTER (an xdotool
// name: Return or KP_Enter) on the empty login, then the new-user window below, then ENTER again once the
// login window has the keys back; it prints LOGINFOCUS|class of the focused control before each key after
// the first. A step missed is named and closes the window, so the run ends at once.
void createByKeys(C_User& user, const QString& enter) {
    frmPrihlaseni window(user, &app::frmmain());
    QTimer::singleShot(0, &window, [&window, enter] {
        if (!pressKeysIn(window, enter))
            return window.reject();
        if (!driven::pumpUntil([&window] { return hasKeys(window) || !window.isVisible(); })) {
            print(QStringLiteral("TIMEOUT|back"));
            return window.reject();
        }
        print(QStringLiteral("LOGINFOCUS|") + focusedClass());
        // The list logs in on the key's press.
        if (!driven::pressClosingKey(window, enter, QStringLiteral("login")))
            window.reject();
    });
    window.exec();
    printCreated(user);
}

// "box:NAME:PASSWORD:AGAIN": the real login window on a real X server, Enter on its empty list, and the
// new-user window below; once the new-user window has closed, the login window closes without a login.
void showBoxByKeys(C_User& user) {
    driven::watchBoxPictures();
    frmPrihlaseni window(user, &app::frmmain());
    QTimer::singleShot(0, &window, [&window] {
        pressKeysIn(window, QStringLiteral("Return"));
        window.reject();
    });
    window.exec();
}

// The keys that type the text, one xdotool name a character.
QString keysOf(const QString& text) {
    QStringList keys;
    for (const QChar letter : text)
        keys << QString(letter);
    return keys.join(u' ');
}

// The new-user window's boxes from the keyboard: the name, Enter, the password, Enter, the password again,
// Enter to "..." and Tab to "Vytvořit".
QString keysOfNewUser(const QString& name, const QString& password, const QString& again) {
    return QStringList{keysOf(name),  QStringLiteral("Return"),    keysOf(password), QStringLiteral("Return"),
                       keysOf(again), QStringLiteral("Return Tab")}
        .join(u' ');
}

// The real new-user window from the keyboard, without passwords, and the keypad's Enter on "Vytvořit".
void typeNewUserByKeys(cDB_User_vypis& users, const QString& name) {
    runNewUserWindow(users, [&name](frmUserCreate& window) {
        if (pressKeysIn(window, keysOfNewUser(name, {}, {})))
            driven::pressClosingKey(window, QStringLiteral("KP_Enter"), QStringLiteral("create"));
    });
}

// The real new-user window from the keyboard, and the keypad's Enter on "Vytvořit", which the window refuses
// with a box; the window is then left open, for runNewUserWindow to close.
void typeRefusedUserByKeys(cDB_User_vypis& users, const QString& name, const QString& password,
                           const QString& again) {
    runNewUserWindow(users, [&](frmUserCreate& window) {
        pressKeysIn(window, keysOfNewUser(name, password, again) + QStringLiteral(" KP_Enter"));
    });
}

// The user windows: the login window logs in the scripted user, the settings window reports itself
// (and opens for real after the step settingsupdate).
class ScriptedUserWindows final : public OknaUzivatele {
public:
    explicit ScriptedUserWindows(QString login) : m_login(std::move(login)) {}
    void Prihlaseni(C_User& uzivatel) override {
        if (m_login == QStringLiteral("report"))
            reportLogin(uzivatel);
        else if (m_login.startsWith(kCreate))
            createAndLogIn(uzivatel, m_login.mid(kCreate.size()));
        else if (m_login.startsWith(kKeys))
            createByKeys(uzivatel, m_login.mid(kKeys.size()).section(u':', 0, 0));
        else if (m_login.startsWith(kBox))
            showBoxByKeys(uzivatel);
        else if (m_login != QStringLiteral("none"))
            uzivatel.Login(static_cast<int16_t>(m_login.toInt()));
        if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_FULL_AFTER_LOGIN"))
            testsupport::fillToPageLimit(DB_Init::Databaze());
    }
    void ZadejHeslo(C_User& uzivatel) override {
        if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_PASSWORD"))
            uzivatel.VkladaneHeslo(qEnvironmentVariable("TARVENIX_DRIVE_PASSWORD"));
    }
    void VytvoreniUzivatele(cDB_User_vypis& uzivatele) override {
        if (m_login.startsWith(kCreate))
            typeNewUser(uzivatele, m_login.mid(kCreate.size()));
        else if (m_login.startsWith(kKeys))
            typeNewUserByKeys(uzivatele, m_login.mid(kKeys.size()).section(u':', 1));
        else if (const QString typed = m_login.mid(kBox.size()); m_login.startsWith(kBox))
            typeRefusedUserByKeys(uzivatele, typed.section(u':', 0, 0), typed.section(u':', 1, 1),
                                  typed.section(u':', 2, 2));
    }
    void ZmenaHesla(C_User&) override {}
    void Nastaveni(C_User& uzivatel) override {
        print(QStringLiteral("SETTINGS"));
        if (g_settingsUpdate)
            runSettingsUpdate(uzivatel);
        else if (g_settingsReset)
            runSettingsReset(uzivatel);
    }

private:
    static inline const QString kCreate = QStringLiteral("create:");
    static inline const QString kKeys = QStringLiteral("keys:");
    static inline const QString kBox = QStringLiteral("box:");
    QString m_login;
};

// Reports what the run is at, then waits for the kill that a test sends.
[[noreturn]] void holdUntilKilled(const QString& report) {
    print(report);
    for (;;)
        ::pause();
}

// Lesson-file readers that report the file and read it, fail, or hold before storing, as the script says.
class ScriptedReaders final : public CteckyLekci {
public:
    explicit ScriptedReaders(QString outcome) : m_outcome(std::move(outcome)) {}
    // A file read stores its lesson, as the real reader does.
    bool ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString&) override {
        return read(Cesta) && skupina.Uloz();
    }
    bool ImportujSoubor(C_skupina&, const QString& Cesta, const QString&) override { return read(Cesta); }

private:
    bool read(const QString& cesta) const {
        if (m_outcome == QStringLiteral("hold"))
            holdUntilKilled(QStringLiteral("IMPORT|") + cesta);
        print(QStringLiteral("IMPORT|") + cesta);
        return m_outcome == QStringLiteral("ok");
    }
    QString m_outcome;
};

// The program's boxes, but a second start hands its line over while "Import proběhl" is open.
class BoxesWithHandOver final : public platform::MessageBoxes {
public:
    BoxesWithHandOver(platform::MessageBoxes& boxes, QString argument)
        : m_boxes(boxes), m_argument(std::move(argument)) {}
    platform::MsgAnswer show(const platform::Message& message) override {
        if (const QString held = qEnvironmentVariable("TARVENIX_DRIVE_HOLD_BOX");
            !held.isEmpty() && message.text == held)
            holdUntilKilled(QStringLiteral("HELD|") + message.text);
        if (message.text == QStringLiteral("Import proběhl") && !m_argument.isEmpty()) {
            startAgain({m_argument});
            // The ticks that a modal box lets through while it is open.
            app::frmmain().Timer1().poll();
            app::frmmain().Timer1().poll();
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

// The dictionary window as the user sees it: its word, title, tool bar captions and the words found.
void printDictionary(windows::frmSlovnik& dictionary) {
    QStringList captions;
    for (int i = 0; i < dictionary.ribbon().pocet(); ++i)
        captions << dictionary.ribbon().text(i);
    QStringList words;
    for (int16_t i = 0; dictionary.slovicka() && i < dictionary.slovicka()->Count(); ++i)
        words << dictionary.slovicka()->Item(i)->Anglicky();
    print(QStringList{QStringLiteral("DICTVIEW"), dictionary.hledaneSlovo(), dictionary.nazevHledani(),
                      captions.join(u','), words.join(u',')}
              .join(u'|'));
}

int g_modalDictionaries = 0;

void pressMenu(int entry) {
    auto* page = qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
    if (!page)
        return;
    const int x = (500 + 1600 * entry + 750) / 15;
    QTest::mouseClick(&page->menu(), Qt::LeftButton, {}, QPoint(x, page->menu().height() / 2));
}

// ---- The lesson chooser's steps.

windows::frmVyberSkupiny* lessonChooser() {
    return qobject_cast<windows::frmVyberSkupiny*>(Main_hlavni::AktualniFormular());
}

void printLessons() {
    const windows::frmVyberSkupiny* chooser = lessonChooser();
    if (!chooser)
        return;
    const int current = chooser->Prehled1().ListIndex();
    QStringList flagged;
    for (int i = 0; i < chooser->lekce().Count(); ++i)
        if (chooser->Prehled1().Selected(i))
            flagged << chooser->lekce().Item(i)->Nazev();
    print(QStringList{QStringLiteral("LESSONS"), QString::number(current),
                      current >= 0 ? chooser->lekce().Item(current)->Nazev() : QString(),
                      chooser->MyRibbon1().textovePole()->text(), QString::number(chooser->lekce().Count()),
                      flagged.join(u';')}
              .join(u'|'));
}

// Moves the current lesson to the named one with Ctrl and the arrows, which keep the flags, and flags it.
// A resize of the list clears its flags, so the frame's own resizes are handled first.
void flagLesson(const QString& name) {
    QApplication::processEvents();
    windows::frmVyberSkupiny* chooser = lessonChooser();
    if (!chooser)
        return;
    Prehled& list = chooser->Prehled1();
    QTest::keyClick(&list, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < chooser->lekce().Count() && chooser->lekce().Item(i)->Nazev() != name; ++i)
        QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Space);
}

void printList() {
    windows::Stranka* page = Main_hlavni::AktualniFormular();
    const Prehled* view = page ? page->findChild<Prehled*>() : nullptr;
    const core::ListSource* source = view ? view->Seznam() : nullptr;
    if (!source)
        return;
    QStringList items;
    for (int i = 0; i < source->Count(); ++i)
        items << source->Item(i)->SeznamPolozka(0);
    print(QStringLiteral("LIST|%1|%2").arg(source->Count()).arg(items.join(u';')));
}

// The poll deletes each handed-over value once it has acted on it.
void waitUntilHandled() {
    driven::pumpUntil([] { return handedOver().isEmpty(); });
}

// The modal window that the key opens is listed once it is up, then closed, so the script goes on.
void releaseKey(int code) {
    windows::Stranka* page = Main_hlavni::AktualniFormular();
    Prehled* view = page ? page->findChild<Prehled*>() : nullptr;
    if (!view)
        return;
    auto* watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [watch] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        printWindows();
        modal->close();
    });
    watch->start();
    Q_EMIT view->KeyUp(code, 0);
}

controls::MyRibbon* currentToolBar() {
    windows::Stranka* page = Main_hlavni::AktualniFormular();
    return page ? page->findChild<controls::MyRibbon*>() : nullptr;
}

bool runLessonStep(const QString& name, const QString& argument) {
    if (name == QStringLiteral("lessons")) {
        printLessons();
    } else if (name == QStringLiteral("flag")) {
        flagLesson(argument);
    } else if (name == QStringLiteral("press")) {
        if (controls::MyRibbon* bar = currentToolBar())
            testsupport::stiskni(*bar, argument);
    } else if (name == QStringLiteral("filter")) {
        if (controls::MyRibbon* bar = currentToolBar())
            bar->textovePole()->setText(argument);
    } else if (name == QStringLiteral("list")) {
        printList();
    } else if (name == QStringLiteral("untilhandled")) {
        waitUntilHandled();
    } else if (name == QStringLiteral("keyup")) {
        releaseKey(argument.toInt());
    } else if (name == QStringLiteral("start")) {
        if (windows::frmVyberSkupiny* chooser = lessonChooser())
            QTest::mouseClick(&chooser->cmdPokracovat(), Qt::LeftButton);
    } else if (name == QStringLiteral("export")) {
        const windows::frmVyberSkupiny* chooser = lessonChooser();
        const int current = chooser ? chooser->Prehled1().ListIndex() : -1;
        if (current >= 0)
            chooser->lekce().Item(current)->Export();
    } else {
        return false;
    }
    return true;
}

// ---- End of the lesson chooser's steps.

// ---- The road of a test from the lesson chooser: the preview page, the test-type chooser, the running test.

windows::frmNahledZkouseni* preview() {
    return qobject_cast<windows::frmNahledZkouseni*>(Main_hlavni::AktualniFormular());
}

// A key on the current page's list view, by its name ("Delete", "Down").
void pressKey(const QString& name) {
    windows::Stranka* page = Main_hlavni::AktualniFormular();
    Prehled* view = page ? page->findChild<Prehled*>() : nullptr;
    const QKeySequence key = QKeySequence::fromString(name);
    if (view && !key.isEmpty())
        QTest::keyClick(view, key[0].key(), key[0].keyboardModifiers());
}

// The words the preview's list shows as excluded from this run.
void printExcluded() {
    windows::frmNahledZkouseni* page = preview();
    const auto* words = page ? dynamic_cast<const SlovickaVPrehledu*>(page->prehled().Seznam()) : nullptr;
    if (!words)
        return;
    QStringList excluded;
    for (int i = 0; i < words->Count(); ++i)
        if (words->SlovickoNa(i)->VyrazenoZeZkouseni())
            excluded << words->SlovickoNa(i)->Anglicky();
    print(QStringLiteral("EXCLUDED|") + excluded.join(u';'));
}

// The number of words in the running test, as the current main page or the test window holds it.
void printRunning() {
    const auto* page = qobject_cast<windows::HlavniStranka*>(Main_hlavni::AktualniFormular());
    const windows::frmzkouseni* window = windows::testoveOkno();
    const C_zkouseni* test = window ? &window->Zkouseni() : page ? page->zkouseni() : nullptr;
    if (test)
        print(QStringLiteral("RUNNING|%1").arg(test->Count()));
}

// The next test-type chooser to open is reported, then started with its current row ("start") or closed
// with Esc; a chooser that refuses the start is closed too.
void answerNextChooser(const QString& action) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* chooser = qobject_cast<windows::frmNastaveniZkouseniVyber*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        print(
            QStringLiteral("CHOOSER|%1|%2").arg(chooser->windowTitle()).arg(chooser->Prehled1().ListIndex()));
        if (action == QStringLiteral("start"))
            QTest::mouseClick(&chooser->cmdPotvrdit(), Qt::LeftButton);
        if (chooser->isVisible())
            QTest::keyClick(chooser, Qt::Key_Escape);
    });
    timer->start(20);
}

// ---- The test-type chooser over the frame on a real X server (QT_QPA_PLATFORM=xcb, a window manager).

// What xprop prints for the arguments.
QString xprop(const QStringList& arguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished(30000);
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

// The window ids after "#" in xprop's answer, in its order.
QList<qulonglong> windowIds(const QString& answer) {
    QList<qulonglong> ids;
    for (const QString& id : answer.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        ids << id.trimmed().toULongLong(nullptr, 16);
    return ids;
}

// The managed windows from the bottom to the top, as the window manager stacks them.
QList<qulonglong> stacking() {
    return windowIds(xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

// Clicks the preview's "Spustit" `count` times. Each time, once the window manager has put the test-type
// chooser up, the frame is raised, as a window manager raises a window that is clicked or activated (late,
// on a busy machine). Each chooser prints CHOOSERSTACK|the frame is its owner for the window manager|it is
// above the frame, and is closed with Esc.
void clickStartAndRaiseFrame(int count) {
    for (int i = 0; i < count; ++i) {
        windows::frmNahledZkouseni* page = preview();
        if (!page)
            return;
        bool reported = false;
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [timer, &reported] {
            auto* chooser =
                qobject_cast<windows::frmNastaveniZkouseniVyber*>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            QWidget& frame = app::frmmain();
            const qulonglong chooserId = chooser->winId(), frameId = frame.winId();
            driven::pumpUntil([&] { return stacking().contains(chooserId); });
            frame.raise();
            const QList<qulonglong> owner = windowIds(xprop(
                {QStringLiteral("-id"), QString::number(chooserId), QStringLiteral("WM_TRANSIENT_FOR")}));
            const QList<qulonglong> order = stacking();
            print(QStringList{QStringLiteral("CHOOSERSTACK"),
                              owner == QList<qulonglong>{frameId} ? QStringLiteral("owner")
                                                                  : QStringLiteral("-"),
                              order.indexOf(chooserId) > order.indexOf(frameId) ? QStringLiteral("above")
                                                                                : QStringLiteral("behind")}
                      .join(u'|'));
            reported = true;
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        timer->start(20);
        QTest::mouseClick(&page->cmdSpustit(), Qt::LeftButton);
        if (!reported)
            print(QStringLiteral("CHOOSERSTACK|none"));
    }
}

bool runTestRoadStep(const QString& name, const QString& argument) {
    if (name == QStringLiteral("key")) {
        pressKey(argument);
    } else if (name == QStringLiteral("excluded")) {
        printExcluded();
    } else if (name == QStringLiteral("running")) {
        printRunning();
    } else if (name == QStringLiteral("chooser")) {
        answerNextChooser(argument);
    } else if (name == QStringLiteral("previewstart")) {
        if (windows::frmNahledZkouseni* page = preview())
            QTest::mouseClick(&page->cmdSpustit(), Qt::LeftButton);
    } else if (name == QStringLiteral("startraise")) {
        clickStartAndRaiseFrame(argument.toInt());
    } else if (name == QStringLiteral("previewback")) {
        if (windows::frmNahledZkouseni* page = preview())
            QTest::mouseClick(&page->cmdZpet(), Qt::LeftButton);
    } else {
        return false;
    }
    return true;
}

// ---- End of the road of a test.

// ---- The games, played on a real X server by keys the test presses.

// Reports each "Metamorphosis" window once as "Vyhodnotit" shows and once as the ladder is judged.
void watchLadder() {
    watchModal<games::frmHryPromeny>(20, [](games::frmHryPromeny& ladder) {
        const controls::ButtonW& judge = ladder.cmdVyhodnotit();
        if (judge.isVisible() && !ladder.property("judgeReported").toBool()) {
            ladder.setProperty("judgeReported", true);
            const QPoint centre = judge.mapToGlobal(judge.rect().center());
            print(QStringLiteral("LADDERBUTTON|%1|%2").arg(centre.x()).arg(centre.y()));
        }
        if (ladder.cmdKonec().isVisible() && !ladder.property("verdictReported").toBool()) {
            ladder.setProperty("verdictReported", true);
            QStringList rows;
            for (int i = 1; i <= ladder.PocetRadku(); ++i)
                rows << ladder.radek(i).Text();
            const QString verdict = ladder.lblPopis().isVisible() ? ladder.lblPopis().text() : QString();
            print(QStringList{QStringLiteral("LADDER"), verdict, rows.join(u';')}.join(u'|'));
        }
    });
}

void startGame(int row) {
    auto* page = qobject_cast<windows::frmHry*>(Main_hlavni::AktualniFormular());
    if (!page)
        return;
    watchLadder();
    page->Prehled1().ZobrazPrehled(row);
    QTest::mouseClick(&page->cmdSpustit(), Qt::LeftButton);
}

// ---- End of the games.

void runStep(const QString& step) {
    const QString name = step.section(u':', 0, 0);
    const QString argument = QUrl::fromPercentEncoding(step.section(u':', 1).toUtf8());
    if (name == QStringLiteral("until"))
        runUntil(argument);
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
        startAgain({argument});
    else if (name == QStringLiteral("handoverall"))
        startAgain(argument.split(u','));
    else if (name == QStringLiteral("fault"))
        QTimer::singleShot(0, qApp, [argument] {
            print(QStringLiteral("FAULT|") + argument);
            if (argument == QStringLiteral("logic"))
                throw std::logic_error("injected fault");
            throw platform::db::DbError(SQLITE_BUSY, QStringLiteral("database is locked"));
        });
    else if (name == QStringLiteral("room"))
        testsupport::liftPageLimit(DB_Init::Databaze());
    else if (name == QStringLiteral("end"))
        platform::endProgram(0);
    else if (name == QStringLiteral("dict"))
        printDictionary(windows::slovnik());
    else if (name == QStringLiteral("dictword"))
        driven::pumpUntil([&] { return windows::slovnik().hledaneSlovo() == argument; });
    else if (name == QStringLiteral("dictesc"))
        QTest::keyClick(&windows::slovnik(), Qt::Key_Escape);
    else if (name == QStringLiteral("dictshown"))
        driven::pumpUntil([&] { return g_modalDictionaries >= argument.toInt(); });
    else if (name == QStringLiteral("settingsupdate"))
        g_settingsUpdate = true;
    else if (name == QStringLiteral("developer"))
        Main_hlavni::RezimVyvojare = true;
    else if (name == QStringLiteral("settingsreset"))
        g_settingsReset = true;
    else if (name == QStringLiteral("game"))
        startGame(argument.toInt());
    else if (!runLessonStep(name, argument) && !runTestRoadStep(name, argument) &&
             !driven::runKeyStep(name, argument))
        driven::runTestStep(name, argument);
    QApplication::processEvents();
}

// A modal dictionary window is reported and closed, as a user would close it.
void watchDictionary() {
    watchModal<windows::frmSlovnik>(50, [](windows::frmSlovnik& dictionary) {
        print(QStringLiteral("DICT|%1|%2").arg(dictionary.hledaneSlovo(), dictionary.nazevHledani()));
        for (const QString& command :
             qEnvironmentVariable("TARVENIX_DRIVE_DICT").split(u',', Qt::SkipEmptyParts))
            Q_EMIT dictionary.ribbon().Click(command);
        if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_DICT"))
            printDictionary(dictionary);
        ++g_modalDictionaries;
        dictionary.reject();
    });
}

} // namespace

int main(int argc, char** argv) {
    const QString commandLine = app::rawCommandLine(argc, argv);
    app::Aplikace application(argc, argv);
    platform::pridejSlozkuModulu(QStringLiteral(TARVENIX_MODULE_DIR));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ProgramServices services;

    ScriptedUserWindows userWindows(qEnvironmentVariable("TARVENIX_DRIVE_LOGIN", QStringLiteral("none")));
    nastavOknaUzivatele(&userWindows);
    std::optional<ScriptedReaders> readers;
    if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_IMPORT")) {
        readers.emplace(qEnvironmentVariable("TARVENIX_DRIVE_IMPORT"));
        nastavCteckyLekci(&*readers);
    }
    std::optional<testsupport::VybraneSoubory> choosers;
    if (qEnvironmentVariableIsSet("TARVENIX_DRIVE_LESSON_FILE"))
        choosers.emplace(qEnvironmentVariable("TARVENIX_DRIVE_LESSON_FILE"));
    BoxesWithHandOver boxes(platform::messages(), qEnvironmentVariable("TARVENIX_DRIVE_DURING_IMPORT_BOX"));
    platform::Services withBoxes = platform::services();
    withBoxes.messages = &boxes;
    platform::ScopedServices installed(withBoxes);
    watchDictionary();
    driven::watchEndDialog();
    driven::watchQz3Window();

    app::SpustStart(commandLine);
    const QStringList steps = qEnvironmentVariable("TARVENIX_DRIVE").split(u';', Qt::SkipEmptyParts);
    QTimer::singleShot(0, [steps] {
        for (const QString& step : steps)
            runStep(step);
    });
    return QApplication::exec();
}
