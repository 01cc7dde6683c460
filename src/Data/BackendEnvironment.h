/*
 * Numbers the backend environments; Dev is 0, so a value-initialised field means Dev.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class BackendEnvironment : int32_t {
    Dev = 0,
    Staging = 1,
    Prod = 2,
    Local = 3,
};

}  // namespace quorvex
