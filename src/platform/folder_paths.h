// Names from data and code find their files whatever the letter case on disk: "Picbank" finds "PicBank",
// "toolbar\ribd.bmp" finds "toolbar/RIBD.BMP". No name ever leads outside the folder it is looked up in.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace platform {

// The entries of one folder for many look-ups of single names: the folder is listed at most once, on the
// first look-up that an exact name does not answer, so a look-up costs a hash probe instead of a listing.
class FolderIndex {
public:
    explicit FolderIndex(QString folder);

    // The entry named like the part (one name, no separator) whatever its letter case: the exact name
    // first, else the first entry of the sorted listing that differs only in case. Nothing when none is.
    std::optional<QString> entryLike(const QString& part) const;
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
    mutable std::optional<QHash<QString, QString>> m_byKey;
};

// True when the name stays inside its folder and names something in it: not empty, not absolute, no
// drive ("C:"), no "..", not the folder itself (".").
// Both "\" and "/" separate folders.
bool isNameInsideFolder(const QString& name);

// The path of the name inside the folder. Each part of the name that exists on disk in another letter
// case is taken as it lies on disk (an exact match first); parts that do not exist are kept as spelled,
// so the result also serves to create a file. Nothing when the name would leave the folder.
std::optional<QString> resolveInFolder(const QString& folder, const QString& name);

// The path of an existing file that the name finds inside the folder, whatever its letter case.
std::optional<QString> findFileInFolder(const QString& folder, const QString& name);

} // namespace platform
