#pragma once

namespace quorvex {

struct GameResumedMessage {};

}  // namespace quorvex
