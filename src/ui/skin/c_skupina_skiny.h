// The title-page layouts of lessons: where the lesson chooser writes a lesson's name and description over
// its title picture, how large and in which colour, chosen by the textbook series the name starts with.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class C_Skupina_skiny {
public:
    C_Skupina_skiny();

    // Chooses the row for the lesson's name and prepares the short title; with a title picture the short
    // title loses the series' key and the separator after it.
    void Lekce(const QString& Nazev, bool ObsahujeObrazek);
    bool MuzeZobrazitPopis() const { return m_vybrany < static_cast<int>(m_radky.size()); }
    QString NadpisLekceShort() const { return m_nadpisShort; }
    // The chosen row's number (31, "none", when no key matched).
    int vybranyRadek() const { return m_vybrany; }
    // Whether the name starts with a textbook series' key, whose picture has room for the lesson's texts.
    bool MaKlicSerie() const { return m_vybrany < static_cast<int>(m_radky.size()) - 1; }

    float TitTop() const { return radek().TitTop; }
    float TitLeft() const { return radek().TitLeft; }
    float NameLeft() const { return radek().NameLeft; }
    float NameTop() const { return radek().NameTop; }
    float NameWidth() const { return radek().NameWidth; }
    float NameHeight() const { return radek().NameHeight; }
    // Colours are 0xBBGGRR, or 0x80000012 for the system's button-text colour.
    uint32_t NameForecolor() const { return radek().NameForecolor; }
    int16_t NameSize() const { return radek().NameSize; }
    float DescLeft() const { return radek().DescLeft; }
    float DescTop() const { return radek().DescTop; }
    float DescWidth() const { return radek().DescWidth; }
    float DescHeight() const { return radek().DescHeight; }
    uint32_t DescForeColor() const { return radek().DescForeColor; }
    int16_t DescSize() const { return radek().DescSize; }

    struct Radek {
        QString klic;
        float TitLeft, TitTop, NameLeft, NameTop, NameWidth, NameHeight;
        uint32_t NameForecolor;
        int16_t NameSize;
        float DescLeft, DescTop, DescWidth, DescHeight;
        uint32_t DescForeColor;
        int16_t DescSize;
    };

private:
    const Radek& radek() const { return m_radky[static_cast<size_t>(m_vybrany)]; }
    void NactiNasilne();
    void VyberRadek();

    std::vector<Radek> m_radky;
    int m_vybrany = 0;
    QString m_nazev;
    QString m_nadpisShort;
};
