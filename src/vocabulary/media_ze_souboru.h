// The word model's media on the program's folders: each call hands the word or form to the file and media
// service as its current object and asks it, so the word store's present flags, the word's picture, its
// recordings, spelling and the media choosers all work on the picture and sound banks.
#pragma once

#include "vocabulary/sluzba_medii.h"

class C_fileSystem;

class MediaZeSouboru final : public SluzbaMedii {
public:
    explicit MediaZeSouboru(C_fileSystem& soubory) : m_soubory(soubory) {}

    bool ObsahujeObrazek(const QString& nazev) override;
    bool ObsahujeZvuk(const QString& nazev) override;
    // Each bank listed once for all the names.
    std::unique_ptr<KontrolaBank> NactiBanky() override;
    bool ObsahujeSlovickoBr(const C_slovicko& slovicko) override;
    bool ObsahujeSlovickoAm(const C_slovicko& slovicko) override;
    QImage NactiObrazekSlovicka(const C_slovicko& slovicko) override;
    void PrehrajZvukSlovicka(const C_slovicko& slovicko) override;
    void PrehrajZvukSlovickaBr(const C_slovicko& slovicko) override;
    void PrehrajZvukSlovickaAm(const C_slovicko& slovicko) override;
    void PrehrajZvukTvaru(const C_slovicko_tvary& tvar) override;
    void Vyhlaskuj(const C_slovicko& slovicko) override;
    QString VyberObrazekSlovicka(const C_slovicko& slovicko) override;
    QString VyberZvukSLovicka(const C_slovicko& slovicko) override;
    QString VyberCestu() override;

private:
    C_fileSystem& m_soubory;
};
