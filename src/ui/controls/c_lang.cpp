/*
 * Keeps the Czech help texts in a constant table and copies them, at construction, into an array
 * indexed by button number. A lookup is then just a range check and one array access. Numbers
 * absent from the table, such as 0, 6 or 60 to 70, keep the empty string they start with. The
 * shared object is read-only once built.
 */
#include "ui/controls/c_lang.h"

namespace {

// A text in two parts is a summary line, an empty line and the explanation.
struct Napoveda {
    // Must lie from 0 to 70: the constructor uses it as an array position without a check. Should
    // a number appear twice, the later entry would replace the earlier one.
    int16_t index;
    const char* shrnuti;
    // Null means a text of one part, so an entry may leave this value out.
    const char* vysvetleni = nullptr;
};

// The texts are the program's own, in correct Czech: a spelling or grammar slip is mended here, never kept.
constexpr Napoveda kNapovedy[] = {
    {1, "Nastaví filtr lekcí", "Zobrazí formulář, který umožní nastavit, jaké lekce se mají zobrazit"},
    {2, "Zobrazí pouze lekce, které jsou v této skupině"},
    {3, "Vybranou lekci/vybrané lekce přidá do skupiny lekcí.",
     "Skupiny lekcí slouží k rychlému třídění lekcí."},
    {4, "Zobrazí formulář pro editaci lekce"},
    {5, "Vytvoří novou lekci"},
    {7, "Zobrazí formulář pro nastavení generování lekce"},
    {8, "Znovu vygeneruje slovíčka se stejným nastavením"},
    {9, "Zobrazí kartu informací o slovíčku", "Na kartě o slovíčku naleznete všechny informace o slovíčku"},
    {10, "Umožní vytisknout vybraná slovíčka"},
    {11, "Seřadí slovíčka podle abecedy"},
    {12, "Seřadí slovíčka podle aktuální znalosti"},
    {13, "Seřadí slovíčka podle počtu chyb"},
    {14, "Seřadí slovíčka podle data posledního použití"},
    {15, "Umožňuje zobrazit pouze slovíčka, která byla naposledy použita ve stanoveném časovém intervalu"},
    {16, "Umožní přidat slovíčko do lekce"},
    {17, "Umožní změnit název a popis lekce"},
    {19, "Odstraní vybrané slovíčko z lekce",
     "Toto slovíčko nadále zůstane ve slovníku, a pokud je použito i v jiných lekcích, tak v nich zůstane "
     "také. Odstraní slovíčko pouze z vybrané lekce."},
    {20, "Umožní editaci vybraného slovíčka"},
    {21, "Umožní exportovat lekci",
     "Exportovaná lekce se uloží na zvolené místo na pevném disku, odkud bude možné ji přesunout na jiný "
     "počítač, kde se použije funkce import"},
    {22, "Hledaný text bude vyhledávat v angličtině"},
    {23, "Hledaný text bude vyhledávat v českém překladu"},
    {24, "Přidá vybrané slovíčko do lekce"},
    {25, "Umožní vytvořit nové slovíčko, které přidá do lekce",
     "Pokud jste slovíčko, které chcete do lekce přidat, nenašli ve slovníku, můžete ho vytvořit zde."},
    {26, "Vrátí se zpět na výběr lekce"},
    {27, "Odebere vybrané slovíčko ze zkoušení",
     "Toto slovíčko se neodstraní z žádné lekce, pouze již nebude součástí zkoušení"},
    {28, "Ukončí zkoušení - zobrazí formulář s celkovým přehledem o zkoušení s možností zkoušení "
         "restartovat, ukončit nebo pokračovat ve zkoušení"},
    {29, "Umožní vybrat jiný způsob zkoušení"},
    {31, "Umožní importovat exportovanou lekci"},
    {32, "Odstraní vybranou lekci"},
    {39, "Spustí zkoušení/Přejde k další obrazovce"},
    {40, "Spustí zkoušení"},
    {41, "Spustí zkoušení"},
    {42, "Hledaný text bude vyhledávat v angličtině"},
    {46, "Ukončí hru, proběhne návrat do výběru her"},
    {47, "Umožní vyměnit písmenka"},
    {48, "Pro všechna slovíčka ve výběru se pokusí ve slovníku najít podobný význam"},
    {49, "Všechna slovíčka ve výběru se přidají do slovníku"},
    {50, "Nové slovíčko se vytvoří ve slovníku"},
    {51, "Umožní vybrat dané slovíčko ze slovíček, které již ve slovníku jsou"},
    {52, "Zobrazí právě importovanou lekci"},
    {54, "Přidá vybrané slovíčko do lekce"},
    {55, "Pokud je vybraný, zobrazí pouze slovíčka, která už uživatel použil"},
    {56, "Spustí správce skupin"},
    {57, "Přejmenuje vybranou skupinu"},
    {58, "Zobrazí všechny lekce ve vybrané skupině"},
    {59, "Odstraní vybranou skupinu"},
};

} // namespace

C_lang::C_lang() {
    for (const Napoveda& n : kNapovedy) {
        // The literals are decoded as UTF-8, so the compiler must store them in that encoding or
        // the accented letters break. Entry 2 stays a single line; entry 3 gets its summary, two
        // line breaks and then its explanation.
        QString text = QString::fromUtf8(n.shrnuti);
        if (n.vysvetleni)
            text += QStringLiteral("\r\n\r\n") + QString::fromUtf8(n.vysvetleni);
        m_texty[static_cast<size_t>(n.index)] = text;
    }
}

QString C_lang::TTT(int16_t Index) const {
    // Index is signed, so negatives must be refused before the cast below, which would turn -1
    // into a huge position. 70 is the last number accepted; 71 already gives the empty text.
    if (Index < 0 || Index >= kPocet)
        return {};
    return m_texty[static_cast<size_t>(Index)];
}

const C_lang& Lang() {
    // A local static is built once, even when several threads make the first call, and does not
    // depend on the initialisation order of globals in other source files.
    static const C_lang lang;
    return lang;
}
