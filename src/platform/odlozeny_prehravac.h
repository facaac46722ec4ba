// The program's sound player: the player of wave files (QtSoundPlayer) lives with the multimedia libraries
// it needs in the sound module beside the executable, which is loaded at the first play, so a start that
// plays nothing never loads them. Without the module nothing plays, as on a machine without an audio
// device.
#pragma once

#include "platform/sound_player.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// The module's file name without its system prefix and suffix, and the function that makes its player.
inline constexpr const char* kZvukovyModul = "tarvenix_sound";
inline constexpr const char* kNovyPrehravac = "tarvenix_novy_prehravac";

class OdlozenyPrehravac final : public SoundPlayer {
public:
    // Looks for the module in the folder of the executable, then in the installed program's library
    // folder; or only in the one given.
    OdlozenyPrehravac();
    explicit OdlozenyPrehravac(const QString& slozkaModulu);
    ~OdlozenyPrehravac() override;
    bool play(const QString& path, bool wait) override;

private:
    QStringList m_slozky;
    std::unique_ptr<SoundPlayer> m_prehravac;
    bool m_hledano = false;
};

} // namespace platform
