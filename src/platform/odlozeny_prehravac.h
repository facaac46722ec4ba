// The program's sound player: the player of wave files (QtSoundPlayer) lives with the multimedia libraries
// it needs in the sound module (moduly.h), which is loaded at the first play, so a start that
// plays nothing never loads them. Without the module nothing plays, as on a machine without an audio
// device.
#pragma once

#include "platform/moduly.h"
#include "platform/sound_player.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

class OdlozenyPrehravac final : public SoundPlayer {
public:
    // Looks for the module in the program's module folders (moduly.h); or only in the one given.
    OdlozenyPrehravac();
    explicit OdlozenyPrehravac(const QString& slozkaModulu);
    ~OdlozenyPrehravac() override;
    bool play(const QString& path, bool wait) override;

private:
    OdlozenyModul<SoundPlayer> m_modul;
    std::unique_ptr<SoundPlayer> m_prehravac;
};

} // namespace platform
