// The replies of the word-update service read without touching anything: a count or version reply as a
// number, and a page of changed words as the end marker or as checked items with their irregular forms
// and example sentences. Values are taken verbatim from the page; only QtCore is used, so the reader can
// be built and fuzzed on its own.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Aktualizace {

// The text by which the service says that no further page follows.
inline const QString kKonecStranek = QStringLiteral("nic nenalezeno! txtbreakpoint...");
// Shipped words have ids up to this one; users' own words start above it.
inline constexpr int32_t kNejvyssiId = 999999;

// A reply that holds, between blanks and line ends, an optional minus and decimal digits only, and fits
// 32 bits; anything else is no number.
std::optional<int32_t> CisloOdpovedi(const QString& text);

// Hands every block from the opening marker up to, not including, the next closing marker to the handler,
// in order; the next block opens after that closing marker. A block without its closing marker ends the
// splitting.
void RozdelBloky(const QString& text, const QString& otevreni, const QString& zavreni,
                 const std::function<void(const QString&)>& blok);

struct TvarAktualizace {
    QString tvar;
    int32_t typ = 0;
    QString vyslovnost;
    QString zvuk;
    QString popis;
};

struct VetaAktualizace {
    QString veta;
    QString preklad;
};

struct PolozkaAktualizace {
    int32_t id = 0;
    QString slovo, popis, vysvetleni, vyslovnost, obrazek, zvuk;
    int32_t slovnidruh = 0, uroven = 0, anglictina = 0, forma = 0;
    int32_t zmena = 0;
    std::vector<TvarAktualizace> tvary;
    std::vector<VetaAktualizace> vety;
};

// An item is left out whole when its id or a number is unusable, or when its English word shows nothing
// (empty, blanks, NUL characters).
struct StrankaAktualizace {
    // The page holds the end marker; nothing else of it is read.
    bool konec = false;
    // Item blocks found, usable or not.
    int32_t bloku = 0;
    // An item opens and never closes: the page was cut short, and none of it counts.
    bool useknuta = false;
    std::vector<PolozkaAktualizace> polozky;
    // One line for every item left out whole, saying why.
    QStringList vynechane;
    // How many times a tag that is read was missing from its item or block.
    int32_t chybejicichTagu = 0;
};

StrankaAktualizace PrectiStranku(const QString& text);

} // namespace Aktualizace
