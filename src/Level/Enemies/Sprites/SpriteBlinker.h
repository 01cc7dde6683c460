#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Shows or hides a sprite (or its whole object) for timed spans.
class SpriteBlinker : public platform::Component {
public:
    platform::ObjectRef<platform::SpriteRenderer> target;
    bool targetWholeObject = false;
    bool cancelOnDisable = false;

    void SetTarget(platform::SpriteRenderer* renderer) { target = renderer; }
    // A negative duration never switches back; a delay of 0 or less switches at once.
    void TimedActivate(bool active, float duration, float delay);
    void ActivateForSeconds(float seconds) { TimedActivate(true, seconds, -1.0f); }
    void DeactivateForSeconds(float seconds) { TimedActivate(false, seconds, -1.0f); }
    void DelayedActivate(float delay) { TimedActivate(true, -1.0f, delay); }
    void DelayedDeactivate(float delay) { TimedActivate(false, -1.0f, delay); }
    void DelayedActivateForSeconds(float seconds, float delay) { TimedActivate(true, seconds, delay); }
    void DelayedDisableForSeconds(float seconds, float delay) { TimedActivate(false, seconds, delay); }
    void Cancel();
    void SetState(bool active);

    static void DescribeFields(platform::Fields<SpriteBlinker>& fields);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    platform::Routine Blink(bool active, float duration, float delay);

    platform::RoutineHandle _timedRoutine;
};

}  // namespace quorvex
