#pragma once

#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Messages/UI/Screens.h"
#include "UI/Input/OneEventSlot.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// What the two follow-up popups share: they take the star popup's place, show their window and
// hand every click to the state's input handling until it answers that the popup closes.
template <typename TContext, typename TScreen>
class GameStateRateUsReview : public GameStateBase<TContext> {
public:
    GameStateRateUsReview(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks);

    // True when the popup should close.
    virtual platform::Task<bool> ProcessUserInput(const std::string& screenName, const std::string& buttonName, platform::CancellationToken token) = 0;

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

    TScreen* view() const { return _view.Get(); }

private:
    platform::Task<> Flow(platform::CancellationToken token);
    void Release();

    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clicks;
    OneEventSlot<ButtonClickedMessage> _lastButtonEvent;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<TScreen> _view;
};

}  // namespace quorvex
