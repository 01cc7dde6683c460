#pragma once

#include <memory>
#include <optional>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class FtueMessageScreen;

struct GameStateFtueMessageContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
    // The first message, else the second.
    bool isFirstScreen = true;
};

// Shows one first-time message over the paused level until a tap anywhere or the back key.
class GameStateFtueMessage final : public GameStateBase<GameStateFtueMessageContext> {
public:
    using Context = GameStateFtueMessageContext;

    explicit GameStateFtueMessage(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber)
        : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)) {}

    // The tap last recorded; the state decides nothing by it.
    const std::optional<ButtonClickedMessage>& lastClick() const { return _lastClick; }

protected:
    // A cancellation during any wait ends the state cancelled and leaves the screen to the
    // level's screen system.
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> _screenSystem;
    platform::ObjectRef<FtueMessageScreen> _screen;
    platform::Subscription _clickSubscription;
    std::optional<ButtonClickedMessage> _lastClick;
};

}  // namespace quorvex
