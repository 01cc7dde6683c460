/*
 * Reads the list of secrets as integers and changes it one index at a time.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace quorvex {

// Answered by PlayerStateSystem.

struct PlayerStateGetSecretsRequest {};

struct PlayerStateGetSecretsResponse {
    std::vector<int32_t> secrets;
};

struct PlayerStateSetSecretsRequest {
    // Defaults to 0, which is also a possible index.
    int32_t index = 0;
    bool shouldAddInArray = false;
};

struct PlayerStateSetSecretsResponse {};

}  // namespace quorvex
