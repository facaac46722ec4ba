/*
 * Checks a slot that holds a pointer to an interface, with an optional fallback, and the scope
 * object that fills it for a while. The installed objects live on each test's stack and are
 * compared by address, which shows that the slot hands back the very object it was given.
 */
#include "platform/installed.h"

#include <gtest/gtest.h>

namespace {

struct Rozhrani {
    int id = 0;
};

TEST(Installed, AnEmptySlotAnswersNullAndRequiredThrowsItsMessage) {
    platform::Installed<Rozhrani> slot;
    EXPECT_EQ(slot.get(), nullptr);
    try {
        slot.required("no test interface is installed");
        // Reached only if nothing was thrown.
        FAIL() << "required() returned without anything installed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no test interface is installed");
    }
}

TEST(Installed, InstallReturnsThePreviousOneAndNullptrEmptiesTheSlot) {
    platform::Installed<Rozhrani> slot;
    Rozhrani prvni{1}, druhe{2};
    EXPECT_EQ(slot.install(&prvni), nullptr);
    EXPECT_EQ(slot.install(&druhe), &prvni);
    EXPECT_EQ(&slot.required("none"), &druhe);
    EXPECT_EQ(slot.install(nullptr), &druhe);
    EXPECT_EQ(slot.get(), nullptr);
}

TEST(Installed, TheFallbackStandsInWhileNothingIsInstalled) {
    Rozhrani nic, skutecne{1};
    platform::Installed<Rozhrani> slot(nic);
    EXPECT_EQ(&slot.required("none"), &nic);
    // The fallback does not count as installed: get() would have given nic, yet install() reports
    // nullptr as the previous one.
    EXPECT_EQ(slot.install(&skutecne), nullptr);
    EXPECT_EQ(slot.get(), &skutecne);
    slot.install(nullptr);
    EXPECT_EQ(slot.get(), &nic);
}

TEST(ScopedInstall, NestedScopesPutBackWhatWasThereBefore) {
    Rozhrani nic, vnejsi{1}, vnitrni{2};
    platform::Installed<Rozhrani> slot(nic);
    {
        platform::ScopedInstall<Rozhrani> a(slot, vnejsi);
        EXPECT_EQ(slot.get(), &vnejsi);
        {
            platform::ScopedInstall<Rozhrani> b(slot, vnitrni);
            EXPECT_EQ(slot.get(), &vnitrni);
        }
        // The inner scope ended first and put back vnejsi, not the fallback.
        EXPECT_EQ(slot.get(), &vnejsi);
    }
    EXPECT_EQ(slot.get(), &nic);
}

} // namespace
