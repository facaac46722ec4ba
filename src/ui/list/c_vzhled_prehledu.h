// The column layout of a list: up to 31 column records saying which cell of an item is drawn where and
// how, the heights of an ordinary and of the current item, and how many records each uses. One loader per
// list kind fills in that kind's fixed layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One column record. Typobsahu: 0 text, 2 picture, 3 pronunciation glyphs; Vpozice / Hpozice: 0 from the
// top / left by Y / X, 1 the middle, 2 from the bottom / right; VCentrovani / Hcentrovani: 0 centred on
// the point, 1 starting there, 2 ending there; Width of a text: 0 unlimited, > 0 that wide, < 0 up to
// its absolute value before the drawing area's right side.
struct Sloupec {
    int16_t ItemPolozky = 0;
    int32_t Typobsahu = 0;
    float X = 0;
    float Y = 0;
    int32_t VCentrovani = 0;
    int32_t Hcentrovani = 0;
    int32_t Vpozice = 0;
    int32_t Hpozice = 0;
    int32_t ZpusobVykreslovaniObr = 0; // 1 AND, 2 OR, otherwise copy
    float MaxSirkaObrazku = 0;
    float maxVyskaobrazku = 0;
    float Width = 0;
    int16_t Velpisma = 0;
    bool Tucne = false;
    bool Kurziva = false;
    bool Podtrzeni = false;

    bool operator==(const Sloupec&) const = default;
};

class C_vzhledPrehledu {
public:
    static constexpr int kPocetZaznamu = 31;

    C_vzhledPrehledu();

    // Record Index, 0 to 30.
    const Sloupec& Zaznam(int Index) const { return m_zaznamy.at(static_cast<std::size_t>(Index)); }

    int16_t ItemPolozky(int Index) const { return Zaznam(Index).ItemPolozky; }
    void setItemPolozky(int Index, int16_t aItemPolozky) { upravit(Index).ItemPolozky = aItemPolozky; }
    float X(int Index) const { return Zaznam(Index).X; }
    void setX(int Index, float aX) { upravit(Index).X = aX; }
    float Y(int Index) const { return Zaznam(Index).Y; }
    void setY(int Index, float aY) { upravit(Index).Y = aY; }
    int32_t VCentrovani(int Index) const { return Zaznam(Index).VCentrovani; }
    void setVCentrovani(int Index, int32_t aCentrovani) { upravit(Index).VCentrovani = aCentrovani; }
    int32_t Hcentrovani(int Index) const { return Zaznam(Index).Hcentrovani; }
    void setHcentrovani(int Index, int32_t aCentrovani) { upravit(Index).Hcentrovani = aCentrovani; }
    int32_t Hpozice(int Index) const { return Zaznam(Index).Hpozice; }
    void setHpozice(int Index, int32_t aPozice) { upravit(Index).Hpozice = aPozice; }
    int32_t Vpozice(int Index) const { return Zaznam(Index).Vpozice; }
    void setVpozice(int Index, int32_t aPozice) { upravit(Index).Vpozice = aPozice; }
    int16_t Velpisma(int Index) const { return Zaznam(Index).Velpisma; }
    void setVelpisma(int Index, int16_t aPismo) { upravit(Index).Velpisma = aPismo; }
    bool Tucne(int Index) const { return Zaznam(Index).Tucne; }
    void setTucne(int Index, bool aTucne) { upravit(Index).Tucne = aTucne; }
    bool Kurziva(int Index) const { return Zaznam(Index).Kurziva; }
    void setKurziva(int Index, bool aKurziva) { upravit(Index).Kurziva = aKurziva; }
    bool Podtrzeni(int Index) const { return Zaznam(Index).Podtrzeni; }
    void setPodtrzeni(int Index, bool aPodtrzeni) { upravit(Index).Podtrzeni = aPodtrzeni; }
    int32_t Typobsahu(int Index) const { return Zaznam(Index).Typobsahu; }
    void setTypobsahu(int Index, int32_t aTyp) { upravit(Index).Typobsahu = aTyp; }
    // Written only by the loaders.
    float Width(int Index) const { return Zaznam(Index).Width; }
    float MaxSirkaObrazku(int Index) const { return Zaznam(Index).MaxSirkaObrazku; }
    float maxVyskaobrazku(int Index) const { return Zaznam(Index).maxVyskaobrazku; }
    int32_t ZpusobVykreslovaniObr(int Index) const { return Zaznam(Index).ZpusobVykreslovaniObr; }

    int16_t VelPolozky() const { return m_velPolozky; }
    void setVelPolozky(int16_t aVelPolozky) { m_velPolozky = aVelPolozky; }
    int16_t VelPolozkyAktualni() const { return m_velPolozkyAktualni; }
    void setVelPolozkyAktualni(int16_t aVelPolozkyAktualni) { m_velPolozkyAktualni = aVelPolozkyAktualni; }
    int16_t PocetSloupcu() const { return m_pocetSloupcu; }
    void setPocetSloupcu(int16_t aPocetSloupcu) { m_pocetSloupcu = aPocetSloupcu; }
    int16_t PocetSloupcuAktualni() const { return m_pocetSloupcuAktualni; }
    void setPocetSloupcuAktualni(int16_t aPocetSloupcuAktualni) {
        m_pocetSloupcuAktualni = aPocetSloupcuAktualni;
    }

    // The loaders, one per list kind.
    void NactiVypisSkupin();            // lessons
    void NactiVypisSlovicek();          // words (and generic rows numbered as words)
    void NactiVypisSlovicekTiskSmall(); // printed words, compact
    void NactiVypisSlovicekTisk();      // printed words, large
    void NactiVypisZkouseni();          // test types (and the media chooser's rows)
    void NactiVypisHer();               // games
    void NactiVypisStitku();            // lesson groups
    void NactiVypisSlovicekDoHer();     // word lists inside games
    void NactiVypisUzivatelu();         // users of the login window

    struct Radek;
    struct Rozmery;

private:
    Sloupec& upravit(int Index) { return m_zaznamy.at(static_cast<std::size_t>(Index)); }
    void reset();
    template <std::size_t N> void nacti(const Radek (&radky)[N], const Rozmery& rozmery);

    std::array<Sloupec, kPocetZaznamu> m_zaznamy{};
    int16_t m_velPolozky = 0;
    int16_t m_velPolozkyAktualni = 0;
    int16_t m_pocetSloupcu = 0;
    int16_t m_pocetSloupcuAktualni = 0;
};
