// "Editace lekce": the words of one lesson. The user adds words ("Přidat" opens the add-word window,
// which shows each added word here as current), edits the lesson's name and description, prints and
// exports it, opens a word's card or editor and removes words without a question. The list reads the
// lesson itself, so it always shows the lesson's current word list. The current position (AktualniIndex)
// is kept by the caller across openings.
#pragma once

#include "windows/lessons/okno_seznamu_slovicek.h"

#include <cstdint>

class C_skupina;

namespace windows {

class frmSkupinaSlovicka : public OknoSeznamuSlovicek {
    Q_OBJECT
public:
    frmSkupinaSlovicka(C_skupina& skupina, int16_t& AktualniIndex, QWidget* parent = nullptr);

    C_skupina& Skupina() const { return m_skupina; }
    // Reloads the lesson's words and shows them from AktualniIndex, kept within the list.
    void ZobrazSlovicka();

private:
    void ribbonClick(const QString& Idstr);
    void dalsiKlavesa(int klavesa) override;
    void poUprave() override;
    void OdeberSlovicko();
    void pridat();

    C_skupina& m_skupina;
    int16_t& m_aktualniIndex;
};

} // namespace windows
