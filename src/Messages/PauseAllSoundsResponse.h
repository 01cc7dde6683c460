#pragma once

namespace quorvex {

struct PauseAllSoundsResponse {};

}  // namespace quorvex
