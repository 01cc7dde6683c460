#pragma once

namespace quorvex {

struct PlayerStateSetChapterResponse {};

}  // namespace quorvex
