/*
 * Keeps the skin in a function-local static, built on the first call.
 */
#include "control_events.h"

#include "support/built_skin.h"

namespace testsupport::mys {

void nactiSkin() {
    static const BuiltSkin skin(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
}

} // namespace testsupport::mys
