// The entry point: builds the application object, installs the program-wide services and runs start-up.
#include "core/db_init.h"
#include "platform/clock.h"
#include "platform/program_end.h"
#include "platform/qt_message_boxes.h"
#include "platform/random_source.h"
#include "platform/scripted_message_boxes.h"
#include "platform/services.h"

#include <QApplication>

#include <chrono>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    platform::SystemClock clock;
    platform::SeededRandom random(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    platform::ProcessEnd end;
    std::unique_ptr<platform::MessageBoxes> messages;
    if (qEnvironmentVariableIsSet(platform::kMsgBoxAnswersVariable))
        messages = std::make_unique<platform::EnvScriptedMessageBoxes>(
            qEnvironmentVariable(platform::kMsgBoxAnswersVariable).split(u',', Qt::SkipEmptyParts));
    else
        messages = std::make_unique<platform::QtMessageBoxes>();
    platform::services() = {&clock, &random, messages.get(), &end};
    DB_Init::OtevriDatabazi();

    return 0;
}
