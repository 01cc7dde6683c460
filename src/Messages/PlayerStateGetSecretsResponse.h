/*
 * Returns the secrets as a list of integers, empty by default.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace quorvex {

struct PlayerStateGetSecretsResponse {
    std::vector<int32_t> secrets;
};

}  // namespace quorvex
