#include "control_events.h"

#include "support/built_skin.h"

#include <optional>

namespace testsupport::mys {

// A test with a skin of its own removes the program's skin when it ends; the next test loads it again.
void nactiSkin() {
    static std::optional<BuiltSkin> skin;
    if (Skiny())
        return;
    skin.reset();
    skin.emplace(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
}

} // namespace testsupport::mys
