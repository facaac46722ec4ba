// "RazeDiverer": one game of the letter board for one or two players. Each player lays letters from a
// rack drawn from a bag of 101 letters on a 13 x 13 board; every new run of two or more letters must be
// an English word linked to the centre square. Accepted letters stay for good, the rest return to the
// rack. A letter is always in exactly one place: the bag, one rack or one square. The engine opens its
// dialogs and the board through OknaHer, draws with the given random source and checks words with the
// given dictionary look-up.
#pragma once

#include "games/odpocet_tahu.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class C_zkouseni;

namespace platform {
class RandomSource;
}

namespace games {

class C_hry_scrable {
public:
    using Slovnik = std::function<bool(const QString&)>;

    static constexpr int kVelikost = 13;
    static constexpr int kStred = 6;
    static constexpr int kHracu = 6;
    static constexpr int kSlovVypisu = 101;
    static inline const QString kPocatecniZasobnik = QStringLiteral(
        "aaaaaaaaaeeeeeeeeeeeeiiiiiiiiioooooooouuuuyybbccddddffggghhjkllllmmmmnnnnnnppqrrrrrrsssssttttttvvwwxz");

    C_hry_scrable(platform::RandomSource& nahoda, Slovnik ExistujeSlovo);

    void Zkouseni(C_zkouseni* aZkouseni) { m_zkouseni = aZkouseni; }
    void NastavPocetHracu(int16_t aPocet) { m_pocetHracu = aPocet; }
    int16_t VratPocetHracu() const { return m_pocetHracu; }
    int16_t TimeLimit() const { return m_timeLimit; }
    void setTimeLimit(int16_t aTimeLimit) { m_timeLimit = aTimeLimit; }
    void NastavJmenaHracu(const QString& aJmeno, int Index);
    int16_t PocetPismen() const { return m_pocetPismen; }
    void setPocetPismen(int16_t aPocet) { m_pocetPismen = aPocet; }
    int16_t RekordScore() const { return m_rekordScore; }
    const QString& RekordScoreOd() const { return m_rekordScoreOd; }
    int16_t RekordSlov() const { return m_rekordSlov; }
    const QString& RekordSlovOd() const { return m_rekordSlovOd; }
    // The record label of the board: empty while no score record stands.
    QString TextRekordu() const;

    // Leaves the game: the running test shows the main page of setting 10.
    void KonecHry();
    // Fills the bag and player 0's rack, loads the records, lays the centre vowel, shows the board and,
    // with two players, the player-change dialog; the first countdown starts after it. Nothing more with
    // no rack size.
    void Spustit();
    void ZobrazNastaveni();

    QString ZobrazPismenko(int aX, int aY) const { return policko(aX, aY).Pismenko; }
    bool JeVyhodnoceny(int aX, int aY) const { return policko(aX, aY).Vyhodnoceno; }
    bool JeSpravne(int aX, int aY) const { return policko(aX, aY).Spravne; }
    // Lays a letter of the current rack on an unfixed square (a letter laid there before goes back to the
    // rack); an empty letter clears the square back to the rack. A fixed square, or a letter that is not
    // on the rack, changes nothing. True when the square took the letter or was cleared.
    bool ZapisPismenko(const QString& aPismenko, int aX, int aY);
    // Takes the first such letter off the current rack, into the bag when asked; a letter that is not on
    // the rack changes nothing. True when a letter was taken.
    bool OdstranPismenko(const QString& aPismenko, bool PridatDoZasobniku);
    // Fills the current rack from the bag; an empty bag stops it with "V zásobníku již došla písmenka".
    void DoplnPismenka();
    // The developer aid: the current rack becomes the text in upper case.
    void PodvodSPismenky(const QString& aStr);
    void VymenPismenka();
    static constexpr int VelikostDesky() { return kVelikost; }

    QString ZobrazPismenkaAktualnihoHrace() const { return aktualni().PismenkaHrace; }
    QString ZobrazJmenoAktualnihoHrace() const { return aktualni().Jmeno; }
    int16_t ZobrazScoreAktualnihoHrace() const { return aktualni().Skore; }
    int16_t ZobrazPocetSlovAktualnihoHrace() const { return aktualni().PocetSlov; }
    QString ZobrazJmenoHrace(int Index) const { return hrac(Index).Jmeno; }
    QString ZobrazScoreHrace(int Index) const { return QString::number(hrac(Index).Skore); }
    QString ZobrazPocetSlov(int Index) const { return QString::number(hrac(Index).PocetSlov); }
    QString ZobrazPismenkaHrace(int Index) const { return hrac(Index).PismenkaHrace; }
    int AktualniHrac() const { return m_aktualniHrac; }
    const QString& Zasobnik() const { return m_zasobnik; }

    // Finds, checks and scores the words of the turn, adds them to the current player and sets records.
    void Vyhodnot();
    int16_t VypisSlovPocet() const { return static_cast<int16_t>(m_slova.size()); }
    QString VypisSlovSlovo(int Index) const { return m_slova.at(static_cast<size_t>(Index)).Slovo; }
    bool VypisSlovSpravne(int Index) const;
    int16_t VypisSlovBody(int Index) const { return BodyZaDelku(VypisSlovSlovo(Index).size()); }
    int16_t ScoreTahu() const;
    int16_t SlovVTomtoTahu() const;
    int16_t VypisSlovPocetSpravne() const { return SlovVTomtoTahu(); }
    // After a wrong word nothing of the turn is accepted.
    void VyhodnotVsechnoSpatne();
    // Fixes the accepted letters, returns the others to the rack, passes the turn on (the player-change
    // dialog with two players), refills the new rack and starts its countdown.
    void PripravDalsi();

    static int16_t BodyZaDelku(qsizetype delka);
    // The dictionary look-up the engine checks its words with.
    bool ExistujeSlovo(const QString& slovo) const { return m_existujeSlovo(slovo); }
    OdpocetTahu& odpocet() { return m_odpocet; }

private:
    struct Policko {
        QString Pismenko;
        bool Vyhodnoceno = false;
        bool VeSlove = false;
        bool Spravne = false;
        bool Dotyk = false;
    };
    struct Hrac {
        QString Jmeno;
        QString PismenkaHrace;
        int16_t Skore = 0;
        int16_t PocetSlov = 0;
    };
    struct Slovo {
        QString Slovo;
        int X = 0;
        int Y = 0;
        bool Existuje = false;
    };
    enum class Smer { Vodorovne, Svisle };

    // The board with its empty border of column and row 13.
    const Policko& policko(int x, int y) const { return m_deska.at(static_cast<size_t>(x)).at(static_cast<size_t>(y)); }
    Policko& policko(int x, int y) { return m_deska.at(static_cast<size_t>(x)).at(static_cast<size_t>(y)); }
    const Hrac& hrac(int Index) const { return m_hraci.at(static_cast<size_t>(Index)); }
    const Hrac& aktualni() const { return hrac(m_aktualniHrac); }
    Hrac& aktualni() { return m_hraci.at(static_cast<size_t>(m_aktualniHrac)); }

    void koneckola();
    void ZobrazHru();
    void NactiRekordy();
    void ZkontrolujRekordy();
    // Both settings in one save; false when it failed (the user has been told).
    bool UlozRekord(int cisloHodnoty, int cisloDrzitele, int16_t hodnota, const QString& drzitel);

    void VypisSlova();
    // One pass over the rows or the columns; spoilt runs are recorded wrong when asked to test them.
    void Pruchod(Smer smer, bool testovatZkazene);
    void ZapisSlovo(const QString& slovo, Smer smer, int x, int y);
    void ZapisSlovoSpatne(const QString& slovo, Smer smer, int x, int y);
    void VyhodnotDotykani();
    void VyhodnotDotykaniJednohoPolicka(int x, int y);
    void VycistiSpravnost();

    platform::RandomSource& m_nahoda;
    Slovnik m_existujeSlovo;
    C_zkouseni* m_zkouseni = nullptr;
    std::array<std::array<Policko, kVelikost + 1>, kVelikost + 1> m_deska{};
    std::array<Hrac, kHracu> m_hraci{};
    int m_aktualniHrac = 0;
    int16_t m_pocetHracu = 1;
    bool m_spatneSlovo = false;
    int16_t m_timeLimit = 0;
    std::vector<Slovo> m_slova;
    int16_t m_pocetPismen = 0;
    QString m_zasobnik;
    int16_t m_rekordSlov = 0;
    QString m_rekordSlovOd;
    int16_t m_rekordScore = 0;
    QString m_rekordScoreOd;
    OdpocetTahu m_odpocet;
};

} // namespace games
