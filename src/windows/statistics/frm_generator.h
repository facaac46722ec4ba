// "Generování lekce", main page 1: a random draw of words from the whole word store, limited by level and
// match, part of speech, recording and picture (settings 12 to 15, 36 and 37, set in "Filtr"). The draw
// fills the running test's own collection, which the page empties when it is handed over, so the page
// always opens empty and "Spustit zkoušení" tests exactly the drawn words.
#pragma once

#include "windows/statistics/stranka_slovicek.h"

namespace windows {

class frmGenerator final : public StrankaSlovicek {
    Q_OBJECT
public:
    frmGenerator();

protected:
    void Nacti() override;
    void SpustitZkouseni() override;

private:
    void VygenerujLekci();
    void ribbonClick(const QString& Idstr);
};

} // namespace windows
