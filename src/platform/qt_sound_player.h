// The real player of wave files on the default audio output. A machine without an audio device plays
// nothing, at once and without an error.
#pragma once

#include "platform/sound_player.h"

#include <memory>

class QSoundEffect;

namespace platform {

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    bool play(const QString& path, bool wait) override;

    // A waiting play gives up this long after the sound's own length: a stalled device never freezes
    // the program.
    static constexpr int kWaitMarginMs = 2000;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace platform
