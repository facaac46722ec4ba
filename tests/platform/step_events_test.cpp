// The event pump inside a step, once and as a loop that runs until it quits: timers run in it, while the
// user's input that waits in the window system's queue (a key, a click, the wheel, a close from the window
// manager) stays there and acts, whole and in order, once events next run.
#include "platform/step_events.h"
#include "support/waiting_input.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Pumpa {
    const char* nazev;
    std::function<void()> krok;
};

class StepEvents : public ::testing::TestWithParam<Pumpa> {};

TEST_P(StepEvents, TimersRunInTheStepAndTheInputThatWaitsActsAfterIt) {
    testsupport::CekajiciVstup vstup;
    vstup.zarad();
    GetParam().krok();
    vstup.overBehemKroku(GetParam().nazev);
    vstup.overPoKroku(GetParam().nazev);
}

const Pumpa kPumpy[] = {
    {"runPendingEvents", [] { platform::runPendingEvents(); }},
    {"waitInStep",
     [] {
         // A loop that a timer ends, as a reply or a sound ends a wait.
         QEventLoop smycka;
         QTimer::singleShot(1, &smycka, [&smycka] { smycka.quit(); });
         platform::waitInStep(smycka);
     }},
};

INSTANTIATE_TEST_SUITE_P(Pumps, StepEvents, ::testing::ValuesIn(kPumpy),
                         [](const ::testing::TestParamInfo<Pumpa>& info) {
                             return std::string(info.param.nazev);
                         });

} // namespace
