/*
 * Turns a title, a text and colours into rich text and shows it through QToolTip when zobraz gets
 * a help event. Create must have run with an owner set, or zobraz only hides the tip.
 */
#include "ui/controls/ttt2.h"

#include "platform/numerics.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

QString escapovany(const QString& text, bool viceRadku) {
    // Escaping comes first, or the added line breaks would be escaped too; the pair \r\n is
    // replaced before a lone \r so that it gives one break, not two.
    QString result = text.toHtmlEscaped();
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    if (viceRadku)
        result.replace(u'\n', QStringLiteral("<br>"));
    else
        result.replace(u'\n', u' ');
    return result;
}

QString cssBarva(uint32_t bgr) {
    return platform::colorFromBgr(bgr).name();
}

} // namespace

TTT2::~TTT2() {
    if (m_vytvoren && m_owner && QToolTip::isVisible())
        QToolTip::hideText();
}

bool TTT2::Create() {
    if (m_owner)
        m_vytvoren = true;
    // True is returned without an owner as well, though the tip is then not marked as created.
    return true;
}

QString TTT2::html() const {
    if (m_text.isEmpty())
        return {};
    QString styl = QStringLiteral("white-space:pre;");
    if (m_foreColor != kSystemToolTipForeColor)
        styl += QStringLiteral("color:%1;").arg(cssBarva(m_foreColor));
    if (m_backColor != kSystemToolTipBackColor)
        styl += QStringLiteral("background-color:%1;").arg(cssBarva(m_backColor));
    QString obsah;
    if (!m_title.isEmpty())
        obsah = QStringLiteral("<b>%1</b><br>").arg(escapovany(m_title, false));
    obsah += escapovany(m_text, m_multiLine);
    // Both values go in with one arg call, so a "%1" inside the text is not taken for a
    // placeholder.
    return QStringLiteral("<qt><div style=\"%1\">%2</div></qt>").arg(styl, obsah);
}

void TTT2::zobraz(const QHelpEvent& event) const {
    const QString tip = m_vytvoren ? html() : QString();
    if (tip.isEmpty() || !m_owner) {
        QToolTip::hideText();
        return;
    }
    const QPoint kde = m_centered ? m_owner->mapToGlobal(QPoint(m_owner->width() / 2, m_owner->height()))
                                  : event.globalPos();
    QToolTip::showText(kde, tip, m_owner);
}
