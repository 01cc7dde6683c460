/*
 * Describes one badge: its type, asset and order, and a pip that stays off unless showPip is set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/BadgeType.h"

namespace quorvex {

struct BadgeData {
    enum class PipType : int32_t {
        Counter = 0,
        Exclamation = 1,
    };

    BadgeType badgeType{};
    std::string asset;
    int32_t order = 0;
    bool showPip = false;
    PipType pipType{};
    int32_t pipValue = 0;
};

}  // namespace quorvex
