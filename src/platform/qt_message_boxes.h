// Message boxes on screen, with Czech button labels. Once a box closed, the control that had the focus
// before it opened has it again, if it is still there and shown.
#pragma once

#include "platform/message_box.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const Message& message) override;
};

} // namespace platform
