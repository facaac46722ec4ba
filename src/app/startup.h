// Start-up of a run: the command line, the trace switch, the check for another running instance, the
// splash window, the database, the login, the skin, the hand-over of a second start's command line, the
// dictionary run, and the second half that loads the frame with the start page.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The command line as the program hands it on: the arguments after the program's name, joined by
// single blanks, untouched otherwise (" debug" stays " debug").
QString rawCommandLine(const QStringList& argumentsAfterProgram);
// The same from main's own arguments. Read it before QApplication takes its options out of argv: the raw
// line is what the user typed.
QString rawCommandLine(int argc, const char* const* argv);

// Runs start-up for the raw command line. Returns with the frame and its start page shown, or with
// the dictionary window shown for a word; ends the program when it hands the line over, when another
// instance runs and the line is empty, and when nobody logs in.
void Main(const QString& rawCommandLine);

// The second half of start-up of a full run: the running test, the frame, the start page of setting 10
// (page 0 for a number outside 0 to 5), the hand-off poll, the network probe, the program's path.
void DokonceniStartu();

// Unloads the windows and the running test that start-up made; for the end of a test.
void uvolniOknaStartu();

} // namespace app
