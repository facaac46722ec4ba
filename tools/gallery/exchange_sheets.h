// Contact sheets of lesson import and printing: the wait window, "Import z QZ3" with rows still to match,
// "Nastavení tisku", and the first printed page of each word listing.
#pragma once

#include <QString>

namespace gallery {

// Works on a copy of the delivered data.dat, logged in as the default user; prints to PDF files.
bool saveExchangeSheets(const QString& programFolder, const QString& folder);

} // namespace gallery
