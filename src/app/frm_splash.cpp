/*
 * Shows the start window while start-up runs: paintEvent draws the picture, and two child labels
 * above it carry the status and the version. NastavStav replaces the status text and runs the
 * waiting events itself, because start-up works before the event loop is entered and the label
 * would otherwise not be repainted between steps.
 */
#include "app/frm_splash.h"

#include "platform/numerics.h"
#include "platform/step_events.h"
#include "ui/builtin/program_pictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace app {

QString textVerze() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(TARVENIX_VERSION_MAJOR)
        .arg(TARVENIX_VERSION_MINOR)
        .arg(TARVENIX_VERSION_PATCH);
}

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_pozadi(vestavene::pozadiUvodu()),
      m_lblStatus(this), m_lblVersion(this) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(platform::twipsToPixels(4995), platform::twipsToPixels(2955));
    // White text through the palette: a style sheet would set up the style sheet machinery for the
    // whole program before its first window is up.
    QPalette bila = palette();
    bila.setColor(QPalette::WindowText, Qt::white);
    m_lblStatus.setPalette(bila);
    m_lblVersion.setPalette(bila);
    m_lblVersion.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblStatus.setGeometry(24, height() - 48, width() - 48, 20);
    m_lblVersion.setGeometry(24, height() - 28, width() - 48, 20);
    m_lblStatus.setText(QStringLiteral("Inicializace"));
    m_lblVersion.setText(textVerze());
    // Without a primary screen the window keeps its default position. The size must be fixed
    // before this step, since rect().center() is half of it.
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());
}

void frmSplash::NastavStav(const QString& text) {
    m_lblStatus.setText(text);
    platform::runPendingEvents();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_pozadi);
}

// Accepting the key ends its handling here, so it is not passed on as unhandled.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

} // namespace app
