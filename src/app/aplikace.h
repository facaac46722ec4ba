// The program's application object and its one handler of exceptions that nothing below caught: a
// database error follows the database layer's rule (a message; a damaged file ends the run), any other
// exception is a fault of the program, which writes a trace line, says "Nastala neočekávaná chyba
// programu." and ends. Exceptions that leave an event handler (a slot, a timer, a key press) come here
// through notify, so none of them reaches std::terminate. It also sets aside the signal of a file size
// limit, so that every writer meets such a limit as a failure with its cause.
#pragma once

#include <QApplication>
#include <QString>

namespace app {

// The exit code of a run that a failure ended (as a damaged database does).
inline constexpr int kExitChyba = 1;
inline const QString kNeocekavanaChyba = QStringLiteral("Nastala neočekávaná chyba programu.");

class Aplikace final : public QApplication {
public:
    Aplikace(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Handles the exception being caught; call it only from inside a catch block. Returns when the program
// goes on (a full disk, a lock or an unwritable folder).
void zpracujVyjimku();

// Start-up through the same handler: the program cannot go on without what failed there, so every
// failure ends it after its message.
void SpustStart(const QString& rawCommandLine);

} // namespace app
