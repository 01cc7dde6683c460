#pragma once

#include <cstdint>
#include <string>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// What both evolve tracks share.
struct BaseEvolveData {
    std::string descLocXKey;
    // Coins for a small skill, remnant for a big one.
    int32_t price = 0;
    // The player level the skill needs.
    int32_t neededLevel = 0;

    static void DescribeFields(platform::Fields<BaseEvolveData>& fields);
};

}  // namespace quorvex
