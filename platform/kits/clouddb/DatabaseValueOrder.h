#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// The order of ordered queries: missing (or null), then false, true, then numbers by value, then
// texts by bytes, then containers (all equal, so their child keys decide).
class DatabaseValueOrder {
public:
    // Negative, zero or positive; nullptr stands for a missing value.
    static int Compare(const nlohmann::ordered_json* a, const nlohmann::ordered_json* b);
    // Bytes whose byte-wise order is Compare's: equal values give equal keys, so an index can
    // order and bound by them.
    static std::string SortKey(const nlohmann::ordered_json* value);
    // Below and above every key SortKey gives.
    static std::string LowestKey() { return {}; }
    static std::string HighestKey() { return std::string(1, '\x05'); }
};

}  // namespace platform
