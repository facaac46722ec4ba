// The check that the keyboard reaches what the mouse reaches: in a shown window, every visible, enabled
// control a click can press must be reached by Tab from the window's first focus, and every item of a tool
// bar or of the page menu by its arrows once Tab is on the bar. The walk presses the keys on the focused
// control through Qt's delivery, as a user does. The gallery runs it on every window it draws, so a window
// added later is checked with its gallery sheet.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// What a click can press in the window but the keys never reach, one line each, named after the window.
// The window is made active first; the focus ends where the walk found it.
QStringList nedosazitelne(QWidget& okno, const QString& nazev);

// For the gallery: walks the window as it is drawn and keeps what the keys miss for the end of the run.
void zkontrolujKlavesnici(QWidget& okno, const QString& nazev);
// Everything the run's walks missed, in the order found.
const QStringList& nedosazeneOvladace();

} // namespace testsupport
