#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The boot intro: plays for its length in game time, then one more second of real time, and then
// lets the main scene (with the root scope) come up. Destroying it before then cancels the flow,
// and the main scene never activates.
class BootScreen {
public:
    explicit BootScreen(std::function<void()> activateMainScene) : _activateMainScene(std::move(activateMainScene)) {}
    ~BootScreen() { _destroyed.Cancel(); }
    BootScreen(const BootScreen&) = delete;
    BootScreen& operator=(const BootScreen&) = delete;

    // Starts the intro of the given length in seconds; returns at once.
    void Play(float introLength);
    bool HasActivated() const { return _activated; }

private:
    platform::Task<> Intro(float introLength, platform::CancellationToken token);

    std::function<void()> _activateMainScene;
    platform::CancellationTokenSource _destroyed;
    bool _activated = false;
};

}  // namespace quorvex
