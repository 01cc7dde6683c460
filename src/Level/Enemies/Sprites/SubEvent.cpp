/*
 * Calls the wired event with a bool signal, either through a routine that waits first or at once.
 * Automatic activation takes the delayed way with a signal of true. Where events may not stack, a
 * new request first ends the ones still waiting.
 */
#include "Level/Enemies/Sprites/SubEvent.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void SubEvent::OnCreate() {
    if (autoActivation == AutomaticActivationMode::WhenCreated) DelayedFire(0.0f, true);
}

void SubEvent::OnEnable() {
    if (autoActivation == AutomaticActivationMode::WhenEnabled) DelayedFire(0.0f, true);
}

void SubEvent::StopUnlessStacking() {
    if (!eventsCanStack && _hasQueuedEvent) StopAllRoutines();
}

void SubEvent::DelayedFire(float delay, bool signal) {
    if (!isActiveAndEnabled()) return;
    StopUnlessStacking();
    // With a minimum of 0.5, a delay of 0.2 becomes 0.5; negative delays are raised likewise.
    StartRoutine(Fire(std::max(delay, minimumDelay), signal));
    _hasQueuedEvent = true;
}

// Does not apply minimumDelay and starts no routine.
void SubEvent::FireImmediately(bool signal) {
    if (!isActiveAndEnabled()) return;
    StopUnlessStacking();
    // An empty std::function throws when called, hence the test.
    if (Event) Event(signal);
}

void SubEvent::CancelEvent() {
    if (_hasQueuedEvent) StopAllRoutines();
}

void SubEvent::PrintMessage(const std::string& message) { platform::Log::Info(message); }

platform::Routine SubEvent::Fire(float delay, bool signal) {
    if (delay > 0.0f) co_await platform::Delay(delay);
    if (Event) Event(signal);
}

void SubEvent::DescribeFields(platform::Fields<SubEvent>& fields) {
    fields.Add("note", &SubEvent::note)
        .Add("minimumDelay", &SubEvent::minimumDelay)
        .Add("eventsCanStack", &SubEvent::eventsCanStack);
}

PLATFORM_REGISTER_TYPE(SubEvent)

}  // namespace quorvex
