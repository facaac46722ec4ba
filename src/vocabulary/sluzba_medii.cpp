#include "vocabulary/sluzba_medii.h"

namespace {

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
