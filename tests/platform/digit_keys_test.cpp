// The digit of a key under the US and the Czech layout: as X reports the physical key, and as a key event
// made without it names the key by its digit or its Czech character.
#include "platform/digit_keys.h"

#include <gtest/gtest.h>

namespace {

struct Klavesa {
    const char* popis;
    int key;
    Qt::KeyboardModifiers modifikatory;
    quint32 xKod; // 0: no native scan code
    const char16_t* text;
    int cislice;
};

QKeyEvent udalost(const Klavesa& k) {
    return QKeyEvent(QEvent::KeyPress, k.key, k.modifikatory, k.xKod, 0, 0, QString::fromUtf16(k.text));
}

// As the X server reports the keys, the row's key codes running from 10 (key 1) to 19 (key 0).
TEST(DigitKeys, OnXTheMainRowsPhysicalKeyGivesItsDigitWhateverTheLayout) {
    const Klavesa klavesy[] = {
        {"US 1", Qt::Key_1, Qt::NoModifier, 10, u"1", 1},
        {"US Alt+7", Qt::Key_7, Qt::AltModifier, 16, u"7", 7},
        {"US Shift+3 is #", Qt::Key_NumberSign, Qt::ShiftModifier, 12, u"#", 3},
        {"US 0", Qt::Key_0, Qt::NoModifier, 19, u"0", 0},
        {"cz +", Qt::Key_Plus, Qt::NoModifier, 10, u"+", 1},
        {"cz ž", 0x17D, Qt::NoModifier, 15, u"ž", 6},
        {"cz Alt+ž", 0x17D, Qt::AltModifier, 15, u"ž", 6},
        {"cz Shift+š is 3", Qt::Key_3, Qt::ShiftModifier, 12, u"3", 3},
        {"cz é", Qt::Key_Eacute, Qt::NoModifier, 19, u"é", 0},
        {"fr & on key 1", Qt::Key_Ampersand, Qt::NoModifier, 10, u"&", 1},
        {"keypad 4", Qt::Key_4, Qt::KeypadModifier, 83, u"4", 4},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 86, u"+", -1},
        {"keypad 4 without Num Lock", Qt::Key_Left, Qt::KeypadModifier, 83, u"", -1},
        {"US Shift+= is +", Qt::Key_Plus, Qt::ShiftModifier, 21, u"+", -1},
        {"cz ě on the key of = elsewhere", 0x11A, Qt::NoModifier, 21, u"ě", -1},
        {"US q", Qt::Key_Q, Qt::NoModifier, 24, u"q", -1},
        {"F1", Qt::Key_F1, Qt::NoModifier, 67, u"", -1},
    };
    for (const Klavesa& k : klavesy)
        EXPECT_EQ(platform::digitOfKey(udalost(k), true), k.cislice) << k.popis;
}

// Without the physical key, as on another platform or for an event a program made.
TEST(DigitKeys, WithoutAnXKeyCodeTheDigitOrTheCzechCharacterOfTheMainRowCounts) {
    const Klavesa klavesy[] = {
        {"1", Qt::Key_1, Qt::NoModifier, 0, u"1", 1},
        {"Shift+9", Qt::Key_9, Qt::ShiftModifier, 0, u"9", 9},
        {"+", Qt::Key_Plus, Qt::NoModifier, 0, u"+", 1},
        {"ě", 0x11A, Qt::NoModifier, 0, u"ě", 2},
        {"š", 0x160, Qt::NoModifier, 0, u"š", 3},
        {"č", 0x10C, Qt::NoModifier, 0, u"č", 4},
        {"ř", 0x158, Qt::NoModifier, 0, u"ř", 5},
        {"Alt+ž without its text", 0x17D, Qt::AltModifier, 0, u"", 6},
        {"ý", Qt::Key_Yacute, Qt::NoModifier, 0, u"ý", 7},
        {"á", Qt::Key_Aacute, Qt::NoModifier, 0, u"á", 8},
        {"í", Qt::Key_Iacute, Qt::NoModifier, 0, u"í", 9},
        {"é", Qt::Key_Eacute, Qt::NoModifier, 0, u"é", 0},
        {"Caps Lock's Ě", 0x11A, Qt::NoModifier, 0, u"Ě", 2},
        {"keypad 8", Qt::Key_8, Qt::KeypadModifier, 0, u"8", 8},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 0, u"+", -1},
        {"ú, the key after the row", Qt::Key_Uacute, Qt::NoModifier, 0, u"ú", -1},
        {"e", Qt::Key_E, Qt::NoModifier, 0, u"e", -1},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, u"\x1b", -1},
    };
    for (const Klavesa& k : klavesy) {
        EXPECT_EQ(platform::digitOfKey(udalost(k), false), k.cislice) << k.popis;
        EXPECT_EQ(platform::digitOfKey(udalost(k), true), k.cislice) << k.popis << ", no X key code given";
    }
}

} // namespace
