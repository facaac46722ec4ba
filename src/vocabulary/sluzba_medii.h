// What the word model needs of the file and media service: whether a picture or a recording of the
// banks exists, loading a word's picture, playing and spelling, the media choosers and the folder chooser.
// The program installs the real service (MediaZeSouboru); until then (and in tests that do not care) nothing
// exists, nothing plays and every chooser is closed without a choice.
#pragma once

#include "platform/installed.h"

#include <QImage>
#include <QString>
#include <memory>

class C_slovicko;
class C_slovicko_tvary;

class SluzbaMedii {
public:
    virtual ~SluzbaMedii() = default;

    // Whether the named file is in the picture bank, or a recording of that base name in the sound bank.
    virtual bool ObsahujeObrazek(const QString& nazev) = 0;
    virtual bool ObsahujeZvuk(const QString& nazev) = 0;

    // The same two questions for the many names of a pass over all words, answered as the two above
    // answer them; a service that reads its banks can read each of them once for all the names.
    class KontrolaBank {
    public:
        virtual ~KontrolaBank() = default;
        virtual bool ObsahujeObrazek(const QString& nazev) = 0;
        virtual bool ObsahujeZvuk(const QString& nazev) = 0;
    };
    // By default the names are handed to this service one by one.
    virtual std::unique_ptr<KontrolaBank> NactiBanky();

    virtual bool ObsahujeSlovickoBr(const C_slovicko& slovicko) = 0;
    virtual bool ObsahujeSlovickoAm(const C_slovicko& slovicko) = 0;

    virtual QImage NactiObrazekSlovicka(const C_slovicko& slovicko) = 0;
    virtual void PrehrajZvukSlovicka(const C_slovicko& slovicko) = 0;
    virtual void PrehrajZvukSlovickaBr(const C_slovicko& slovicko) = 0;
    virtual void PrehrajZvukSlovickaAm(const C_slovicko& slovicko) = 0;
    virtual void PrehrajZvukTvaru(const C_slovicko_tvary& tvar) = 0;
    // Spells the word's English text.
    virtual void Vyhlaskuj(const C_slovicko& slovicko) = 0;

    // The choosers answer the empty text when the user closed them without a choice; the folder ends in
    // a separator.
    virtual QString VyberObrazekSlovicka(const C_slovicko& slovicko) = 0;
    virtual QString VyberZvukSLovicka(const C_slovicko& slovicko) = 0;
    virtual QString VyberCestu() = 0;
};

// The service before the file service is installed: a word without media, choosers closed at once.
class BezMedii : public SluzbaMedii {
public:
    bool ObsahujeObrazek(const QString&) override { return false; }
    bool ObsahujeZvuk(const QString&) override { return false; }
    bool ObsahujeSlovickoBr(const C_slovicko&) override { return false; }
    bool ObsahujeSlovickoAm(const C_slovicko&) override { return false; }
    QImage NactiObrazekSlovicka(const C_slovicko&) override { return {}; }
    void PrehrajZvukSlovicka(const C_slovicko&) override {}
    void PrehrajZvukSlovickaBr(const C_slovicko&) override {}
    void PrehrajZvukSlovickaAm(const C_slovicko&) override {}
    void PrehrajZvukTvaru(const C_slovicko_tvary&) override {}
    void Vyhlaskuj(const C_slovicko&) override {}
    QString VyberObrazekSlovicka(const C_slovicko&) override { return {}; }
    QString VyberZvukSLovicka(const C_slovicko&) override { return {}; }
    QString VyberCestu() override { return {}; }
};

// The installed service; BezMedii until the program installs its own.
SluzbaMedii& Media();
// Installs a service for the life of the object and puts the earlier one back afterwards.
class ScopedMedia : public platform::ScopedInstall<SluzbaMedii> {
public:
    explicit ScopedMedia(SluzbaMedii& media);
};
