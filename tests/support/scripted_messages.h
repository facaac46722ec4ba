// Message boxes for tests: answers are scripted in advance and every box is recorded. A box that meets
// no scripted answer fails the test at once with its text, instead of waiting for a click.
#pragma once

#include "platform/message_box.h"

#include <deque>
#include <vector>

namespace testsupport {

class ScriptedMessages final : public platform::MessageBoxes {
public:
    ScriptedMessages& answer(platform::MsgAnswer a) {
        m_answers.push_back(a);
        return *this;
    }
    platform::MsgAnswer show(const platform::Message& message) override;

    const std::vector<platform::Message>& shown() const { return m_shown; }
    bool allAnswersUsed() const { return m_answers.empty(); }

private:
    std::deque<platform::MsgAnswer> m_answers;
    std::vector<platform::Message> m_shown;
};

} // namespace testsupport
