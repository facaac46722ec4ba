/*
 * Copies a file through a new file that takes the target's name only in the last step, so an
 * earlier failure returns before the target is touched.
 */
#include "platform/file_copy.h"

#include "platform/regular_file.h"

#include <QFileInfo>

namespace platform {

CopyResult copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                     ExistingTarget existing) {
    // Spares reading the source when the target is already there; putInPlace gets the same choice
    // for one that appears meanwhile.
    if (existing == ExistingTarget::Keep && QFileInfo::exists(target))
        return {std::nullopt, true};
    RegularFile from(source);
    if (from.openFailure())
        return {from.openFailure()};
    NewFile copy(target, mode, AtALink::TheName);
    if (copy.openFailure())
        return {copy.openFailure()};
    const FileDigest copied = from.readWholeTwice([&](QByteArrayView piece) { return copy.write(piece); });
    if (copied.failure)
        return {copied.failure};
    if (std::optional<QString> failure = copy.putInPlace(existing))
        return {failure};
    return {std::nullopt, copy.keptExisting()};
}

} // namespace platform
