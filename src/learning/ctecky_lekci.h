// The two readers of lesson files, reached through an interface: the reader of the tagged exchange file
// and the reader of the earlier product's lesson file. The data exchange layer installs them at start-up;
// tests install fakes. A lesson's Import decides which of them reads a file.
#pragma once

class C_skupina;
class QString;

class CteckyLekci {
public:
    virtual ~CteckyLekci() = default;
    // Imports every "<item>" block of an exchange file into the lesson, which is already saved, adding
    // each word with PridatSlovicko. Pictures of user words come from the folder Cesta + " files".
    // False when the file could not be read; the reader has told the user why.
    virtual bool ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) = 0;
    // Reads a lesson file of the earlier format: names and saves the lesson from its first line, appends
    // every word with AddWordQZ3 and ends with the lesson's SpusteniImportu with the path. A file it cannot read shows
    // "Import neproběhl v pořádku" and gives false.
    virtual bool ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) = 0;
};

// The installed readers, or nullptr when none are installed.
CteckyLekci* cteckyLekci();
// Installs the readers (none with nullptr) and returns the ones installed before.
CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky);
