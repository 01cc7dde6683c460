#pragma once

#include <cstdint>
#include <span>

namespace platform {
class Animator;
}  // namespace platform

namespace quorvex {

class AnimatorExtension {
public:
    // In a transition, or in one of the states and not yet through it once.
    static bool IsStatePlayingOrInTransition(const platform::Animator& animator, int layer,
                                             std::span<const int32_t> stateNameHashes);
};

}  // namespace quorvex
