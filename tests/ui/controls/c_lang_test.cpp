// The tool bar's help texts: each text whose Czech was once mended reads in full as the user now sees it,
// and the numbers without a text stay empty.
#include "ui/controls/c_lang.h"

#include <gtest/gtest.h>

namespace {

// Each case compares the whole text, so a changed space, accent or blank line fails it as surely
// as a changed word.
TEST(CLangTest, TheMendedTextsReadInCorrectCzech) {
    const struct {
        int16_t index;
        // Held as UTF-8 bytes and decoded by fromUtf8 before the comparison, so this source must
        // stay saved as UTF-8 for the Czech letters to match.
        const char* text;
    } pripady[] = {
        {3, "Vybranou lekci/vybrané lekce přidá do skupiny lekcí.\r\n\r\n"
            "Skupiny lekcí slouží k rychlému třídění lekcí."},
        {4, "Zobrazí formulář pro editaci lekce"},
        {9, "Zobrazí kartu informací o slovíčku\r\n\r\n"
            "Na kartě o slovíčku naleznete všechny informace o slovíčku"},
        {19, "Odstraní vybrané slovíčko z lekce\r\n\r\n"
             "Toto slovíčko nadále zůstane ve slovníku, a pokud je použito i v jiných lekcích, tak v nich "
             "zůstane také. Odstraní slovíčko pouze z vybrané lekce."},
        {20, "Umožní editaci vybraného slovíčka"},
        {21, "Umožní exportovat lekci\r\n\r\n"
             "Exportovaná lekce se uloží na zvolené místo na pevném disku, odkud bude možné ji přesunout na "
             "jiný počítač, kde se použije funkce import"},
        {25,
         "Umožní vytvořit nové slovíčko, které přidá do lekce\r\n\r\n"
         "Pokud jste slovíčko, které chcete do lekce přidat, nenašli ve slovníku, můžete ho vytvořit zde."},
        {40, "Spustí zkoušení"},
        {47, "Umožní vyměnit písmenka"},
    };
    // EXPECT rather than ASSERT lets the remaining texts be checked after one fails; the streamed
    // number tells which one it was.
    for (const auto& p : pripady)
        EXPECT_EQ(Lang().TTT(p.index), QString::fromUtf8(p.text)) << p.index;
}

TEST(CLangTest, NumbersWithoutATextAndOutOfRangeGiveTheEmptyText) {
    // The last two values lie outside the numbered range, one just below 0 and one just above 70;
    // they must give an empty string as the gaps inside the range do.
    for (const int16_t index : {0, 6, 18, 30, 33, 38, 43, 45, 53, 60, 70, -1, 71})
        EXPECT_TRUE(Lang().TTT(index).isEmpty()) << index;
}

} // namespace
