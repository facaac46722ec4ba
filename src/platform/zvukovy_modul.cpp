// The entry of the sound module (see odlozeny_prehravac.h): the one function the program looks up in it.
#include "platform/odlozeny_prehravac.h"
#include "platform/qt_sound_player.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT platform::SoundPlayer* tarvenix_novy_prehravac() {
    return new platform::QtSoundPlayer;
}
