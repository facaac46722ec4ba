// Copying a whole file in with the program's own mode, never the source file's: the database a user gets
// on the first start, and the pictures and recordings an imported lesson brings.
#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>

namespace platform {

// What a copy does with a target that already exists.
enum class ExistingTarget { Replace, Keep };

// Copies the bytes of the source through a temporary file beside the target, which has the mode before its
// first byte is written and takes the target's name only once it is whole and on disk: a copy interrupted
// at any point leaves no target or a whole one, and an earlier target stays whole until then. With Keep an
// existing target (also one another process put there meanwhile) is left as it is and counts as success.
// The reason of a failure, nothing on success.
std::optional<QString> copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                                 ExistingTarget existing);

// Removes from the folder the temporary files of copies that were cut short (killed, or the machine went
// down) before their target was whole. A copy holds its temporary file locked until it ends, so the file of
// a copy that another process is still making stays.
void removeInterruptedCopies(const QString& folder);

} // namespace platform
