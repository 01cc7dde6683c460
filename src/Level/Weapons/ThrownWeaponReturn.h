#pragma once

#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Puts a thrown melee weapon back into its slot and plays the return scale curve on it, ending at
// full scale. The caller keeps the weapon alive until the task ends.
platform::Task<> ReturnThrownWeaponToSlot(platform::Transform* weapon, platform::Transform* slot,
                                          platform::AnimationCurve scaleCurve, float duration,
                                          platform::CancellationToken token);

}  // namespace quorvex
