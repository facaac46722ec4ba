// "Zuvu'd er o Rizo?": the player builds as many words as possible from the letters of one long given
// word. The controller holds the given word, the time limit and the word's record, and alternates the
// settings dialog and the game window (both through OknaHer) until the dialog is left without a word.
// One instance for the whole run, so the limit, the word and the record stay between games.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace games {

class c_hry_cojevkrabici {
public:
    // The shortest and the longest word that "Ok" accepts.
    static constexpr int kNejkratsi = 7, kNejdelsi = 15;
    // The time limits of the settings dialog, in seconds: none, 1, 2 and 5 minutes.
    static constexpr std::array<int16_t, 4> kLimity{0, 60, 120, 300};

    int16_t PocetSekund() const { return m_pocetSekund; }
    void setPocetSekund(int16_t v) { m_pocetSekund = v; }
    const QString& RekordOd() const { return m_rekordOd; }
    int16_t RekordPocet() const { return m_rekordPocet; }
    void NastavRekord(const QString& od, int16_t pocet) {
        m_rekordOd = od;
        m_rekordPocet = pocet;
    }
    const QString& Slovo() const { return m_slovo; }
    void setSlovo(const QString& v) { m_slovo = v; }

    // Settings and game again and again until the settings dialog leaves Slovo empty.
    void Spustit();
    // The record of Slovo from the table.
    void NactiRekord();
    // Stores the score as the record of Slovo under the logged-in user's name.
    void UlozRekord(int16_t nRekord);
    // A stored record as the challenge: its word, holder and score. False, changing nothing, with none.
    bool PripravVyzvu();

    // The seconds of a time-limit entry; any index outside the list counts as the last one.
    static int16_t SekundyLimitu(int index);
    // Why "Ok" refuses the word, or "" when it is accepted.
    static QString KontrolaSlova(const QString& slovo);
    // "Náhodně": the first of 500 dictionary words in random order whose English has no space, comma or
    // apostrophe and at least 7 letters; "" when none qualifies.
    static QString NahodneSlovo();

private:
    QString m_slovo;
    int16_t m_pocetSekund = 0;
    QString m_rekordOd;
    int16_t m_rekordPocet = 0;
};

} // namespace games
