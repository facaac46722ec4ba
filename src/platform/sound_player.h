// Playing wave files: the interface that the media service plays recordings through, so that tests can
// list what was asked to play instead of hearing it.
#pragma once

#include <QString>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a wave file; a new sound replaces the one playing. With wait the call returns once the sound
    // has finished, or at its time limit, and no user input is taken meanwhile. False when the file
    // could not be played (missing, not a wave file, no audio device); nothing is reported.
    virtual bool play(const QString& path, bool wait) = 0;
};

} // namespace platform
