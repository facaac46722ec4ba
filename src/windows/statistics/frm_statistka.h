// "Revize", main page 3: the words the user has answered, in one of four orders, cut to a number of words
// and, when set, to the words answered within a window of days (settings 6 to 9). The list is the running
// test's own collection, so "Spustit zkoušení" tests exactly the listed words, exclusions included.
#pragma once

#include "windows/statistics/stranka_slovicek.h"

namespace windows {

class frmStatistka final : public StrankaSlovicek {
    Q_OBJECT
public:
    frmStatistka();

protected:
    void Nacti() override;
    void SpustitZkouseni() override;

private:
    void ObnovSeznam();
    void ribbonClick(const QString& Idstr);
    void zmenaPoctu(const QString& text);

    // Off until the first refresh has put the limit into the count box, which starts with a text of
    // its own; on again while a refresh writes it.
    bool m_poctyPrijima = false;
};

} // namespace windows
