// The default skin as the build made it, installed as the program's skin for the life of the object, for
// tests of the drawn controls. The skin and program folder from before come back at its end, so a skin
// loaded once for the whole process outlives a test that installs its own for a while.
#pragma once

#include <QString>
#include <memory>

class C_Skiny;

namespace testsupport {

class BuiltSkin {
public:
    // programFolder: the built program folder that holds Skiny/zakladni.
    explicit BuiltSkin(const QString& programFolder);
    ~BuiltSkin();
    BuiltSkin(const BuiltSkin&) = delete;
    BuiltSkin& operator=(const BuiltSkin&) = delete;

private:
    QString m_slozkaPredtim;
    std::unique_ptr<C_Skiny> m_predtim;
};

// No skin for the life of the object, as before start-up loads one; the skin from before comes back at its
// end.
class NoSkin {
public:
    NoSkin();
    ~NoSkin();
    NoSkin(const NoSkin&) = delete;
    NoSkin& operator=(const NoSkin&) = delete;

private:
    std::unique_ptr<C_Skiny> m_predtim;
};

} // namespace testsupport
