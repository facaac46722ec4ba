/*
 * Checks that a value saved under an application name, section and key can be read back and
 * deleted through other registry objects, and that the program's own path is stored the same way.
 * An object holds only the names and the last setting; the store behind RegSave, RegGet and RegDel
 * is what the objects share.
 */
#include "core/main_hlavni.h"
#include "core/registry.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

registry named(const QString& appname, const QString& section, const QString& key) {
    registry value;
    value.Appname(appname);
    value.Section(section);
    value.Key(key);
    return value;
}

TEST(Registry, StartsEmpty) {
    const registry value;
    EXPECT_TRUE(value.Appname().isEmpty());
    EXPECT_TRUE(value.Section().isEmpty());
    EXPECT_TRUE(value.Key().isEmpty());
    EXPECT_TRUE(value.Setting().isEmpty());
}

// Three separate objects are used so that the value can only arrive through the store. The last
// RegGet finds nothing and must clear the "apple" the reader still holds.
TEST(Registry, SaveGetAndDelete) {
    registry writer = named("QZ4", "set", "command");
    writer.Setting("apple");
    writer.RegSave();

    registry reader = named("QZ4", "set", "command");
    reader.RegGet();
    EXPECT_EQ(reader.Setting(), "apple");

    registry remover = named("QZ4", "set", "command");
    remover.RegDel();
    EXPECT_EQ(remover.Setting(), "apple") << "RegDel leaves the value it read";
    reader.RegGet();
    EXPECT_EQ(reader.Setting(), QString());
}

// RegDel reads before it deletes, so "stale" is replaced by the empty result. The value under "TX"
// shows that the names limit what is deleted.
TEST(Registry, DeletingAnAbsentValueDoesNothingAndLeavesSettingEmpty) {
    registry remover = named("QZ4", "set", "command");
    remover.Setting("stale");
    remover.RegDel();
    EXPECT_EQ(remover.Setting(), QString());
    registry path = named("TX", "set", "path");
    path.Setting("/x");
    path.RegSave();
    remover.RegDel();
    path.RegGet();
    EXPECT_EQ(path.Setting(), "/x");
}

TEST(Registry, TheProgramPathIsTheRealExecutablePathWithoutExe) {
    Main_hlavni::UlozCestuProgramu();
    registry path = named("TX", "set", "path");
    path.RegGet();
    // The canonical path has symbolic links resolved, so a program started through a link is
    // stored under its real location.
    EXPECT_EQ(path.Setting(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_FALSE(path.Setting().endsWith(".exe", Qt::CaseInsensitive));
    EXPECT_TRUE(QFileInfo(path.Setting()).isExecutable());
}

} // namespace
