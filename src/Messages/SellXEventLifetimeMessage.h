/*
 * Reports which lifetime step a named event has reached; a default message reads as Loaded, the
 * zero value.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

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
