// Free procedures that the whole program shares: the trace log and its switch, day numbers, the
// forbidden-character checks of words, opening documents and addresses, and saving the program's path.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace Main_hlavni {

// The trace switch: set once by start-up when the raw command line is exactly "debug".
extern bool ZapisovatLog;
// The developer switch: no run of the program turns it on, so the developer controls it would show stay
// hidden; tests and the gallery turn it on to see them.
extern bool RezimVyvojare;

// Appends one line to log.txt (CestaLogu) when the trace is on. Never fails its caller.
void ZapisDoLogu(const QString& objekt, const QString& procedura, const QString& detail);

// The path of log.txt among the user's data: in the program folder, or in the user's data folder apart
// from it.
QString CestaLogu();

// Stored dates are day numbers: 372 x year + 31 x month + day, every month counted as 31 days.
int32_t CisloDne(const QDate& datum);
// Today's day number, by the program's clock.
int32_t DnesniCisloDne();
// The date a day number was made from. 0, negative numbers and numbers before the year 1 give today. A number
// that names no calendar day (the 31st of a 30-day month) gives the last day of that month.
QDate DatumZCislaDne(int32_t cislo);

// True when the text holds none of space, "-", ",", "'" and ".".
bool NeobsahujeNepovolene(const QString& text);
// The same without the space: spaces are allowed.
bool NeobsahujeNepovoleneBezMezer(const QString& text);

// Asks the desktop to perform the verb on the file; file, parameters and folder may be numbers, which
// are passed as their decimal text. False when the desktop refused.
bool ShellSpust(const QString& sloveso, const QVariant& soubor, const QVariant& parametry,
                const QVariant& slozka, int32_t zobrazeni);
// Opens a document or web address in a normal window; every failure is ignored.
void OtevriOdkaz(const QString& adresa);

// Stores the full path of the running program under "TX", "set", "path" for other software to find.
void UlozCestuProgramu();

} // namespace Main_hlavni
