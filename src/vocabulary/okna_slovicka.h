// The windows that a word, its sentences and forms and a word list open: the word editor, the note dialog,
// the word card, the sentence and form dialogs and the print dialog. The window layer installs them;
// until then every dialog closes at once without a change.
#pragma once

#include "platform/installed.h"

class C_slovicko;
class C_slovicko_veta;
class C_slovicko_tvary;
class C_slovicko_kolekce;

class OknaSlovicka {
public:
    virtual ~OknaSlovicka() = default;

    // The editor copies its fields into the word; true when the user confirmed.
    virtual bool Edituj(C_slovicko& slovicko) = 0;
    // The note dialog writes the note and its icon; true when the user saved.
    virtual bool ZobrazPoznamku(C_slovicko& slovicko) = 0;
    virtual void Karta(C_slovicko& slovicko) = 0;
    // The sentence and form dialogs write their fields; true when the user confirmed.
    virtual bool EditujVetu(C_slovicko_veta& veta) = 0;
    virtual bool EditujTvar(C_slovicko_tvary& tvar) = 0;
    // Whether the platform knows a printer, and the print dialog of a word list.
    virtual bool JeTiskarna() = 0;
    virtual void TiskSlovicek(C_slovicko_kolekce& seznam) = 0;
};

OknaSlovicka& Okna();
// Installs windows for the life of the object and puts the earlier ones back afterwards.
class ScopedOkna : public platform::ScopedInstall<OknaSlovicka> {
public:
    explicit ScopedOkna(OknaSlovicka& okna);
};
