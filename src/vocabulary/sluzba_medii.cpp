/*
 * Keeps the installed media service that Media returns, with bezMedii as the starting one, and
 * supplies the default bank check, which simply asks the service name by name.
 */
#include "vocabulary/sluzba_medii.h"

namespace {

BezMedii bezMedii;
constinit platform::Installed<SluzbaMedii> g_media{bezMedii};

// Asks the service itself for every name.
class PoJednom final : public SluzbaMedii::KontrolaBank {
public:
    explicit PoJednom(SluzbaMedii& media) : m_media(media) {}
    bool ObsahujeObrazek(const QString& nazev) override { return m_media.ObsahujeObrazek(nazev); }
    bool ObsahujeZvuk(const QString& nazev) override { return m_media.ObsahujeZvuk(nazev); }

private:
    SluzbaMedii& m_media;
};

} // namespace

// The returned check refers to this service and must not outlive it.
std::unique_ptr<SluzbaMedii::KontrolaBank> SluzbaMedii::NactiBanky() {
    return std::make_unique<PoJednom>(*this);
}

SluzbaMedii& Media() {
    return *g_media.get();
}

ScopedMedia::ScopedMedia(SluzbaMedii& media) : ScopedInstall(g_media, media) {}
