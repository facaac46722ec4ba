#include "vocabulary/sluzba_medii.h"

namespace {

BezMedii bezMedii;
constinit platform::Installed<SluzbaMedii> g_media{bezMedii};

} // namespace

SluzbaMedii& Media() {
    return *g_media.get();
}

ScopedMedia::ScopedMedia(SluzbaMedii& media) : ScopedInstall(g_media, media) {}
