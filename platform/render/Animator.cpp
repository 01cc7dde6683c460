/*
 * Updates the animator playback from the Animators stage while the component is enabled, choosing
 * scaled or unscaled time afresh at each update.
 */
#include "platform/render/Animator.h"

#include "platform/render/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Animator::Animator(const Animator& other) : Component(other), AnimatorPlayback(other.runtimeAnimatorController()) {
    speed = other.speed;
    updateMode = other.updateMode;
}

void Animator::OnEnable() {
    // Only a repeated enable rebinds, and it does so before the step callback is added.
    if (_enabledBefore) Rebind();
    _enabledBefore = true;
    _step = AnimationStep::Current().Add(AnimationStage::Animators, [this] {
        const auto& runtime = Runtime::Current();
        Update(updateMode == AnimatorUpdateMode::UnscaledTime ? runtime.unscaledDeltaTime() : runtime.deltaTime());
    });
}

void Animator::OnDisable() { _step.Dispose(); }

}  // namespace platform
