/*
 * Declares the component, whose event can be fired by a caller, by ManualActivate or on creation
 * or enabling.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

#include "Level/Enemies/Sprites/SpriteAnimationData.h"

namespace quorvex {

// Fires an editor-wired event after a delay of at least minimumDelay.
class SubEvent : public platform::Component {
public:
    std::string note;
    float minimumDelay = 0.0f;
    bool eventsCanStack = true;
    AutomaticActivationMode autoActivation = AutomaticActivationMode::None;
    std::function<void(bool)> Event;

    void DelayedFire(float delay, bool signal);
    void FireImmediately(bool signal);
    // Asks for no delay, yet still waits for minimumDelay.
    void ManualActivate() { DelayedFire(0.0f, true); }
    void CancelEvent();
    void PrintMessage(const std::string& message);

    static void DescribeFields(platform::Fields<SubEvent>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StopUnlessStacking();
    platform::Routine Fire(float delay, bool signal);

    // Set by DelayedFire and kept from then on: it tells that a routine was once started, not that
    // one is still waiting.
    bool _hasQueuedEvent = false;
};

}  // namespace quorvex
