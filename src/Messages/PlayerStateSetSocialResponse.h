#pragma once

namespace quorvex {

struct PlayerStateSetSocialResponse {};

}  // namespace quorvex
