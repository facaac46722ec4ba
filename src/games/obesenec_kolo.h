// One Hangman puzzle without its window: the secret word, the tried characters, the wrong tries, the
// display text, the tried list and the offer of eight letters. A character can be tried when its code,
// upper-case letters folded to lower case, lies from 65 to 122; any other character of the word (a
// space, a digit, "-", "'", ".", an accented letter) is shown from the start.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace games {

class ObesenecKolo {
public:
    static constexpr int kDelkaNabidky = 8;
    static constexpr int kPosledniObrazek = 9;

    // True when the word holds a character that can be tried, so that a puzzle on it can be solved.
    static bool LzeHadat(const QString& slovo);

    // Starts a puzzle on the word with that many wrong tries allowed, and draws the first offer.
    void Zacni(const QString& tajenka, int16_t povoleneChyby);

    // A try with a character: ignored after the end and for a character that cannot be tried. A repeated
    // try costs nothing. False when ignored.
    bool ZkusPismeno(QChar znak);

    const QString& Tajenka() const { return m_tajenka; }
    // The word as the tiles show it: tried letters and untriable characters in upper case, "_" for the
    // rest; after a loss the whole word in upper case.
    QString Zobrazeni() const;
    // Every tried character in upper case, in the order of the codes.
    QString Pouzita() const;
    const QString& Nabidka() const { return m_nabidka; }
    // The wrong tries so far; the last stage picture once the puzzle is lost.
    int16_t Chyby() const { return m_chyby; }
    bool Konec() const { return m_vyreseno || m_prohra; }
    bool Vyreseno() const { return m_vyreseno; }
    bool Prohra() const { return m_prohra; }

private:
    static int pozice(QChar znak);
    bool zkouseno(QChar znak) const;
    bool kompletni() const;
    void posud();
    void VygenerujNabidku();
    QChar NahodnePismeno(const QString& kandidat) const;

    QString m_tajenka;
    std::array<bool, 58> m_zkouseno{};
    int16_t m_povolene = 9;
    int16_t m_chyby = 0;
    bool m_vyreseno = false;
    bool m_prohra = false;
    QString m_nabidka;
};

} // namespace games
