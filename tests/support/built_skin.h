// The default skin as the build made it, installed as the program's skin for the life of the object, for
// tests of the drawn controls.
#pragma once

#include <QString>

namespace testsupport {

class BuiltSkin {
public:
    // programFolder: the built program folder that holds Skiny/zakladni.
    explicit BuiltSkin(const QString& programFolder);
    ~BuiltSkin();
    BuiltSkin(const BuiltSkin&) = delete;
    BuiltSkin& operator=(const BuiltSkin&) = delete;
};

} // namespace testsupport
