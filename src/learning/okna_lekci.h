// The windows that a lesson opens, reached through an interface so that the model runs without widgets:
// the windows install theirs at start-up, tests install fakes. Each window is modal and returns when it
// is closed; the wait window is shown and hidden around a long import. Until the window layer installs
// its own, every window closes at once without a change.
#pragma once

class C_skupina;
class QString;

class OknaLekci {
public:
    virtual ~OknaLekci() = default;
    // "Editace lekce", the lesson's properties: OK writes the name and description into the lesson and
    // saves it (a new lesson gets its id there); Esc closes without a change.
    virtual void Edituj(C_skupina& skupina) = 0;
    // The lesson's word window: it loads the lesson's words and lists them.
    virtual void UpravSlovicka(C_skupina& skupina) = 0;
    // "Přidat slovíčko do lekce" with a start text for its search box; it adds words with PridatSlovicko.
    virtual void AddForm(C_skupina& skupina, const QString& hledaneSlovicko) = 0;
    // "Import z QZ3": the words read from a lesson file of the earlier format, matched to dictionary words;
    // new words take their media from the folder Cesta + " files".
    virtual void ImportZQZ3(C_skupina& skupina, const QString& Cesta) = 0;
    // The wait window "Prosím čekejte": shown (true) before a long import step, hidden (false) after it.
    virtual void Cekejte(bool zobrazit) = 0;
};

// The installed windows, or the ones that close at once.
OknaLekci& oknaLekci();
// Installs the windows (the ones that close at once with nullptr) and returns the ones installed before.
OknaLekci* nastavOknaLekci(OknaLekci* okna);
