// The check that keeps captions whole: a window is searched for a label, a button, a ribbon item or a list
// row whose text does not fit its control in the control's own font, or that runs into another text of its
// row. The list view's cut with "..." is its design and passes. The gallery runs it on every window it
// draws; window tests run it on the window they drive.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// What does not fit in the shown window and its visible controls, one line each, named after the window.
QStringList nevejdouSe(QWidget& okno, const QString& nazev);

// For the gallery: checks the window as it is drawn and keeps what does not fit for the end of the run.
void zkontrolujTitulky(QWidget& okno, const QString& nazev);
// Everything the run's checks found, in the order found.
const QStringList& nalezeneChyby();

} // namespace testsupport
