#include "driven_key_steps.h"

#include "app/frm_main.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/q_menu.h"
#include "windows/aktivace_formulare.h"
#include "windows/stranka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>
#include <cstdio>

namespace driven {
namespace {

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Counts the key releases that reach the program's windows, each once, before any control sees it.
class KeyReleases : public QObject {
public:
    KeyReleases() { qApp->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow*>(watched) &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

void pressKeys(const QString& keys) {
    static KeyReleases releases;
    const QStringList names = keys.split(u' ', Qt::SkipEmptyParts);
    int expected = releases.count();
    for (const QString& name : names)
        expected += static_cast<int>(name.count(u'+')) + 1;
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names);
    const bool done =
        pumpUntil([&] { return xdotool.state() == QProcess::NotRunning && releases.count() >= expected; });
    if (!done)
        print(QStringLiteral("TIMEOUT|xkeys"));
}

void printFocus() {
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
    }
    print(QStringList{QStringLiteral("FOCUS"), page ? page->objectName() : QStringLiteral("-"), name, cursor}
              .join(u'|'));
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

bool runKeyStep(const QString& name, const QString& argument) {
    if (name == QStringLiteral("untilactive")) {
        if (!pumpUntil([] { return QApplication::activeWindow() == &app::frmmain(); }))
            print(QStringLiteral("TIMEOUT|untilactive"));
    } else if (name == QStringLiteral("xkeys")) {
        pressKeys(argument);
    } else if (name == QStringLiteral("focus")) {
        printFocus();
    } else {
        return false;
    }
    return true;
}

} // namespace driven
