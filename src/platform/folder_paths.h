// Names from data and code find their files whatever the letter case on disk: "Picbank" finds "PicBank",
// "toolbar\ribd.bmp" finds "toolbar/RIBD.BMP". No name ever leads outside the folder it is looked up in.
#pragma once

#include <QString>
#include <optional>

namespace platform {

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
