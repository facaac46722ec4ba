#include "vocabulary/sluzba_medii.h"

namespace {

// The service before the file service is installed: a word without media.
class BezMedii final : public SluzbaMedii {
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
    void Vyhlaskuj(const QString&) override {}
    QString VyberObrazekSlovicka(const C_slovicko&) override { return {}; }
    QString VyberZvukSLovicka(const C_slovicko&) override { return {}; }
    QString VyberCestu() override { return {}; }
};

SluzbaMedii*& instalovana() {
    static BezMedii bezMedii;
    static SluzbaMedii* media = &bezMedii;
    return media;
}

} // namespace

SluzbaMedii& Media() {
    return *instalovana();
}

ScopedMedia::ScopedMedia(SluzbaMedii& media) : m_predchozi(instalovana()) {
    instalovana() = &media;
}

ScopedMedia::~ScopedMedia() {
    instalovana() = m_predchozi;
}
