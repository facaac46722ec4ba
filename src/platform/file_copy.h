// Copying a whole file in with the program's own mode, never the source file's: the database a user gets
// on the first start, and the pictures and recordings an imported lesson brings.
#pragma once

#include "platform/whole_file.h"

#include <QFileDevice>
#include <QString>
#include <optional>

namespace platform {

// Copies the bytes of the source as a new file of the target (whole_file.h), which has the mode before its
// first byte is written: a copy interrupted or failing at any point leaves no target or a whole one, and an
// earlier target stays whole until then. With Keep an existing target (also one another process put there
// meanwhile) is left as it is and counts as success. The reason of a failure, nothing on success.
std::optional<QString> copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                                 ExistingTarget existing);

} // namespace platform
