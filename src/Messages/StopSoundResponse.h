#pragma once

namespace quorvex {

struct StopSoundResponse {};

}  // namespace quorvex
