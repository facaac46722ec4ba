/*
 * Swaps the program's skin and folder for a test's own and puts the earlier ones back on
 * destruction, so nested objects must end in reverse order of creation.
 */
#include "support/built_skin.h"

#include "platform/program_folder.h"
#include "ui/skin/c_skiny.h"

namespace testsupport {

BuiltSkin::BuiltSkin(const QString& programFolder) : m_slozkaPredtim(platform::programFolder()) {
    platform::setProgramFolder(programFolder);
    m_predtim = NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
}

BuiltSkin::~BuiltSkin() {
    NastavSkiny(std::move(m_predtim));
    platform::setProgramFolder(m_slozkaPredtim);
}

NoSkin::NoSkin() : m_predtim(NastavSkiny(nullptr)) {}

NoSkin::~NoSkin() {
    NastavSkiny(std::move(m_predtim));
}

} // namespace testsupport
