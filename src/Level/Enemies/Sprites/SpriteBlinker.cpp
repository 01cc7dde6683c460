/*
 * Switches a sprite or its object on or off, optionally after a delay, and back again after a set
 * time. TimedActivate drops the blink still waiting and starts Blink, which applies both switches
 * through SetState.
 */
#include "Level/Enemies/Sprites/SpriteBlinker.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void SpriteBlinker::OnCreate() {
    if (!target) target = GetComponent<platform::SpriteRenderer>();
}

void SpriteBlinker::OnDisable() {
    if (cancelOnDisable) Cancel();
}

void SpriteBlinker::TimedActivate(bool active, float duration, float delay) {
    Cancel();
    // Comes after Cancel, so a call on an inactive object still ends the earlier blink.
    if (!gameObject()->activeInHierarchy()) return;
    _timedRoutine = StartRoutine(Blink(active, duration, delay));
}

// Leaves the sprite as it is; a blink cancelled midway does not switch back.
void SpriteBlinker::Cancel() { StopRoutine(_timedRoutine); }

void SpriteBlinker::SetState(bool active) {
    // The target is read at each switch, so one changed midway receives the switch back.
    auto* renderer = target.Get();
    if (!renderer) return;
    if (targetWholeObject) renderer->gameObject()->SetActive(active);
    else renderer->SetEnabled(active);
}

platform::Routine SpriteBlinker::Blink(bool active, float duration, float delay) {
    if (delay > 0.0f) co_await platform::Delay(delay);
    SetState(active);
    if (duration < 0.0f) co_return;
    // A wait of 0 still lets one frame pass.
    if (duration > 0.0f) co_await platform::Delay(duration);
    else co_await platform::NextFrame();
    // Sets the opposite of active, not the state from before: a sprite already hidden ends up
    // shown after DeactivateForSeconds.
    SetState(!active);
}

void SpriteBlinker::DescribeFields(platform::Fields<SpriteBlinker>& fields) {
    fields.Add("target", &SpriteBlinker::target)
        .Add("targetWholeObject", &SpriteBlinker::targetWholeObject)
        .Add("cancelOnDisable", &SpriteBlinker::cancelOnDisable);
}

PLATFORM_REGISTER_TYPE(SpriteBlinker)

}  // namespace quorvex
