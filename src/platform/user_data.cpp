#include "platform/user_data.h"

#include "platform/file_copy.h"
#include "platform/os_error.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

const QString kDatabase = QStringLiteral("data.dat");

QString& overridden() {
    static QString folder;
    return folder;
}

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// An installed program's data is never written, not even by root, so every OS user starts from the
// delivered state.
bool programFolderShared() {
    if (programInstalled())
        return true;
    const QString folder = programFolder();
    const QString database = QDir(folder).filePath(kDatabase);
    return !writable(folder) || (QFileInfo::exists(database) && !writable(database));
}

constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kSharedFile =
    kPrivateFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kPrivateFolder = kPrivateFile | QFileDevice::ExeOwner;

// The log and index of a database that is gone, as a program killed before the user deleted the file
// leaves them: SQLite would apply that old log to the fresh copy. The reason of a failure, nothing when
// none is left.
std::optional<QString> removeSideFiles(const QString& database) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString side = database + QLatin1String(suffix);
        if (::unlink(QFile::encodeName(side).constData()) == 0 || errno == ENOENT)
            continue;
        const int failure = errno;
        return QStringLiteral("%1 nelze odstranit: %2")
            .arg(QDir::toNativeSeparators(side), osErrorCause(failure));
    }
    return std::nullopt;
}

} // namespace

bool userDataApart() {
    return !overridden().isEmpty() || programFolderShared();
}

QString userDataFolder() {
    if (!overridden().isEmpty())
        return overridden();
    if (!programFolderShared())
        return programFolder();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tarvenix");
}

QFileDevice::Permissions userFileMode() {
    return userDataApart() ? kPrivateFile : kSharedFile;
}

bool makeUserFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return true;
    if (!userDataApart())
        return QDir().mkpath(folder);
    // Made without any bit for others, so nobody else can look in before the mode is set.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()) ||
        ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0)
        return QFileInfo(folder).isDir();
    return QFile::setPermissions(folder, kPrivateFolder);
}

std::optional<QString> prepareUserData() {
    if (!userDataApart())
        return std::nullopt;
    const QString folder = userDataFolder();
    if (!makeUserFolder(folder))
        return QStringLiteral("Nelze vytvořit složku pro data uživatele: ") +
               QDir::toNativeSeparators(folder);
    const QString copy = QDir(folder).filePath(kDatabase);
    std::optional<QString> failure;
    if (!QFileInfo::exists(copy))
        failure = removeSideFiles(copy);
    if (!failure)
        failure =
            copyWhole(QDir(programFolder()).filePath(kDatabase), copy, kPrivateFile, ExistingTarget::Keep);
    if (failure)
        return QStringLiteral("Nelze vytvořit vlastní kopii databáze %1: %2")
            .arg(QDir::toNativeSeparators(copy), *failure);
    return std::nullopt;
}

void setUserDataFolder(const QString& folder) {
    overridden() = folder;
}

} // namespace platform
