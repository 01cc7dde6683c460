#pragma once

#include <functional>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Level/Weapons/IPlayerCombatSystem.h"

namespace quorvex {

using EnemyRef = platform::ObjectRef<EnemyBehaviourBase>;
using PlaySoundFunction = std::function<void(const std::string& soundId, platform::CancellationToken token)>;

}  // namespace quorvex
