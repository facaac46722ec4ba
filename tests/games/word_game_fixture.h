// What the tests of "Zuvu'd er o Rizo?" and "Metamorphosis" without windows share: Petr logged in on a
// fixture database (the records go there), a set clock, a fixed random source (the challenges' order),
// scripted message boxes and game windows.
#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/scripted_game_windows.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace gametest {

class HraSeZaznamy : public ::testing::Test {
protected:
    void SetUp() override { databaze.logInProgramUser(testsupport::fixture::kPetr); }

    testsupport::FixtureDatabase databaze;
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(12, 0))};
    platform::FixedRandom nahoda{{0.5}};
    testsupport::ScriptedMessages zpravy;
    platform::ScopedServices sluzby{{.clock = &hodiny, .random = &nahoda, .messages = &zpravy}};
    testsupport::ScriptedOknaHer okna;
    games::ScopedOknaHer oknaInstalled{okna};
};

} // namespace gametest
