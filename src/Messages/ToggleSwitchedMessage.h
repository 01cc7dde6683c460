/*
 * Reports which toggle on which screen was switched, with its state as an integer.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct ToggleSwitchedMessage {
    std::string screenName;
    std::string toggleName;
    int32_t state = 0;
};

}  // namespace quorvex
