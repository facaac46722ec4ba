// The entry of the network module (see sit.h): the one function the program looks up in it.
#include "platform/qt_sit.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT platform::Sit* tarvenix_sit() {
    static platform::QtSit sit;
    return &sit;
}
