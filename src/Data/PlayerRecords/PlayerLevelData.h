#pragma once

#include <cstdint>
#include <string>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// What reaching one player level takes and gives.
struct PlayerLevelData {
    int64_t XpRequired = 0;
    // A resource string.
    std::string Reward;

    static void DescribeFields(platform::Fields<PlayerLevelData>& fields);

    bool operator==(const PlayerLevelData&) const = default;
};

}  // namespace quorvex
