// How far a typed answer is from the expected English text: the answer is tidied first (spaces, an acute
// accent typed for an apostrophe, a leading article or "to " that the expected text lacks), then the typing
// differences are counted.
#pragma once

#include <QString>

namespace Preklepy {

// The number of typing differences between the expected text and the typed answer, 0 for a match. The
// answer is replaced by its tidied form, which the caller goes on with. Letter case matters.
int SpocitejPreklepy(const QString& ocekavany, QString& odpoved);

} // namespace Preklepy
