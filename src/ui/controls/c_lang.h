// The Czech help texts of the tool bar buttons, looked up by the button's icon number (0 to 70). Numbers
// without a text give the empty text, and a button carrying one shows no tip.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

class C_lang {
public:
    static constexpr int kPocet = 71;

    C_lang();

    // Index 0 to 70; anything else is a program error and gives the empty text.
    QString TTT(int16_t Index) const;

private:
    std::array<QString, kPocet> m_texty;
};

// The one object of the run, made at the first use.
const C_lang& Lang();
