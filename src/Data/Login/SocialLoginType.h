#pragma once

#include <cstdint>

namespace quorvex {

enum class SocialLoginType : int32_t {
    Facebook = 0,
    Google = 1,
    GameCenter = 2,
    Apple = 3,
    None = 255,
};

}  // namespace quorvex
