// The Hangman word groups of game.dat in the program folder: one group a line, its name, "@" and the ids
// of its words separated by commas. Read once after the login; the groups never change afterwards.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace games {

class c_Hry_skupiny_slovicek {
public:
    static constexpr int kMaxSkupin = 101;

    // Reads the file; a missing, empty or unreadable file gives no groups.
    explicit c_Hry_skupiny_slovicek(const QString& cesta);

    int16_t Pocet() const { return static_cast<int16_t>(m_skupiny.size()); }
    int16_t Aktualni() const { return m_aktualni; }
    void setAktualni(int16_t v) { m_aktualni = v; }
    // The current group's name and id list; empty for a number without a group.
    QString GetNazev() const;
    QString GetSlovicka() const;

private:
    struct Skupina {
        QString nazev;
        QString slovicka;
    };
    void SkupinaAdd(const QString& radek);

    std::vector<Skupina> m_skupiny;
    int16_t m_aktualni = 0;
};

} // namespace games
