/*
 * Tells whether an animation layer is busy, either blending between states or on the first pass of
 * a listed one.
 */
#include "Utils/Scene/AnimatorExtension.h"

#include <algorithm>

#include "platform/render/animation/Animator.h"

namespace quorvex {

bool AnimatorExtension::IsStatePlayingOrInTransition(const platform::Animator& animator, int layer,
                                                     std::span<const int32_t> stateNameHashes) {
    if (animator.IsInTransition(layer)) return true;
    const platform::AnimatorStateInfo state = animator.CurrentState(layer);
    if (std::find(stateNameHashes.begin(), stateNameHashes.end(), state.shortNameHash) == stateNameHashes.end()) {
        return false;
    }
    // Normalised time counts loops, so a looping state at 1.3 already gives false.
    return state.normalizedTime < 1.0f;
}

}  // namespace quorvex
