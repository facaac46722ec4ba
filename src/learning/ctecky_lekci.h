// The two readers of lesson files, reached through an interface: the reader of the tagged exchange file
// and the reader of the earlier product's lesson file. The data exchange layer installs them at start-up;
// tests install fakes. A lesson's Import decides which of them reads a file.
#pragma once

class C_skupina;
class QString;

// More words than any lesson a person would learn from: a file beyond it is refused whole.
inline constexpr int kNejviceSlovLekce = 5000;

class CteckyLekci {
public:
    virtual ~CteckyLekci() = default;
    // Stores the new lesson (named already) and every "<item>" block of an exchange file as its words,
    // all as one save: afterwards there is the whole lesson or none. Pictures of user words come from the
    // folder Cesta + " files". False when the file could not be read or stored; the reader has told the
    // user why, and the lesson's id is what it was.
    virtual bool ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) = 0;
    // Reads a lesson file of the earlier format: names and saves the lesson from its first line, appends
    // every word with AddWordQZ3 and ends with the lesson's SpusteniImportu with the path. A text without
    // that format's header is no lesson file: it is refused as Odmitnuti::NeniLekce and gives false.
    // Both refuse a file of more than kNejviceSlovLekce words, and the exchange-file reader one cut short
    // inside an item, with a message, before anything is stored.
    virtual bool ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) = 0;
};

// Why a lesson file is refused before anything of it is stored: no lesson file at all (other data, or a
// text of another kind), larger than C_skupina::kNejvetsiSouborLekce, more words than kNejviceSlovLekce,
// or cut short inside an item.
enum class Odmitnuti { NeniLekce, PrilisVelky, PrilisMnohoSlov, Useknuty };

// Tells the user that the file at Cesta was refused and why, naming the file, and that nothing was stored.
void odmitniSouborLekce(const QString& Cesta, Odmitnuti proc);
// The same for a file that is there but could not be read whole, with the Czech cause (os_error.h).
void odmitniNeprectenySoubor(const QString& Cesta, const QString& pricina);

// The installed readers, or nullptr when none are installed.
CteckyLekci* cteckyLekci();
// Installs the readers (none with nullptr) and returns the ones installed before.
CteckyLekci* nastavCteckyLekci(CteckyLekci* ctecky);
