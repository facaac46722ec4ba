// An ordered list of at most 2000 words together with the filter and sort model that says which words to
// load and in which order. The word store turns the model into its query; the list view and printing show
// the words.
#pragma once

#include "vocabulary/sloty_kolekce.h"

#include <QString>
#include <cstdint>

class C_slovicko;

class C_slovicko_kolekce {
public:
    static constexpr int kKapacita = 2000;

    C_slovicko_kolekce();
    ~C_slovicko_kolekce();
    C_slovicko_kolekce(const C_slovicko_kolekce&) = delete;
    C_slovicko_kolekce& operator=(const C_slovicko_kolekce&) = delete;

    // Filter and sort properties; VychoziNastaveni gives their defaults.
    QString Filtr() const { return m_filtr; }
    void SetFiltr(const QString& v) { m_filtr = v; }
    bool FiltrCesky() const { return m_filtrCesky; }
    void SetFiltrCesky(bool v) { m_filtrCesky = v; }
    int16_t Limit() const { return m_limit; }
    void SetLimit(int16_t v) { m_limit = v; }
    QString FiltrIdwIN() const { return m_filtrIdwIN; }
    void SetFiltrIdwIN(const QString& v) { m_filtrIdwIN = v; }
    // 0 English word, 1 most wrong answers, 2 as 0, 3 most answers, 4 level, 5 random, 6 recent success,
    // 7 word length and level weight.
    int32_t RaditPodle() const { return m_raditPodle; }
    void SetRaditPodle(int32_t v) { m_raditPodle = v; }
    bool PouzePouzita() const { return m_pouzePouzita; }
    void SetPouzePouzita(bool v) { m_pouzePouzita = v; }
    int16_t DelkaSlova() const { return m_delkaSlova; }
    void SetDelkaSlova(int16_t v) { m_delkaSlova = v; }
    int16_t FiltrDatumVetsi() const { return m_filtrDatumVetsi; }
    void SetFiltrDatumVetsi(int16_t v) { m_filtrDatumVetsi = v; }
    int16_t FiltrDatumMensi() const { return m_filtrDatumMensi; }
    void SetFiltrDatumMensi(int16_t v) { m_filtrDatumMensi = v; }
    int32_t FiltrSlovniDruh() const { return m_filtrSlovniDruh; }
    void SetFiltrSlovniDruh(int32_t v) { m_filtrSlovniDruh = v; }
    bool FiltrPresne() const { return m_filtrPresne; }
    void SetFiltrPresne(bool v) { m_filtrPresne = v; }
    bool FiltrSpecial() const { return m_filtrSpecial; }
    void SetFiltrSpecial(bool v) { m_filtrSpecial = v; }
    bool FiltrZvuk() const { return m_filtrZvuk; }
    void SetFiltrZvuk(bool v) { m_filtrZvuk = v; }
    bool FiltrObrazek() const { return m_filtrObrazek; }
    void SetFiltrObrazek(bool v) { m_filtrObrazek = v; }
    int32_t Uroven() const { return m_uroven; }
    void SetUroven(int32_t v) { m_uroven = v; }
    // How Uroven applies: 0 exactly, 1 one level either side, 2 or higher, 3 or lower.
    int32_t UrovenOmezeni() const { return m_urovenOmezeni; }
    void SetUrovenOmezeni(int32_t v) { m_urovenOmezeni = v; }

    // The list source.
    int16_t Count() const { return static_cast<int16_t>(m_sloty.Pocet()); }
    C_slovicko* Item(int16_t Index) const;

    // Appends a new word of that id; once 2000 words are held it replaces the last one.
    C_slovicko* Add(int64_t aId);
    void clear();
    void VychoziNastaveni();
    void NactiVse();
    // Loads by parts, for a list that shows the first words at once and asks for more as it scrolls: the
    // first pocet words of the same order as NactiVse, then the next pocet after those held, until the
    // order or the room ends. For an order that stays the same from load to load (not sort 5). NactiDalsi
    // answers whether it added words.
    void NactiZacatek(int16_t pocet);
    bool NactiDalsi(int16_t pocet);
    bool MaDalsi() const { return m_maDalsi; }
    void PridejSkupinu(const QString& Skupina);
    void NactiSkupinu(const QString& Skupina);

    // The average level weight of the words held, summed as the lessons have always summed it.
    double UrovenNormalizovana() const;
    int16_t CountVysvetleni() const;
    int16_t CountVyslovnost() const;
    int16_t CountObrazek() const;
    int16_t CountZvuk() const;
    // How many of the words held pass the test.
    template <typename Podminka> int32_t Spocitej(Podminka podminka) const {
        int32_t n = 0;
        for (int32_t i = 0; i < m_sloty.Pocet(); ++i)
            if (podminka(*m_sloty.Polozka(i)))
                ++n;
        return n;
    }

    void Tisk();
    // The header followed by the items of the words, written to the file of that name in a folder the
    // user chooses. Returns false when nothing was written (chooser closed, or the file failed, which
    // is shown).
    bool Export(const QString& NazevPopisLekce = QString(), const QString& NazevSouboru = QString());
    // The text that Export writes.
    QString ExportText(const QString& NazevPopisLekce) const;

private:
    SlotyKolekce<C_slovicko, kKapacita> m_sloty;

    QString m_filtr;
    bool m_filtrCesky = false;
    int16_t m_limit = -1;
    QString m_filtrIdwIN;
    int32_t m_raditPodle = 0;
    bool m_pouzePouzita = false;
    int16_t m_delkaSlova = -1;
    int16_t m_filtrDatumVetsi = -1;
    int16_t m_filtrDatumMensi = -1;
    int32_t m_filtrSlovniDruh = 0;
    bool m_filtrPresne = false;
    bool m_filtrSpecial = false;
    bool m_filtrZvuk = false;
    bool m_filtrObrazek = false;
    int32_t m_uroven = 0;
    int32_t m_urovenOmezeni = 0;
    bool m_maDalsi = false;
};
