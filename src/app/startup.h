// Start-up of a run: the command line, the trace switch, the check for another running instance, the
// random seed and a fresh trace log.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The command line as the program hands it on: the arguments after the program's name, joined by
// single blanks, untouched otherwise (" debug" stays " debug").
QString rawCommandLine(const QStringList& argumentsAfterProgram);

// Runs start-up for the raw command line. Ends the program when another instance runs and the line is
// empty.
void Main(const QString& rawCommandLine);

} // namespace app
