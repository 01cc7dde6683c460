#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// The order of ordered queries: missing (or null), then false, true, then numbers by value, then
// texts by bytes, then containers (all equal, so their child keys decide).
class DatabaseValueOrder {
public:
    // Negative, zero or positive; nullptr stands for a missing value.
    static int Compare(const nlohmann::ordered_json* a, const nlohmann::ordered_json* b);
};

}  // namespace platform
