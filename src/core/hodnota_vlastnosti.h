// One value of a user's numbered setting: a Boolean, a 16-bit integer or a text, with the conversions that
// readers of the settings rely on (a true Boolean reads as -1 and as "True", a text of digits as a number).
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

enum class TypVlastnosti { Boolean = 0, Cislo = 1, Text = 2 };

class HodnotaVlastnosti {
public:
    // A new slot: the Boolean false.
    HodnotaVlastnosti() = default;
    static HodnotaVlastnosti boolean(bool hodnota);
    static HodnotaVlastnosti cislo(int16_t hodnota);
    static HodnotaVlastnosti text(const QString& hodnota);

    TypVlastnosti typ() const { return m_typ; }

    // "True" and "False" in any letter case, and numbers other than 0, read as true; any other text as false.
    bool toBool() const;
    // A true Boolean is -1. A text that holds a number gives it rounded half to even (settings 40 and 41
    // can hold widths beyond 16 bits); any other text gives 0.
    int32_t toInt() const;
    // "True" or "False", an integer in decimal, or the text itself.
    QString toString() const;

    bool operator==(const HodnotaVlastnosti& other) const = default;

private:
    TypVlastnosti m_typ = TypVlastnosti::Boolean;
    bool m_boolean = false;
    int16_t m_cislo = 0;
    QString m_text;
};

// The text form of a value that a caller hands to the store: how it is written to a row and traced.
// A Boolean is "True" or "False", a number its shortest decimal text, a text itself.
QString textHodnoty(const QVariant& hodnota);
