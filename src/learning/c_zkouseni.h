// A test type: its name, description and 32 settings, saving it as the user's own copy of its preset,
// restoring the preset, and copying a type into another. The same class is the running test: the selected
// words with their counts and grade (zkouseni_sada.cpp), the choice of the next word
// (zkouseni_planovani.cpp), judging and recording answers (zkouseni_posouzeni.cpp), and starting and
// ending tests and games (zkouseni_prubeh.cpp).
#pragma once

#include "learning/nastaveni_zkouseni.h"
#include "vocabulary/zkouseni_pro_slovicko.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class C_slovicko;
class C_slovicko_kolekce;

// Why SpustZkouseni did or did not open the test window.
enum class VysledekSpusteni {
    Spusteno,      // the test window is shown
    NicNevybrano,  // no word is selected
    ZadnyTyp,      // the user has no test type at all (said so)
    Zruseno,       // the chooser was closed without a choice
    VseZnamo,      // every usable word already starts at knowledge 100 or more
    ZadneSlovicko, // the chosen type leaves no selected word usable
};

class C_zkouseni final : public ZkouseniProSlovicko {
public:
    // What is done with the selected words.
    static constexpr int32_t kNic = 0, kTest = 1, kKrizovka = 2, kObesenec = 3, kKrabice = 4, kPromeny = 5,
                             kScrable = 7;
    // Judgement codes of a typed answer.
    static constexpr int32_t kSpravne = 0, kSpatne = 1, kPreklep = 2, kSynonymum = 3;
    static constexpr int kPocetObrazku = 8;

    C_zkouseni();
    ~C_zkouseni() override;
    C_zkouseni(const C_zkouseni&) = delete;
    C_zkouseni& operator=(const C_zkouseni&) = delete;

    // ---- The test type.

    // The key of the row this type was loaded from. The stored key is 16-bit, but the database hands out
    // a new key at every save, so it is held wider.
    int32_t ID() const { return m_id; }
    void setID(int32_t id) { m_id = id; }
    // The key of the preset this type belongs to; a preset's own key.
    int32_t ID_puvodni() const { return m_idPuvodni; }
    void setID_puvodni(int32_t id) { m_idPuvodni = id; }
    const QString& Nazev() const { return m_nazev; }
    void setNazev(const QString& nazev) { m_nazev = nazev; }
    const QString& Popis() const { return m_popis; }
    void setPopis(const QString& popis) { m_popis = popis; }

    // Each setting is read and written by its name: Nastaveni().FiltrJenJednou.
    const NastaveniZkouseni& Nastaveni() const { return m_nastaveni; }
    NastaveniZkouseni& Nastaveni() { return m_nastaveni; }

    // Saves this type as the current user's version of its preset; false when the database could not
    // store it (the user was told why).
    bool Uloz();
    // Drops the user's version and loads the preset into this object; when the preset is gone, says so
    // and keeps both the user's row and this object.
    void PuvodniNastaveni();
    // Takes the id, the name and all 32 settings of another type; keeps ID_puvodni and Popis.
    void NastavZkouseniPodle(const C_zkouseni& aZkouseni);

    // ---- The selected words, counts and grade.

    int32_t ZpusobNalozeniSeSlovicky() const { return m_zpusobNalozeni; }
    void setZpusobNalozeniSeSlovicky(int32_t v) { m_zpusobNalozeni = v; }
    // The id every answer row of this object carries: the highest stored run id plus one, drawn at the
    // first use and kept for the life of the object. Held 32-bit, so a stored 32767 is no obstacle.
    int32_t IDZkouseni() const override;
    void setIDZkouseni(int32_t v) { m_idZkouseni = v; }
    // Answers recorded since the last clear or RestoreSet.
    int32_t AktualniKolo() const override { return m_aktualniKolo; }

    void PridatSkupinu(const QString& Skupina);
    int Count() const;
    // The selected word at an index; none, with a trace line, for an index without a word.
    C_slovicko* Item(int Index) const;
    C_slovicko_kolekce& Kolekce_slovicek() const;
    // Lends this object another collection (the chooser lends the running test's to every listed type);
    // nullptr gives it back its own. The lender keeps the collection alive while it is lent.
    void setKolekce_slovicek(C_slovicko_kolekce* kolekce);
    // Empties the selection; RestoreSet only puts the filter and sort back. Both restart the answer count.
    void clear();
    void RestoreSet();

    int CountGames() const;
    // The usable words, counted once per object (and again after Nastav changed the settings).
    int CountMuzeOdstraneno();
    int CountMuze();
    int CountVeZkouseni();
    int CountNevyzkouseno();
    int CountSpravne();
    int CountSpravneBezChyb();
    int CountVyrazeno() const;
    // A test type's row in a list of types: 0 the name, 1 the description, 2 how many of the selected words
    // it would test; any other cell is empty.
    QString SeznamPolozka(int Index);
    // The share of right last answers among the asked words, 0 to 100; 100 with none asked.
    int Znamka() const;
    // The average knowledge of the usable words, each capped at 100 and counted once answered.
    int CelkovaZnalost();
    // True while no word of the run has an answer: before the first one and again after a restart.
    bool NicNezodpovezeno() const;
    // The grade as user setting 35 shows it: 0 the overall knowledge and "%", 1 the mark, 2 the letter;
    // for 1 and 2 "-" while no word has an answer; empty for any other setting.
    QString TextZnamky();
    // The colour (0xBBGGRR) of a mark or letter; none for a percentage, "-" or any other setting.
    std::optional<uint32_t> BarvaZnamky() const;

    // ---- Scheduling.

    bool MuzePouzitSlovicko(C_slovicko& aSlovicko) const;
    bool JeKonec();
    // Chooses the next word and makes it the current one; none when no word is usable.
    C_slovicko* DalsiSlovicko();
    C_slovicko* AktualniSlovicko() const { return m_aktualni; }
    void VygenerujNahodu();

    // ---- Judging and recording answers.

    // Judges a typed answer to the current word: kSpravne, kSpatne, kPreklep or kSynonymum. With English
    // expected the answer is tidied in place.
    int32_t PosudSpravnost(QString& Odpoved);
    // The stored word that the last typed answer turned out to be, or none.
    C_slovicko* SlovickoSpatne() const { return m_slovickoSpatne; }
    // Judges an irregular form of type 1 past tense, 2 participle, 3 plural: 0 exactly equal, else 1.
    int32_t PosudSpravnostNepravidelne(const QString& Odpoved, int16_t Typ);
    // Record the answer to the current word; false when the database could not store it (the user was
    // told why): the word and the round count are as they were.
    bool OdpovedSpatna(const QString& Odpoved = QString());
    bool OdpovedSpravna(const QString& Odpoved = QString());
    // Judges and records a picked picture; true when it was the right one.
    bool PosudSpravnostVyber(int VybraneCislo);
    int SlovickoVyberuSpravne() const { return m_spravneMisto; }

    // ---- Starting and ending tests, hints, pictures and games.

    VysledekSpusteni SpustZkouseni(bool PouzeHry = false);
    // The chooser when user setting 2 is on, else the type of setting 5; false when there is no type.
    bool VyberTypZkouseniAuto();
    // Shows the chooser until it is closed or gives an acceptable choice, and applies that choice. Before a
    // start or restart (PredStartem) the listed types count the words as the reset that follows leaves them,
    // so words already answered in a run that asks each word once count again.
    void VyberTypZkouseni(bool ZobrazitHry, bool PredStartem = false);
    // Why a choice of the chooser cannot go ahead, as the message the user is shown; empty when it can. A
    // test type (typ) needs more than 5 usable words, more than 10 with pictures; the crossword and
    // hangman need 16 selected words fit for letter games. Any other choice is never refused.
    QString ProcOdmitnout(int32_t ZpusobNalozeni, C_zkouseni* typ);
    // Starts the game of the current mode; true only when "RazeDiverer" opened as a page.
    bool SpustHru();
    void NapovedaKrizovka();
    void NapovedaObesenec();
    void NapovedaVyhlaskovat();
    // The eight pictures for the current word. With fewer than seven other usable words with distinct
    // pictures the test ends through the end dialog and the result is false.
    bool GenerujVyber();
    bool JizPouzito(const C_slovicko& aSlovicko, int vPocet) const;
    C_slovicko* SlovickoVyberu(int Index) const;
    void UkonciZkouseni();
    void KonecZkouseni();
    // The settings dialog; true when the user chose to start without saving.
    bool Nastav();
    void NeukladatASpustit() { m_neukladatASpustit = true; }
    void NastavPamet();
    void ZobrazPrehled();

    // What an answer reads of the test (ZkouseniProSlovicko).
    int32_t PrirustekSMT() const override { return m_nastaveni.PrirustekSMT; }
    int32_t PrirustekMTM() const override { return m_nastaveni.PrirustekMTM; }
    int32_t PrirustekLTM() const override { return m_nastaveni.PrirustekLTM; }
    int32_t MiraNahody() const override { return m_nastaveni.MiraNahody; }
    int32_t PotlacOpakovani() const override { return m_nastaveni.PotlacOpakovani; }
    bool ZvukNaZacatku() const override { return m_nastaveni.ZvukNaZacatku; }
    bool OcekavanaAnglicky() const override { return m_nastaveni.OcekavanaAnglicky; }
    int32_t ZpusobZkouseni() const override { return m_nastaveni.ZpusobZkouseni; }
    bool VysvetleniNaZacatku() const override { return m_nastaveni.VysvetleniNaZacatku; }
    bool ObrazekNaZacatku() const override { return m_nastaveni.ObrazekNaZacatku; }
    bool ZobrazPrvni() const override { return m_nastaveni.ZobrazPrvni; }

private:
    // Usable as the figures shown to the user see it: a word answered under FiltrJenJednou still counts.
    bool JePouzitelneProPrehled(C_slovicko& aSlovicko) const;
    int NajdiNejmensiIndex() const;
    bool zaznamenej(bool Spravne, const QString& Odpoved);
    // The crossword or hangman of the current mode, settings first; the used-in-game marks are cleared
    // afterwards.
    void HrajKrizovkuNeboObesence(bool SpustenoZHer);
    void ResetPouzitoVeHre();

    int32_t m_id = 0;
    int32_t m_idPuvodni = 0;
    QString m_nazev;
    QString m_popis;
    NastaveniZkouseni m_nastaveni;

    std::unique_ptr<C_slovicko_kolekce> m_vlastniKolekce;
    C_slovicko_kolekce* m_kolekce = nullptr;
    C_slovicko* m_aktualni = nullptr;
    C_slovicko* m_slovickoSpatne = nullptr;
    std::unique_ptr<C_slovicko_kolekce> m_nalezena;
    int32_t m_aktualniKolo = 0;
    mutable std::optional<int32_t> m_idZkouseni;
    int32_t m_zpusobNalozeni = kNic;
    int m_pocetMuzeOdstraneno = -1;
    std::array<C_slovicko*, kPocetObrazku> m_vyber{};
    int m_spravneMisto = 0;
    bool m_neukladatASpustit = false;
    bool m_pocitatPoResetu = false;
};
