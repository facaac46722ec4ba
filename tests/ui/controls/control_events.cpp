#include "control_events.h"

#include "support/built_skin.h"

#include <memory>

namespace testsupport::mys {

// A test with a skin of its own removes the program's skin when it ends; the next test installs it again.
void nactiSkin() {
    static const BuiltSkin skin(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
    if (!Skiny())
        NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
}

} // namespace testsupport::mys
