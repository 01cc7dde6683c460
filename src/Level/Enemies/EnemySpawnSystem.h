#pragma once

#include "Level/Enemies/IEnemyIntroSystem.h"

namespace quorvex {

// Holds no state yet: spawning runs inside the enemy system; the level scope serves this so that
// IEnemySpawnSystem is resolvable.
class EnemySpawnSystem final : public IEnemySpawnSystem {};

}  // namespace quorvex
