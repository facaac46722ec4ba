// The Czech cause of a print that the print system (CUPS) refused or could not take, as a user reads it in
// a message: the system's own texts are English, so the statuses a hand-over meets have their Czech phrase
// here, written to follow a colon ("Tisk se nezdařil: tiskárna nepřijímá úlohy"). Part of the printing
// module, which alone links the print system's library.
#pragma once

#include <QString>
#include <cups/ipp.h>

namespace platform {

// The phrase of an IPP status; a status without one reads as the system's own text, or as the status's
// name where the system gave no text.
QString printErrorCause(ipp_status_t status, const QString& systemText);

} // namespace platform
