#include "platform/scripted_message_boxes.h"
#include "platform/services.h"
#include "support/scripted_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedMessages, AnUnscriptedBoxFailsTheTestWithItsText) {
    testsupport::ScriptedMessages boxes;
    platform::ScopedServices installed({.messages = &boxes});
    EXPECT_NONFATAL_FAILURE(platform::messages().show({QStringLiteral("Opravdu chcete program ukončit?"),
                                                       platform::MsgIcon::Question,
                                                       platform::MsgButtons::YesNo,
                                                       {}}),
                            "Opravdu chcete program ukon");
    ASSERT_EQ(boxes.shown().size(), 1u);
}

TEST(ScriptedMessages, ATestThatInstalledNoBoxesFailsOnItsFirstBoxWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        platform::messages().show(
            {QStringLiteral("Nesprávné heslo"), platform::MsgIcon::Error, platform::MsgButtons::Ok, {}}),
        "Nesprávné heslo");
}

TEST(ScriptedMessages, ScriptedAnswersComeInOrderAndEveryBoxIsRecorded) {
    testsupport::ScriptedMessages boxes;
    boxes.answer(platform::MsgAnswer::Yes).answer(platform::MsgAnswer::No);
    platform::ScopedServices installed({.messages = &boxes});
    const platform::Message question{
        QStringLiteral("Smazat?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}};
    EXPECT_EQ(platform::messages().show(question), platform::MsgAnswer::Yes);
    EXPECT_EQ(platform::messages().show(question), platform::MsgAnswer::No);
    EXPECT_TRUE(boxes.allAnswersUsed());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST(EnvScriptedMessageBoxes, DescribesEachBoxOnOneLine) {
    EXPECT_EQ(
        platform::describeMessage(
            {QStringLiteral("Řádek\r\ndruhý"), platform::MsgIcon::Information, platform::MsgButtons::Ok, {}}),
        QStringLiteral("MSGBOX|information|ok|Tarvenix|Řádek\\r\\ndruhý"));
    platform::EnvScriptedMessageBoxes boxes({QStringLiteral("ano")});
    EXPECT_EQ(boxes.show({QStringLiteral("?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}}),
              platform::MsgAnswer::Yes);
    EXPECT_EQ(boxes.show({QStringLiteral("?"), platform::MsgIcon::Question, platform::MsgButtons::YesNo, {}}),
              platform::MsgAnswer::No);
}

} // namespace
