#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Published by each live-ops event.

struct SellXEventLifetimeMessage {
    enum class LifetimeEventType : int32_t {
        Loaded = 0,
        Started = 1,
        Ended = 2,
    };

    LifetimeEventType lifetimeEventType{};
    std::string eventName;
};

}  // namespace quorvex
