#include "control_events.h"

#include "platform/program_folder.h"

namespace testsupport::mys {

void nactiSkin() {
    if (Skiny())
        return;
    platform::setProgramFolder(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
}

} // namespace testsupport::mys
