/*
 * Ties an amount of one resource type to a name and a chapter.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/ResourceType.h"

namespace quorvex {

struct ResourceAllowanceData {
    std::string name;
    // Starts as 0, which is Coins.
    ResourceType resourceType{};
    int32_t chapter = 0;
    int64_t amount = 0;
};

}  // namespace quorvex
