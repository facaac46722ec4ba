// "Metamorphosis", the word ladder: the player turns a start word into a target word of the same length
// through English words that each differ from the word above in at most one letter. The controller holds
// the pair and its record (the fewest steps), alternates the settings dialog and the game window (both
// through OknaHer) until the dialog closes without a start word, draws random pairs and challenges, and
// stores new records. One instance for the whole run, so the last pair stays for the next dialog.
#pragma once

#include <QString>
#include <cstdint>

namespace games {

class C_hry_Promeny {
public:
    // The record of a pair that has none stored.
    static constexpr int16_t kBezRekordu = 999;
    // The longest word the settings dialog accepts.
    static constexpr int kNejdelsi = 5;

    int16_t Rekord() const { return m_rekord; }
    // False for a pair with no stored record, whose Rekord is only the placeholder kBezRekordu.
    bool MaRekord() const { return m_rekord != kBezRekordu; }
    const QString& RekordOd() const { return m_rekordOd; }
    void NastavRekord(int16_t rekord, const QString& od) {
        m_rekord = rekord;
        m_rekordOd = od;
    }
    void setDelkaSlov(int16_t v) { m_delkaSlov = v; }
    const QString& SlovoA() const { return m_slovoA; }
    void setSlovoA(const QString& v) { m_slovoA = v; }
    const QString& SlovoB() const { return m_slovoB; }
    void setSlovoB(const QString& v) { m_slovoB = v; }

    // Settings and game again and again until the settings dialog leaves SlovoA empty.
    void Spust();
    // Offers a result for the pair: one below the record replaces the pair's row under the logged-in
    // user's name and becomes the record; an equal or weaker one changes nothing.
    void UlozRekord(int16_t mPocetKroku);
    // A stored pair as the challenge; false, changing nothing, when no pair is stored.
    bool PripravVyzvu();
    // Two random dictionary words of DelkaSlov letters; false, changing nothing, with fewer than two.
    bool VygenerujSlova();

    // The positions in which the words differ (letter case ignored), from the first up to the shorter
    // length; the first position always counts, so "" against "a" gives 1.
    static int16_t PocetRozdilnychPismen(const QString& a, const QString& b);

    // What "Ok" of the settings dialog does with a pair: refuses it with a message, ignores it (the same
    // word twice) or accepts it.
    enum class Kontrola { Chyba, Nic, Prijmout };
    static Kontrola KontrolaDvojice(const QString& a, const QString& b, QString& zprava);

private:
    void NactiRekord();

    QString m_slovoA, m_slovoB;
    int16_t m_rekord = 0;
    QString m_rekordOd;
    int16_t m_delkaSlov = 0;
};

} // namespace games
