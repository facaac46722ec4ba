// The Czech cause of a failed file operation, as a user reads it in a message: the system's own error text
// is English (or in whatever language the system speaks), so every error number that a file operation can
// give (on a local, removable, encrypted or network disk, or one that a program serves through FUSE) has its
// Czech phrase here, written to follow a colon ("...: na disku není dost místa").
#pragma once

#include <QString>

namespace platform {

// The phrase of a system error number (errno). A number that no file operation gives (one of processes,
// sockets, messages or libraries) reads as one sentence that names it and says what the user can do.
QString osErrorCause(int errorNumber);
// Whether the error is a want of room (a full disk, a quota, a file size limit), which freeing room or
// writing elsewhere mends; any other cause needs another place.
bool isLackOfRoom(int errorNumber);
// A cause that opens a message: its first letter capital.
QString asSentenceStart(const QString& cause);

} // namespace platform
