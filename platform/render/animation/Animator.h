#pragma once

#include "platform/core/Subscription.h"
#include "platform/render/animation/AnimatorPlayback.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

// Runs its controller's state machine in the Animation step, on game time or, in the unscaled
// update mode, on real time. Enabling it again starts from the default states.
class Animator : public Component, public AnimatorPlayback {
public:
    Animator() = default;
    Animator(const Animator& other);

    static int32_t NameHash(std::string_view name) { return StringToHash(name); }

    // The controller from content; SetController sets both.
    ObjectRef<AnimatorController> controller;
    void SetController(AnimatorController* value);
    using AnimatorPlayback::SetController;

    static void DescribeFields(Fields<Animator>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _step;
    bool _enabledBefore = false;
};

}  // namespace platform
