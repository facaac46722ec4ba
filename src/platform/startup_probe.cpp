#include "platform/startup_probe.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace platform {
namespace {

bool g_ohlaseno = false;

// Waits for the window's paint event; the zero timer fires once the whole paint, children included, has
// been drawn and flushed, because the repaint runs within one event of the loop.
class Hlidka final : public QObject {
public:
    explicit Hlidka(QWidget& okno) : QObject(&okno) { okno.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_ceka) {
            m_ceka = true;
            QTimer::singleShot(0, this, [this, watched] {
                std::fputs("drawn\n", stdout);
                std::fflush(stdout);
                watched->removeEventFilter(this);
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_ceka = false;
};

} // namespace

void ohlasPrvniVykresleni(QWidget& okno) {
    if (g_ohlaseno || !qEnvironmentVariableIsSet("TARVENIX_STARTUP_PROBE"))
        return;
    g_ohlaseno = true;
    new Hlidka(okno);
    okno.update();
}

} // namespace platform
