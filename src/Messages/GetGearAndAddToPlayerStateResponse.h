#pragma once

namespace quorvex {

struct GetGearAndAddToPlayerStateResponse {};

}  // namespace quorvex
