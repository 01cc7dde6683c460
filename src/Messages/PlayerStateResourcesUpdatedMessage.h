#pragma once

namespace quorvex {

struct PlayerStateResourcesUpdatedMessage {};

}  // namespace quorvex
