#pragma once

namespace quorvex {

struct PlayerStateIntroduceIntroEnemyResponse {};

}  // namespace quorvex
