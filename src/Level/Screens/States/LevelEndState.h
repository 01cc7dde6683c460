#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/UI/Screens.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// A level-end window's state: the last button click is kept from the start of the run to its end,
// also when the window throws.
template <typename TContext>
class LevelEndState : public GameStateBase<TContext> {
protected:
    explicit LevelEndState(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber)
        : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)) {}

    virtual platform::Task<> RunScreen(platform::CancellationToken cancellationToken) = 0;

    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override {
        _lastButtonEvent.reset();
        _clickSubscription = _buttonClickedSubscriber->Subscribe(
            [this](const ButtonClickedMessage& message) { _lastButtonEvent = message; });
        // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
        try {
            co_await RunScreen(cancellationToken);
        } catch (...) {
            _clickSubscription.Dispose();
            throw;
        }
        _clickSubscription.Dispose();
    }
    void OnSuspend() override {}
    void OnResume() override {}

    platform::Subscription _clickSubscription;
    std::optional<ButtonClickedMessage> _lastButtonEvent;

private:
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
};

}  // namespace quorvex
