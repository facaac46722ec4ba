#include "platform/user_data.h"

#include "platform/file_copy.h"
#include "platform/os_error.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"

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

constexpr QFileDevice::Permissions kPrivateFolder = kUserFileMode | QFileDevice::ExeOwner;

// The database a first start copies: an installed program's data.dat, which nobody writes; in a staged
// folder, whose data.dat is its owner's own database, the untouched copy that the build keeps in delivery/.
QString deliveredDatabase() {
    const QDir folder(programFolder());
    return folder.filePath(programInstalled() ? kDatabase : QStringLiteral("delivery/") + kDatabase);
}

// Makes the folder with any missing parent, the folder itself with the mode; the cause of a failure.
std::optional<QString> makeFolder(const QString& folder, mode_t mode) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(path).isDir())
        return std::nullopt;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path)
        if (std::optional<QString> failure = makeFolder(parent, S_IRWXU | S_IRWXG | S_IRWXO))
            return failure;
    if (::mkdir(QFile::encodeName(path).constData(), mode) == 0)
        return std::nullopt;
    // A name that is there already is a file where the path needs a folder.
    const int failure = errno;
    if (failure == EEXIST)
        return QFileInfo(path).isDir() ? std::nullopt : std::optional(osErrorCause(ENOTDIR));
    return osErrorCause(failure);
}

constexpr mode_t kPrivateFileBits = S_IRUSR | S_IWUSR;

// Gives the file or folder the private mode when it has another; one that the user does not own stays as
// it is, and so does a link.
void restrict(const QString& path, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && !S_ISLNK(info.st_mode) && (info.st_mode & 07777) != mode)
        ::chmod(name.constData(), mode);
}

// What only the user's own runs wrote: the database with its log files, the trace log, and the pictures
// and recordings that imports copied in ("user_" names), each made private, as an older version or a copy
// by other means may have left them readable. Apart, the folders are the user's alone and go private too;
// a staged folder's media folders also hold the delivered files, which other OS users read.
void makeOwnDataPrivate(const QString& folder, bool apart) {
    const QDir data(folder);
    if (apart)
        restrict(folder, S_IRWXU);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        restrict(data.filePath(kDatabase + QLatin1String(suffix)), kPrivateFileBits);
    restrict(data.filePath(QStringLiteral("log.txt")), kPrivateFileBits);
    for (const QString& medium : {QStringLiteral("PicBank"), QStringLiteral("SndBank")}) {
        const QDir media(data.filePath(medium));
        if (!media.exists())
            continue;
        if (apart)
            restrict(media.path(), S_IRWXU);
        for (const QString& own : media.entryList({QStringLiteral("user_*")}, QDir::Files | QDir::Hidden))
            restrict(media.filePath(own), kPrivateFileBits);
    }
}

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

std::optional<QString> makeUserFolder(const QString& folder) {
    if (!userDataApart())
        return makeFolder(folder, S_IRWXU | S_IRWXG | S_IRWXO);
    // Made without any bit for others, so nobody else can look in before the mode is set.
    const bool existed = QFileInfo(folder).isDir();
    if (std::optional<QString> failure = makeFolder(folder, S_IRWXU))
        return failure;
    if (!existed && !QFile::setPermissions(folder, kPrivateFolder))
        return osErrorCause(errno);
    return std::nullopt;
}

std::optional<QString> prepareUserData() {
    const QString folder = userDataFolder();
    const bool apart = userDataApart();
    if (apart)
        if (std::optional<QString> failure = makeUserFolder(folder))
            return QStringLiteral("Nelze vytvořit složku pro data uživatele %1: %2")
                .arg(QDir::toNativeSeparators(folder), *failure);
    makeOwnDataPrivate(folder, apart);
    removeInterruptedCopies(folder);
    for (const QString& medium : {QStringLiteral("PicBank"), QStringLiteral("SndBank")})
        removeInterruptedCopies(QDir(folder).filePath(medium));
    removeInterruptedCopies(QFileInfo(SettingsStore::defaultFilePath()).absolutePath());
    if (!apart)
        return std::nullopt;
    const QString copy = QDir(folder).filePath(kDatabase);
    std::optional<QString> failure;
    if (!QFileInfo::exists(copy))
        failure = removeSideFiles(copy);
    if (!failure)
        failure = copyWhole(deliveredDatabase(), copy, kUserFileMode, ExistingTarget::Keep).failure;
    if (failure)
        return QStringLiteral("Nelze vytvořit vlastní kopii databáze %1: %2")
            .arg(QDir::toNativeSeparators(copy), *failure);
    return std::nullopt;
}

void setUserDataFolder(const QString& folder) {
    overridden() = folder;
}

} // namespace platform
