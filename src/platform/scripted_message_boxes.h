// Message boxes answered from a script instead of the screen: tests that drive the real process set
// TARVENIX_MSGBOX_ANSWERS (answers "ok", "ano", "ne" separated by commas), and every box is written to
// standard error as one line, "MSGBOX|icon|buttons|title|text" with line ends written as "\n".
#pragma once

#include "platform/message_box.h"

#include <QStringList>

namespace platform {

inline constexpr char kMsgBoxAnswersVariable[] = "TARVENIX_MSGBOX_ANSWERS";

class EnvScriptedMessageBoxes final : public MessageBoxes {
public:
    explicit EnvScriptedMessageBoxes(QStringList answers) : m_answers(std::move(answers)) {}
    MsgAnswer show(const Message& message) override;

private:
    QStringList m_answers;
};

// The line written for a box; tests compare with it.
QString describeMessage(const Message& message);

} // namespace platform
