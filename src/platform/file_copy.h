// Copying a whole file in with the program's own mode, never the source file's: the database a user gets
// on the first start, and the pictures and recordings an imported lesson brings.
#pragma once

#include "platform/whole_file.h"

#include <QFileDevice>
#include <QString>
#include <optional>

namespace platform {

// What a copy did: the cause of a failure, or whether the target is the copy or a file that was there.
struct CopyResult {
    std::optional<QString> failure;
    // With Keep: the target was there (also one another process put there meanwhile) and stays as it was.
    bool kept = false;
};

// Copies the bytes of the source, a regular file (regular_file.h), as a new file of the target
// (whole_file.h), which has the mode before its first byte is written: a copy interrupted or failing at any
// point leaves no target or a whole one, and an earlier target stays whole until then. The copy takes the
// target's name only when a second read of the source gives the same bytes, so a source that changes while
// it is copied, or reads other bytes each time, is a failure. With Keep an existing target is left as it is.
// A copy never writes where a link at the target's name points: with Keep the link is a target that was
// there, with Replace the copy takes the link's place (AtALink::TheName).
CopyResult copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                     ExistingTarget existing);

} // namespace platform
