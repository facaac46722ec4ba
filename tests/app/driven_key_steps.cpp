#include "driven_key_steps.h"

#include "app/frm_main.h"
#include "learning/c_zkouseni.h"
#include "support/keyboard_layouts.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/q_menu.h"
#include "windows/aktivace_formulare.h"
#include "windows/stranka.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/okna_testovani.h"
#include "windows/testing/vyber_obrazku.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace driven {
namespace {

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Counts the key releases that reach the program from the X server, each once, before Qt handles it: also
// the release of a key whose press opened a modal dialog, which Qt then holds back from the blocked window.
// It knows the keys still held too: xdotool adds Shift by itself for a character the layout gives with Shift
// (a digit on the Czech layout), whose release comes after the key's own.
class KeyReleases : public QAbstractNativeEventFilter {
public:
    KeyReleases() { qApp->installNativeEventFilter(this); }
    int count() const { return m_count; }
    // The presses, the repeats of a held key among them.
    int presses() const { return m_presses; }
    bool held() const { return !m_held.isEmpty(); }
    // Once xdotool has ended, every key it pressed is up, also one whose release went to no window of the
    // program.
    void forgetHeld() { m_held.clear(); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto* event = static_cast<const xcb_key_press_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS:
            m_held.insert(event->detail);
            ++m_presses;
            break;
        case XCB_KEY_RELEASE:
            m_held.remove(event->detail);
            ++m_count;
            break;
        default:
            break;
        }
        return false;
    }

private:
    int m_count = 0;
    int m_presses = 0;
    QSet<xcb_keycode_t> m_held;
};

KeyReleases& releases() {
    static KeyReleases releases;
    return releases;
}

// Once a modal dialog has closed, the window manager gives the frame its activation back a moment later,
// and only then does the frame's control have the focus again: the report waits for a focused control.
void printFocus() {
    pumpUntil([] { return QApplication::focusWidget() != nullptr; });
    const windows::Stranka* page = Main_hlavni::AktualniFormular();
    QWidget* focused = QApplication::focusWidget();
    QString name = QStringLiteral("-");
    QString cursor = QStringLiteral("-");
    if (focused) {
        name = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                               : focused->objectName();
        if (const auto* menu = qobject_cast<controls::qMenu*>(focused))
            cursor = QString::number(menu->kurzor());
        else if (const auto* bar = qobject_cast<controls::MyRibbon*>(focused); bar && bar->kurzor() >= 0)
            cursor = bar->idstr(bar->kurzor());
        else if (const auto* grid = qobject_cast<windows::VyberObrazku*>(focused))
            cursor = QString::number(grid->kurzor());
    }
    print(QStringList{QStringLiteral("FOCUS"), page ? page->objectName() : QStringLiteral("-"), name, cursor}
              .join(u'|'));
}

// The place of the test window's right picture, or of the first wrong one not yet struck; -1 without a
// picture question.
int picturePlace(const QString& which) {
    windows::frmzkouseni* window = windows::testoveOkno();
    if (!window || !window->vyberObrazku().isVisible())
        return -1;
    const int right = window->Zkouseni().SlovickoVyberuSpravne();
    if (which == QStringLiteral("right"))
        return right;
    for (int place = 0; place < windows::VyberObrazku::kPocet; ++place)
        if (place != right && !window->vyberObrazku().JizVybrana(static_cast<int16_t>(place)))
            return place;
    return -1;
}

// The arrows from the grid's focused cell to the place, four cells to a row.
QString arrowsTo(int place) {
    windows::frmzkouseni* window = windows::testoveOkno();
    const int from = window->vyberObrazku().kurzor();
    QStringList keys;
    for (int column = from % 4; column != place % 4; column += column < place % 4 ? 1 : -1)
        keys << (column < place % 4 ? QStringLiteral("Right") : QStringLiteral("Left"));
    if (from / 4 != place / 4)
        keys << (from / 4 < place / 4 ? QStringLiteral("Down") : QStringLiteral("Up"));
    return keys.join(u' ');
}

} // namespace

bool pumpUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 60000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool pressKeys(const QString& keys, int apartMs) {
    const QStringList names = keys.split(u' ', Qt::SkipEmptyParts);
    int expected = releases().count();
    for (const QString& name : names)
        expected += static_cast<int>(name.count(u'+')) + 1;
    QStringList arguments{QStringLiteral("key")};
    if (apartMs >= 0)
        arguments << QStringLiteral("--delay") << QString::number(apartMs);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments + names);
    const bool done = pumpUntil([&] {
        return xdotool.state() == QProcess::NotRunning && releases().count() >= expected &&
               !releases().held();
    });
    if (!done)
        print(QStringLiteral("TIMEOUT|xkeys"));
    return done;
}

namespace {

// Holds the key (an xdotool name) down until the X server has repeated it the times, then lets it go and
// waits for the release.
void holdKey(const QString& key, int repeats) {
    const auto xdotool = [](const QString& action, const QString& name) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), {action, name});
        return pumpUntil([&] { return process.state() == QProcess::NotRunning; });
    };
    const int before = releases().presses();
    const bool held = xdotool(QStringLiteral("keydown"), key) &&
                      pumpUntil([&] { return releases().presses() > before + repeats; });
    const bool let = xdotool(QStringLiteral("keyup"), key) && pumpUntil([] { return !releases().held(); });
    if (!held || !let)
        print(QStringLiteral("TIMEOUT|xhold"));
    print(QStringLiteral("HELD|%1|%2").arg(key).arg(releases().presses() - before));
}

} // namespace

bool pressClosingKey(const QWidget& window, const QString& key, const QString& step) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    const bool closed =
        pumpUntil([&] { return xdotool.state() == QProcess::NotRunning && !window.isVisible(); });
    if (!closed)
        print(QStringLiteral("TIMEOUT|") + step);
    xdotool.waitForFinished();
    releases().forgetHeld();
    return closed;
}

bool hasXFocus(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = reply && reply->focus == window.winId();
    std::free(reply);
    return focused;
}

bool runKeyStep(const QString& name, const QString& argument) {
    if (name == QStringLiteral("untilactive")) {
        if (!pumpUntil([] { return QApplication::activeWindow() == &app::frmmain(); }))
            print(QStringLiteral("TIMEOUT|untilactive"));
    } else if (name == QStringLiteral("xkeys")) {
        pressKeys(argument);
    } else if (name == QStringLiteral("xquick")) {
        pressKeys(argument.section(u':', 1), argument.section(u':', 0, 0).toInt());
    } else if (name == QStringLiteral("xhold")) {
        holdKey(argument.section(u':', 0, 0), argument.section(u':', 1).toInt());
    } else if (name == QStringLiteral("focus")) {
        printFocus();
    } else if (name == QStringLiteral("xpick") || name == QStringLiteral("xarrowsto")) {
        const int place = picturePlace(argument.section(u':', 0, 0));
        const QString layout = argument.section(u':', 1);
        if (place < 0)
            print(QStringLiteral("NOPICTURE|") + name);
        else if (name == QStringLiteral("xpick"))
            pressKeys(layout.isEmpty() ? QString::number(place + 1)
                                       : testsupport::mainRowKey(layout, place + 1));
        else if (const QString arrows = arrowsTo(place); !arrows.isEmpty())
            pressKeys(arrows);
    } else {
        return false;
    }
    return true;
}

} // namespace driven
