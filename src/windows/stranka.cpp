/*
 * Paints a page of the main frame as the skin's picture laid over white.
 */
#include "windows/stranka.h"

#include "ui/skin/c_skiny.h"

#include <QPainter>

namespace windows {

Stranka::Stranka(const QString& jmeno, const QString& titulek) {
    setObjectName(jmeno);
    setWindowTitle(titulek);
    // Closing the page also deletes it, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

void Stranka::NastavPozadi(const QImage& pozadi) {
    m_pozadi = pozadi;
    update();
}

void Stranka::paintEvent(QPaintEvent*) {
    ObnovPozadiPro(m_pozadi, size());
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_pozadi);
}

} // namespace windows
