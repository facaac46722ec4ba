// Names of delivered files that stay apart where the program looks names up without regard to case.
#pragma once

#include <QSet>
#include <QString>

namespace content {

// `base`, else `base_2`, `base_3`, ...: the first that `taken` (lower-case names) does not hold; it is
// added to `taken`.
QString uniqueIgnoringCase(const QString& base, QSet<QString>& taken);

} // namespace content
