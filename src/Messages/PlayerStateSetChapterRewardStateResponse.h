#pragma once

namespace quorvex {

struct PlayerStateSetChapterRewardStateResponse {};

}  // namespace quorvex
