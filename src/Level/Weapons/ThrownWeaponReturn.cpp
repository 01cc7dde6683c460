/*
 * Snaps a weapon into its slot at once, then spreads just its scale animation over the following
 * frames.
 */
#include "Level/Weapons/ThrownWeaponReturn.h"

#include <algorithm>

#include "platform/math/Quaternion.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> ReturnThrownWeaponToSlot(platform::Transform* weapon, platform::Transform* slot,
                                          platform::AnimationCurve scaleCurve, float duration,
                                          platform::CancellationToken token) {
    weapon->SetParent(slot, false);
    weapon->SetLocalPosition({0, 0, 0});
    weapon->SetLocalRotation(platform::Quaternion::identity());
    weapon->SetLocalScale({1, 1, 1});
    float t = 0;
    // A duration of zero or less skips the loop, so the division below cannot be by zero.
    while (t < duration && !token.IsCancellationRequested()) {
        const float v = scaleCurve.Evaluate(std::clamp(t / duration, 0.0f, 1.0f));
        weapon->SetLocalScale({v, v, v});
        t += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(token);
    }
    // The last sampled value may fall short of the curve's end, so full scale is set explicitly.
    weapon->SetLocalScale({1, 1, 1});
}

}  // namespace quorvex
