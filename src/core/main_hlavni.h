// Free procedures that the whole program shares: the trace log and its switch.
#pragma once

#include <QString>

namespace Main_hlavni {

// The trace switch: set once by start-up when the raw command line is exactly "debug".
extern bool ZapisovatLog;

// Appends one line to log.txt in the program folder when the trace is on. Never fails its caller.
void ZapisDoLogu(const QString& objekt, const QString& procedura, const QString& detail);

// The path of log.txt in the program folder.
QString CestaLogu();

} // namespace Main_hlavni
