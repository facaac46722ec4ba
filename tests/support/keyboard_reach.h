// The check that the keyboard reaches what the mouse reaches: in a shown window, every visible, enabled
// control a click can press must be reached by Tab from the window's first focus, and every item of a tool
// bar or of the page menu by its arrows once Tab is on the bar. The walk presses the keys on the focused
// control through Qt's delivery, as a user does. With it goes the check of how the window opens: the first
// focus is on what the window is for (a box to type into or a list to pick from, where the window has one),
// and no push button is the default unless the window made it so before it showed. The gallery runs both
// on every window it draws, so a window added later is checked with its gallery sheet.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace testsupport {

// The push buttons of the window that are its default, read before it shows.
QSet<const QWidget*> vychoziTlacitka(const QWidget& okno);

// What is wrong with the shown window as it opens, one line each, named after the window: a first focus
// (once the window is active) elsewhere than in a box or list while it has one, or a push button that
// became the default as the window showed although it was not among the defaults read before.
QStringList chybyOtevreni(QWidget& okno, const QString& nazev, const QSet<const QWidget*>& vychoziPredtim);

// What a click can press in the window but the keys never reach, one line each, named after the window.
// The window is made active first; the focus ends where the walk found it.
QStringList nedosazitelne(QWidget& okno, const QString& nazev);

// For the gallery: checks how the window opened, given its defaults read before it showed (none for a
// window already shown and worked by a user's steps; only the first time the run shows it), walks it as it
// is drawn, and keeps what is wrong and what the keys miss for the end of the run.
void zkontrolujKlavesnici(QWidget& okno, const QString& nazev,
                          const std::optional<QSet<const QWidget*>>& vychoziPredtim);
// Everything the run's checks found, in the order found.
const QStringList& nedosazeneOvladace();

} // namespace testsupport
