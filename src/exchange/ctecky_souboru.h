// The readers of the two lesson file formats, installed at start-up. Each first parses the whole text
// (lekce_ltx, lekce_qz3) and refuses one of too many words, then writes: an exchange file as one
// transaction (the lesson, every word with its forms and sentences, the membership); a file of the
// earlier format as the lesson and its import list, which the matching window then works through.
#pragma once

#include "learning/ctecky_lekci.h"

namespace exchange {

class CteckySouboru final : public CteckyLekci {
public:
    bool ImportujPolozky(C_skupina& skupina, const QString& Cesta, const QString& text) override;
    bool ImportujSoubor(C_skupina& skupina, const QString& Cesta, const QString& text) override;
};

// Installs the readers for the rest of the run; again does nothing.
void NainstalujCteckyLekci();

} // namespace exchange
