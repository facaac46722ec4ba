// The real network, over Qt's network access: it lives in the network module (sit.h).
#pragma once

#include "platform/sit.h"

namespace platform {

class QtSit final : public Sit {
public:
    HttpOdpoved stahni(const HttpDotaz& dotaz) override;
    void otestuj() override;
};

} // namespace platform
