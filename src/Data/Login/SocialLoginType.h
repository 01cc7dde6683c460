#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class SocialLoginType : int32_t {
    Facebook = 0,
    Google = 1,
    GameCenter = 2,
    Apple = 3,
    None = 255,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(SocialLoginType value);

}  // namespace quorvex
