#include "platform/file_copy.h"

#include "platform/os_error.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

std::optional<QString> copyWhole(const QString& source, const QString& target, QFileDevice::Permissions mode,
                                 ExistingTarget existing) {
    if (existing == ExistingTarget::Keep && QFileInfo::exists(target))
        return std::nullopt;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fileErrorCause(from);
    NewFile copy(target, mode);
    if (copy.openFailure())
        return copy.openFailure();
    constexpr qint64 kChunk = 1 << 20;
    // Read until the end of the file itself: a source that is a pipe may have nothing at the moment.
    for (;;) {
        const QByteArray chunk = from.read(kChunk);
        if (chunk.isEmpty()) {
            if (from.error() != QFileDevice::NoError)
                return fileErrorCause(from);
            break;
        }
        if (std::optional<QString> failure = copy.write(chunk))
            return failure;
    }
    return copy.putInPlace(existing);
}

} // namespace platform
