// Loads the built default skin as the program's skin for the life of a test.
#pragma once

#include "platform/program_folder.h"
#include "ui/skin/c_skiny.h"

#include <gtest/gtest.h>
#include <memory>

class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setProgramFolder(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR));
        NastavSkiny(std::make_unique<C_Skiny>(QStringLiteral("zakladni")));
    }
    void TearDown() override { NastavSkiny(nullptr); }
};
