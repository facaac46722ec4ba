// The picture tables of the skin and the naming of mask files.
#include "ui/skin/skin_names.h"

#include <QSet>

namespace skin {

namespace {

// Only the first letter of an entry goes into the file name, as the pattern in souborSlotu
// supplies the "t" itself.
const char* const kUrovne[] = {"st", "et", "pt", "it", "ut", "at"};
// The order of the letters in this and the next two arrays fixes which PrehledObr slot gets which
// file, so reordering them renames pictures.
const char kStavy[] = {'N', 'A', 'D'};
const char kSloupce[] = {'L', 'S', 'P'};
const char kRadky[] = {'H', 'S', 'D'};

// Pairs whose mask name is not the picture's with "m" before the extension. The hovered speaker is drawn
// over the same mask as the normal one.
struct ZvlastniMaska {
    const char* obrazek;
    const char* maska;
};
const ZvlastniMaska kZvlastniMasky[] = {{"soundb.jpg", "soundm.jpg"}, {"sounda.jpg", "soundm.jpg"}};

// Compares the name exactly, letter case and backslash included, with the file of each slot in
// turn.
bool jeVTabulce(Tabulka tabulka, const QString& soubor) {
    for (int i = 0; i < pocetSlotu(tabulka); ++i)
        if (souborSlotu(tabulka, i) == soubor)
            return true;
    return false;
}

} // namespace

// Counts slots, not files: some slots have no file. Uroven has 8 slots but files only for 1 to 6,
// and RibbonButtonObr has 71 but files for 0 to 69. Callers that loop up to this count must expect
// empty names.
int pocetSlotu(Tabulka tabulka) {
    switch (tabulka) {
    case Tabulka::Uroven:
    case Tabulka::UrovenSmall:
    case Tabulka::UrovenSmallMask:
        return 8;
    case Tabulka::RibbonButtonObr:
    case Tabulka::RibbonButtonObrM:
        return 71;
    case Tabulka::PrehledObr:
        return 31;
    case Tabulka::IcoSlovicko:
        return 11;
    }
    // Reached only by a value outside the enumeration; 0 makes loops over the slots do nothing.
    return 0;
}

// An index without a file, negative or too large ones included, gives an empty text, so callers
// need no range check of their own.
QString souborSlotu(Tabulka tabulka, int index) {
    switch (tabulka) {
    case Tabulka::Uroven:
        // The range test also protects kUrovne[index - 1], which has six entries.
        return index >= 1 && index <= 6
                   ? QStringLiteral("level\\%1t.gif").arg(QLatin1String(kUrovne[index - 1], 1))
                   : QString();
    case Tabulka::UrovenSmall:
        return index >= 1 && index <= 6 ? QStringLiteral("level\\%1.bmp").arg(index) : QString();
    case Tabulka::UrovenSmallMask:
        return index >= 1 && index <= 6 ? QStringLiteral("level\\%1m.bmp").arg(index) : QString();
    case Tabulka::RibbonButtonObr:
        return index >= 0 && index <= 69 ? QStringLiteral("toolico\\tool%1.bmp").arg(index) : QString();
    case Tabulka::RibbonButtonObrM:
        return index >= 0 && index <= 69 ? QStringLiteral("toolico\\toolm%1.bmp").arg(index) : QString();
    case Tabulka::PrehledObr:
        // Three states of nine pictures make 27 files; index 27 would already read past kStavy.
        if (index < 0 || index > 26)
            return {};
        // The state changes every nine slots, the column with each slot and the row every three.
        // Slot 14 gives 14 / 9 = 1 "A", 14 % 3 = 2 "P" and 14 / 3 % 3 = 1 "S", so
        // "select\APS.jpg".
        return QStringLiteral("select\\%1%2%3.jpg")
            .arg(QChar(kStavy[index / 9]), QChar(kSloupce[index % 3]), QChar(kRadky[index / 3 % 3]));
    case Tabulka::IcoSlovicko:
        return index >= 0 && index <= 9 ? QStringLiteral("woldico\\ico%1.jpg").arg(index) : QString();
    }
    return {};
}

const char* nazevTabulky(Tabulka tabulka) {
    switch (tabulka) {
    case Tabulka::Uroven:
        return "Uroven";
    case Tabulka::UrovenSmall:
        return "UrovenSmall";
    case Tabulka::UrovenSmallMask:
        return "UrovenSmallMask";
    case Tabulka::RibbonButtonObr:
        return "RibbonButtonObr";
    case Tabulka::RibbonButtonObrM:
        return "RibbonButtonObrM";
    case Tabulka::PrehledObr:
        return "PrehledObr";
    case Tabulka::IcoSlovicko:
        return "IcoSlovicko";
    }
    return "";
}

QString souborMasky(const QString& soubor) {
    for (const auto& zvlastni : kZvlastniMasky)
        if (soubor == QLatin1String(zvlastni.obrazek))
            return QString::fromLatin1(zvlastni.maska);
    // The second test keeps a mask from being given a mask of its own, because "toolm" also starts
    // with "tool". The 12 below is the length of "toolico\tool", so "toolico\tool5.bmp" becomes
    // "toolico\toolm5.bmp".
    if (soubor.startsWith(QStringLiteral("toolico\\tool")) &&
        !soubor.startsWith(QStringLiteral("toolico\\toolm")))
        return QStringLiteral("toolico\\toolm") + soubor.mid(12);
    static const QStringList sMaskou = {QStringLiteral("ico\\tady.bmp"), QStringLiteral("ico\\spravne.bmp"),
                                        QStringLiteral("ico\\spatne.bmp"), QStringLiteral("opakovat.bmp")};
    if (sMaskou.contains(soubor) || jeVTabulce(Tabulka::UrovenSmall, soubor)) {
        // The "m" goes before the last dot: "level\3.bmp" becomes "level\3m.bmp".
        const qsizetype tecka = soubor.lastIndexOf(u'.');
        return soubor.left(tecka) + u'm' + soubor.mid(tecka);
    }
    return {};
}

bool jeMaska(const QString& soubor) {
    // Built once, at the first call, by asking souborMasky about every skin file, so a new pair is
    // recognised here without a second list. Both speaker pictures yield "soundm.jpg", which the
    // set holds once.
    static const QSet<QString> masky = [] {
        QSet<QString> result;
        for (const QString& f : vsechnySouborySkinu())
            if (const QString maska = souborMasky(f); !maska.isEmpty())
                result.insert(maska);
        return result;
    }();
    return masky.contains(soubor);
}

// Standalone pictures come first, then the tables in the order of kTabulky. The 89 standalone
// files and 6 + 6 + 6 + 70 + 70 + 27 + 10 = 195 table files make the 284 names; slots without a
// file are skipped.
QStringList vsechnySouborySkinu() {
    QStringList soubory;
    for (const auto& obrazek : kSamostatneObrazky)
        soubory << QString::fromLatin1(obrazek.soubor);
    for (Tabulka tabulka : kTabulky)
        for (int i = 0; i < pocetSlotu(tabulka); ++i)
            if (const QString soubor = souborSlotu(tabulka, i); !soubor.isEmpty())
                soubory << soubor;
    return soubory;
}

} // namespace skin
