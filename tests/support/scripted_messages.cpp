/*
 * Hands out the scripted answers first in, first out, recording each box before it looks for an
 * answer.
 */
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace testsupport {

platform::MsgAnswer ScriptedMessages::show(const platform::Message& message) {
    m_shown.push_back(message);
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unscripted message box: " << message.text.toStdString();
        // The failure does not stop the test, so the caller still needs a fitting answer.
        return message.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No : platform::MsgAnswer::Ok;
    }
    const platform::MsgAnswer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

} // namespace testsupport
