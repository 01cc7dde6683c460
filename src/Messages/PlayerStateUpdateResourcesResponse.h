#pragma once

namespace quorvex {

struct PlayerStateUpdateResourcesResponse {};

}  // namespace quorvex
