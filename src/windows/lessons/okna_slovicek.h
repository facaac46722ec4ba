// The word and lesson word windows as the model opens them: the word editor, the note, sentence and form
// dialogs, the word card and the print dialog for every word and list (OknaSlovicka), and the lesson
// words and add-word windows for a lesson (the entry points of OknaLekci::UpravSlovicka and AddForm). Each window is made anew for each
// showing; what must outlive one showing (the lesson list's current position) is kept here.
#pragma once

#include "vocabulary/okna_slovicka.h"

#include <functional>

class C_skupina;
class QString;

namespace windows {

class OknaSlovicek final : public OknaSlovicka {
public:

    // The editor; when it closes the word reloads its sentences and forms as stored.
    bool Edituj(C_slovicko& slovicko) override;
    bool ZobrazPoznamku(C_slovicko& slovicko) override;
    void Karta(C_slovicko& slovicko) override;
    bool EditujVetu(C_slovicko_veta& veta) override;
    bool EditujTvar(C_slovicko_tvary& tvar) override;
    // The platform's printers, and "Nastavení tisku" for a new print job of the list.
    bool JeTiskarna() override;
    void TiskSlovicek(C_slovicko_kolekce& seznam) override;
};

// Installs the word windows for the rest of the run; again does nothing.
void NainstalujOknaSlovicek();

// "Editace lekce" for the lesson's words, modal; it starts at the position where the last one ended.
void UpravSlovicka(C_skupina& skupina);
// "Přidat slovíčko do lekce" for the lesson with a start text, modal.
void PridatSlovickoForm(C_skupina& skupina, const QString& hledaneSlovicko);

// While it lives, an add-word window shows each word it adds through this callback (the lesson position
// of the word), as the lesson words window that opened it asks.
class UkazPridane {
public:
    explicit UkazPridane(std::function<void(int)> ukaz);
    ~UkazPridane();
    UkazPridane(const UkazPridane&) = delete;
    UkazPridane& operator=(const UkazPridane&) = delete;

private:
    std::function<void(int)> m_predchozi;
};

} // namespace windows
