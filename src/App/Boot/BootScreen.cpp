#include "App/Boot/BootScreen.h"

#include "platform/tasks/Waits.h"

#include "Utils/TaskExtensions.h"

namespace quorvex {

void BootScreen::Play(float introLength) { TaskExtensions::Forget(Intro(introLength, _destroyed.Token()), ""); }

platform::Task<> BootScreen::Intro(float introLength, platform::CancellationToken token) {
    co_await platform::Delay(introLength, platform::DelayType::Scaled, token);
    co_await platform::Delay(1.0, platform::DelayType::Unscaled, token);
    _activated = true;
    _activateMainScene();
}

}  // namespace quorvex
