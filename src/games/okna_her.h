// The windows that the word games open: the games' message box, the Hangman and X-Word windows and
// settings dialogs, and the dialogs and the board page of "RazeDiverer". The game
// windows install them with the program's services; until then every dialog closes at once without a
// choice and no board is shown.
#pragma once

#include "platform/installed.h"

namespace games {

class C_hry_scrable;
class C_otazkovac;
class c_hry_obesenec;
class c_hry_Krizovka;
class c_hry_cojevkrabici;
class C_hry_Promeny;

class OknaHer {
public:
    virtual ~OknaHer() = default;

    // The games' message box `frmOtazkovac`, modal; "Ano" and "Ne" write its Odpoved.
    virtual void Otazkovac(C_otazkovac& otazkovac) = 0;
    // "Hangman - nastavení", modal: on "Ok" the tries go into the controller's PocetChyb (left 0 otherwise)
    // and a chosen word group refills its Kolekce.
    virtual void ObesenecNastaveni(c_hry_obesenec& obesenec) = 0;
    // "Hangman", modal: one puzzle on the controller's Slovicko, or a series while NekonecneZkouseni.
    virtual void Obesenec(c_hry_obesenec& obesenec) = 0;
    // "X-Word nastavení", modal: on "Ok" the legend options and NastaveniVporadku.
    virtual void KrizovkaNastaveni(c_hry_Krizovka& krizovka) = 0;
    // "X-Word", modal: the controller's crossword, and more while NekonecneZkouseni.
    virtual void Krizovka(c_hry_Krizovka& krizovka) = 0;

    // "RazeDiverer - nastavení", modal: rack size, players, names and time limit go into the engine;
    // closed with Esc it leaves the engine's PocetPismen at 0.
    virtual void ScrableNastaveni(C_hry_scrable& hra) = 0;
    // The board as the frame's current page, shown not modally. The page takes the engine over and
    // deletes it when it unloads.
    virtual void ScrableDeska(C_hry_scrable& hra) = 0;
    // "Výměna písmenek", modal: each pressed letter leaves the current rack for the bag.
    virtual void ScrableVymena(C_hry_scrable& hra) = 0;
    // "RazeDiverer - střídání hráčů", modal: whose turn begins, and both players' totals.
    virtual void ScrableStridani(C_hry_scrable& hra) = 0;

    // "Zuvu'd er o Rizo? - nastavení", modal: empties the controller's Slovo; a word confirmed (or left by
    // Esc) is there when it closes, with the time limit in PocetSekund.
    virtual void KrabiceNastaveni(c_hry_cojevkrabici& krabice) = 0;
    // "Zuvu'd er o Rizo?", modal: one game on the controller's Slovo.
    virtual void Krabice(c_hry_cojevkrabici& krabice) = 0;
    // "Metamorphosis - nastavení", modal: the pair in SlovoA and SlovoB when it closes, both empty when
    // the close box closed it.
    virtual void PromenyNastaveni(C_hry_Promeny& promeny) = 0;
    // "Metamorphosis", modal: the ladder of the controller's pair.
    virtual void Promeny(C_hry_Promeny& promeny) = 0;
};

OknaHer& oknaHer();
// Installs the windows for the life of the object and puts the earlier ones back afterwards.
class ScopedOknaHer : public platform::ScopedInstall<OknaHer> {
public:
    explicit ScopedOknaHer(OknaHer& okna);
};

} // namespace games
