/*
 * Connects a controller from content to the playback it inherits and updates that playback in the
 * Animators stage while enabled. The controller is held twice, as the described field and inside
 * AnimatorPlayback, and the two are brought together by SetController or on creation.
 */
#include "platform/render/animation/Animator.h"

#include "platform/scene/Fields.h"
#include "platform/render/ContentEnums.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

// Playback is built from the controller the source is running, which may differ from its field
// until OnCreate.
Animator::Animator(const Animator& other)
    : Component(other), AnimatorPlayback(other.runtimeAnimatorController()), controller(other.controller) {
    speed = other.speed;
    updateMode = other.updateMode;
}

void Animator::SetController(AnimatorController* value) {
    controller = value;
    AnimatorPlayback::SetController(controller.Lock());
}

void Animator::OnCreate() {
    // Reading content fills only the field, so it is handed to playback here.
    if (controller.Get() != runtimeAnimatorController().get()) AnimatorPlayback::SetController(controller.Lock());
}

void Animator::OnEnable() {
    // Skipped on the first enable, where nothing has played yet.
    if (_enabledBefore) Rebind();
    _enabledBefore = true;
    _step = AnimationStep::Current().Add(AnimationStage::Animators, [this] {
        const auto& runtime = Runtime::Current();
        // The mode is read each frame, so a change applies from the next update.
        Update(updateMode == AnimatorUpdateMode::UnscaledTime ? runtime.unscaledDeltaTime() : runtime.deltaTime());
    });
}

void Animator::OnDisable() { _step.Dispose(); }

void Animator::DescribeFields(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller).Add("speed", &Animator::speed).Add("updateMode", &Animator::updateMode);
}

static_assert(DescribedRecord<Animator>, "described fields must be public");
PLATFORM_REGISTER_TYPE(Animator)

}  // namespace platform
