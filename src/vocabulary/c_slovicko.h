// One word: its stored fields and note, display texts and list pictures, media, lazily loaded example
// sentences, irregular forms and wrong answers, statistics per memory kind, the per-test state of the
// running test, and the operations that open its windows and store it.
#pragma once

#include "core/media_objects.h"
#include "vocabulary/c_slovicko_veta.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ZkouseniProSlovicko;

// The media service reads the word through SlovickoMedia.
class C_slovicko : public SlovickoMedia {
public:
    // Memory kinds: 0 overall, 1 sound, 2 spelling, 3 meaning, 4 translation, 5 irregular forms.
    static constexpr int kPocetPameti = 6;
    static constexpr int kPocetPreklepu = 11;
    // A word holds at most this many example sentences and as many irregular forms.
    static constexpr int kNejviceVet = 11;
    // Ids of words that users create start here.
    static constexpr int64_t kPrvniUzivatelske = 1000000;

    C_slovicko();
    ~C_slovicko() override;
    C_slovicko(const C_slovicko&) = delete;
    C_slovicko& operator=(const C_slovicko&) = delete;

    // Stored fields.
    QString ID() const { return m_id; }
    void SetID(const QString& v) { m_id = v; }
    QString Anglicky() const override { return m_anglicky; }
    void SetAnglicky(const QString& v) { m_anglicky = v; }
    QString Cesky() const { return m_cesky; }
    void SetCesky(const QString& v) { m_cesky = v; }
    QString Vysvetleni() const { return m_vysvetleni; }
    void SetVysvetleni(const QString& v) { m_vysvetleni = v; }
    QString Vyslovnost() const { return m_vyslovnost; }
    void SetVyslovnost(const QString& v) { m_vyslovnost = v; }
    // An empty name is kept as "<none>"; a new picture name makes the kept picture stale.
    QString ObrazekStr() const override { return m_obrazekStr; }
    void SetObrazekStr(const QString& v);
    QString ZvukStr() const override { return m_zvukStr; }
    void SetZvukStr(const QString& v);
    // The stored flags that the files exist; only the loader sets them.
    void SetObrazekExistuje(bool v) { m_obrazekExistuje = v; }
    void SetZvukExistuje(bool v) { m_zvukExistuje = v; }
    int16_t Uroven() const { return m_uroven; }
    void SetUroven(int16_t v) { m_uroven = v; }
    int16_t SlovniDruh() const { return m_slovniDruh; }
    void SetSlovniDruh(int16_t v) { m_slovniDruh = v; }
    bool Nepravidelne() const { return m_nepravidelne; }
    void SetNepravidelne(bool v) { m_nepravidelne = v; }
    int16_t Forma() const { return m_forma; }
    void SetForma(int16_t v) { m_forma = v; }
    int16_t Anglictina() const { return m_anglictina; }
    void SetAnglictina(int16_t v) { m_anglictina = v; }
    QString Poznamka() const { return m_poznamka; }
    void SetPoznamka(const QString& v) { m_poznamka = v; }
    int16_t PoznamkaIco() const { return m_poznamkaIco; }
    void SetPoznamkaIco(int16_t v) { m_poznamkaIco = v; }

    // Texts.
    QString SlovniDruhStr() const;
    QString VysvetleniRich() const;
    QString FormaAnglictinaCZ() const;
    QString FormaAnglictinaEN() const;
    double UrovenNormalizovana() const;
    // The list-source row: texts 0 to 8 and pictures 0 to 12.
    QString SeznamPolozka(int16_t Index);
    QImage SeznamPolozkaObrazek(int16_t Index);
    // The exchange item: the full word for a user's word, else a reference by id.
    QString Export() const;

    // Media.
    bool ObsahujeObrazek() const;
    QImage ZobrazObrazek();
    bool ObsahujeZvuk() const;
    bool ObsahujeZvukBr() const;
    bool ObsahujeZvukAm() const;
    void PrehrajZvuk() const;
    void PrehrajZvukBr() const;
    void PrehrajZvukAm() const;
    void Vyhlaskovat() const;
    QString VyberObrazek() const;
    QString VyberZvuk() const;

    // Windows and storing.
    void Edituj();
    void ZobrazPoznamku();
    void Karta();
    // The saves are false when the database could not store the word (the user was told why).
    bool Uloz();
    bool UlozNote();
    // A new word: the editor opens on an empty id, and the word is stored only when the user confirms.
    void Nove();

    // Sentences and forms, loaded together on first use.
    C_slovicko_veta* PrikladovaVeta(int16_t Index);
    int16_t PrikladovaVetaPocet();
    C_slovicko_veta* PrikladovaVetaAdd();
    bool PrikladovaVetaSave();
    QString NepravidelnyTvarSouhrn();
    C_slovicko_tvary* NepravidelnyTvar(int16_t Index);
    C_slovicko_tvary* NepravidelnyTvarPodleTypu(int16_t aTyp);
    C_slovicko_tvary* NepravidelnyTvarPodleTypuAStringu(int16_t aTyp, const QString& aStr);
    bool NepravidelnyTvarExistujeTyp(int16_t aTyp) const;
    int16_t NepravidelnyTvarPocet();
    C_slovicko_tvary* NepravidelnyTvarAdd();
    bool NepravidelnyTvarSave();
    void NactiVety();
    // Drops the rows of empty text (a new row whose dialog was cancelled): such rows are never stored, so
    // what remains is what the store holds, known without reading it again (which a lock may refuse).
    void VynechPrazdneRadky();

    // Statistics per memory kind; a kind outside 0 to 5 reads 0 and is not written.
    int16_t LTM(int32_t Pamet) const;
    void SetLTM(int32_t Pamet, int16_t v);
    int16_t CountUsage(int32_t Pamet) const;
    void SetCountUsage(int32_t Pamet, int16_t v);
    int16_t AVGUsage(int32_t Pamet) const;
    void SetAVGUsage(int32_t Pamet, int16_t v);
    float MinPouziti() const { return m_minPouziti; }
    void SetMinPouziti(float v) { m_minPouziti = v; }
    // Held as a whole number; a fraction is rounded half to even.
    float PrumerPoslednichX() const { return m_prumerPoslednichX; }
    void SetPrumerPoslednichX(float v);
    int16_t LTMaktualni() const { return m_ltmAktualni; }
    void SetLTMaktualni(int16_t v) { m_ltmAktualni = v; }
    // Known: the recent success is above user setting 18.
    bool JeZname() const;
    void NactiStatistiku();

    // Wrong answers, most frequent first, positions 0 to 10.
    QString PreklepyStr(int16_t Poradi);
    void SetPreklepyStr(int16_t Poradi, const QString& v);
    int16_t PreklepyPocet(int16_t Poradi);
    void SetPreklepyPocet(int16_t Poradi, int16_t v);
    void NactiPreklepy();

    // Per-test state.
    int32_t CoutUsageZk() const { return m_coutUsageZk; }
    int32_t PocetSpravne() const { return m_pocetSpravne; }
    int32_t PocetChyb() const { return m_coutUsageZk - m_pocetSpravne; }
    int32_t AktualniZnalost() const { return m_aktualniZnalost; }
    int32_t PouzitoVKole() const { return m_pouzitoVKole; }
    bool MinSpravne() const { return m_minSpravne; }
    QString GrafShort() const { return m_grafShort; }
    void SetGrafShort(const QString& v) { m_grafShort = v; }
    bool VyrazenoZeZkouseni() const { return m_vyrazeno; }
    void SetVyrazenoZeZkouseni(bool v) { m_vyrazeno = v; }
    bool PouzitoVeHre() const { return m_pouzitoVeHre; }
    void SetPouzitoVeHre(bool v) { m_pouzitoVeHre = v; }

    // Records one answer: the knowledge in the run, one answer row and the memory rows, in one transaction.
    // False when the rows could not be stored (the user was told why): the word's knowledge is unchanged.
    bool HodnoceniSlovicka(bool Spravne, const ZkouseniProSlovicko& tZkouseni, const QString& Odpoved);
    void RestrtZkouseni();
    void PripoctiNahodu(int16_t MiraNahody, int16_t aStylZvyhodneniSlovicka);

private:
    // The fields the editor and the note dialog write, to put back when their save failed.
    struct Pole {
        QString anglicky, cesky, vysvetleni, vyslovnost, obrazekStr, zvukStr, poznamka;
        int16_t uroven, slovniDruh, forma, anglictina, poznamkaIco;
    };
    Pole pole() const;
    void nastavPole(const Pole& p);
    void nactiVetyPokudNejsou();
    void sestavSouhrn();

    QString m_id = QStringLiteral("0");
    QString m_anglicky, m_cesky, m_vysvetleni, m_vyslovnost, m_obrazekStr, m_zvukStr, m_poznamka;
    bool m_obrazekExistuje = false;
    bool m_zvukExistuje = false;
    int16_t m_uroven = 0, m_slovniDruh = 0, m_forma = 0, m_anglictina = 0, m_poznamkaIco = 0;
    bool m_nepravidelne = false;

    QImage m_obrazek;
    bool m_obrazekAktualni = false;

    bool m_vetyNacteny = false;
    std::vector<std::unique_ptr<C_slovicko_veta>> m_vety;
    std::vector<std::unique_ptr<C_slovicko_tvary>> m_tvary;
    QString m_souhrn;

    bool m_preklepyNacteny = false;
    std::array<QString, kPocetPreklepu> m_preklepyStr{};
    std::array<int16_t, kPocetPreklepu> m_preklepyPocet{};

    std::array<int16_t, kPocetPameti> m_ltm{}, m_countUsage{}, m_avgUsage{};
    float m_minPouziti = 0;
    float m_prumerPoslednichX = 0;
    int16_t m_ltmAktualni = 0;

    int32_t m_coutUsageZk = 0, m_pocetSpravne = 0, m_aktualniZnalost = 0, m_pouzitoVKole = 0;
    bool m_minSpravne = false, m_vyrazeno = false, m_pouzitoVeHre = false;
    QString m_grafShort;
};
