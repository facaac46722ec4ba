// Message boxes on screen, with Czech button labels.
#pragma once

#include "platform/message_box.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const Message& message) override;
};

} // namespace platform
