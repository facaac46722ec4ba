// Files written whole or not at all. A new file is made beside its target under a temporary name and takes
// the target's name only once every byte is written and on disk: a write that fails anywhere (a full disk,
// a file size limit, at the last write, the sync or the close) is a failure with its Czech cause and leaves
// no target or the earlier one as it was, never a cut or empty file under the real name.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace platform {

// What putting a new file in place does with a target that already exists.
enum class ExistingTarget { Replace, Keep };

// What a target whose name is a symbolic link stands for; each caller says which it means.
enum class AtALink {
    // The name itself: a link there is a target like any file, which Replace puts the new file in place of
    // and Keep leaves as it is. Nothing is ever written where the link points: a link put at the name of a
    // bank's copy never takes the copy out of the bank.
    TheName,
    // The file the link finally points to, for a file the user keeps elsewhere (the settings file): that
    // file is made anew in its own folder, also when it is not there yet, and the link stays. Links that
    // lead round in a circle (or more than 40 in a row, as the system counts) or into a folder that is not
    // there make the file fail with its cause, and leave the link as it was. A link that another process
    // changes while it is read is looked at again.
    TheFileItPointsTo,
};

// A file being made for a target: "tarvenix-XXXXXXXXXXXX.part" in the target's folder (twelve letters or
// digits), a name of fixed length that no file the program keeps or a user brings can have. It is created
// for the owner alone and locked until it has the target's name, so that a start which sweeps such files
// (removeInterruptedCopies) leaves it alone. Whatever is not put in place is removed when the object ends.
class NewFile {
public:
    // With a mode, the file gets exactly that mode. Without one it takes the mode of the regular file that
    // it will replace, or the mode that the process gives any new file (0666 less its umask).
    NewFile(const QString& target, std::optional<QFileDevice::Permissions> mode, AtALink link);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Why the file could not be made; nothing when it is ready for writing.
    const std::optional<QString>& openFailure() const { return m_failure; }

    // Writes all the bytes or gives the cause why not.
    std::optional<QString> write(QByteArrayView bytes);

    // Puts the bytes on disk, closes the file and gives it the target's name. With Keep an existing
    // target (also one another process put there meanwhile) stays, and that counts as success.
    std::optional<QString> putInPlace(ExistingTarget existing);
    // Whether putInPlace with Keep left a target that was there in place of this file.
    bool keptExisting() const { return m_keptExisting; }

    // The system's error number of the last failure, 0 while there is none: what a message advises
    // depends on it (isLackOfRoom).
    int failureNumber() const { return m_errorNumber; }

private:
    std::optional<QString> open(std::optional<QFileDevice::Permissions> mode);
    std::optional<QString> failed(int errorNumber);

    QString m_target;
    QByteArray m_name;      // the target's own name in its folder, in the system's encoding
    int m_folder = -1;      // the target's folder, which every name is taken in
    QByteArray m_temporary; // the temporary file's name in that folder
    int m_fd = -1;
    int m_errorNumber = 0;
    bool m_keptExisting = false;
    std::optional<QString> m_failure;
};

// Replaces the target by a file of exactly these bytes, or leaves it as it was and gives the cause.
std::optional<QString> writeWhole(const QString& target, QByteArrayView bytes, AtALink link);

// Appends the bytes at the end of the file, made for the owner alone when it is new. Bytes that cannot all
// be written are taken back, so the file never ends in a cut piece; the cause of a failure.
std::optional<QString> appendWhole(const QString& path, QByteArrayView bytes);

// Removes from the folder the temporary files of new files that were cut short (killed, or the machine went
// down) before they were whole: exactly the names NewFile makes, in their letter case. A new file is locked
// until it has its name, so one that another process is still making stays.
void removeInterruptedCopies(const QString& folder);

} // namespace platform
