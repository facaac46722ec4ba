// The Czech cause of a failed file operation, as a user reads it in a message: the system's own error text
// is English (or in whatever language the system speaks), so each usual error number has its Czech phrase
// here, written to follow a colon ("...: na disku není dost místa").
#pragma once

#include <QFileDevice>
#include <QString>

namespace platform {

// The phrase of a system error number (errno); an unusual number is named by its number.
QString osErrorCause(int errorNumber);
// The phrase of the last failed operation on the file, read at once after it failed: from the error number
// the system gave it, else from the kind of error the file records.
QString fileErrorCause(const QFileDevice& file);
// Whether the error is a want of room (a full disk, a quota, a file size limit), which freeing room or
// writing elsewhere mends; any other cause needs another place.
bool isLackOfRoom(int errorNumber);
// A cause that opens a message: its first letter capital.
QString asSentenceStart(const QString& cause);

} // namespace platform
