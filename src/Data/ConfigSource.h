/*
 * Tells where a configuration document came from, with fixed numbers and a text form.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class ConfigSource : int32_t {
    Baked = 0,
    Cached = 1,
    Live = 2,
};

std::string ToString(ConfigSource source);

}  // namespace quorvex
