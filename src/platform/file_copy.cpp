#include "platform/file_copy.h"

#include "platform/regular_file.h"

#include <QFileInfo>

namespace platform {

CopyResult copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                     ExistingTarget existing) {
    if (existing == ExistingTarget::Keep && QFileInfo::exists(target))
        return {std::nullopt, true};
    RegularFile from(source);
    if (from.openFailure())
        return {from.openFailure()};
    NewFile copy(target, mode);
    if (copy.openFailure())
        return {copy.openFailure()};
    const FileDigest copied = from.readWholeTwice([&](QByteArrayView piece) { return copy.write(piece); });
    if (copied.failure)
        return {copied.failure};
    if (std::optional<QString> failure = copy.putInPlace(existing))
        return {failure};
    // Putting in place keeps a target that another process put there since the look above, and counts that
    // as success: the target's bytes tell whether it is this copy.
    if (existing == ExistingTarget::Keep && digestOf(target).digest != copied.digest)
        return {std::nullopt, true};
    return {};
}

} // namespace platform
