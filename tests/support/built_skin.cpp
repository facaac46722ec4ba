#include "support/built_skin.h"

#include "platform/program_folder.h"
#include "ui/skin/c_skiny.h"

namespace testsupport {

BuiltSkin::BuiltSkin(const QString& programFolder) {
    platform::setProgramFolder(programFolder);
    NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
}

BuiltSkin::~BuiltSkin() {
    NastavSkiny(nullptr);
}

} // namespace testsupport
