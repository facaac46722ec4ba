// The notice of a test start that found no word to ask, shared by every page and window that starts a test.
#pragma once

enum class VysledekSpusteni;

namespace windows {

// "Nebyla vybrána žádná slovíčka.", with the information icon.
void ZadnaSlovicka();

// After a start that opened no test window: the notice where the want of words was the cause (nothing
// selected, no selected word that the test type can ask, every word known already). A start the user
// cancelled in the chooser, or one that has told the user already, says nothing more.
void OhlasNespusteni(VysledekSpusteni vysledek);

} // namespace windows
