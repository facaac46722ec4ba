// Loads the built default skin as the program's skin for the life of a test.
#pragma once

#include "support/built_skin.h"

#include <gtest/gtest.h>
#include <optional>

class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override { m_skin.emplace(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR)); }
    void TearDown() override { m_skin.reset(); }

private:
    std::optional<testsupport::BuiltSkin> m_skin;
};
