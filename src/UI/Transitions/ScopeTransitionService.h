/*
 * Declares the service that shows and hides transition screens and measures how long a transition
 * takes, with the asset that holds its screen templates. Both request types arrive through an
 * Invoke overload. The service keeps one current screen and at most one running timer, and the two
 * do not affect each other. Its cancellation source covers every animation it starts, until
 * Dispose cancels it.
 */
#pragma once

#include <memory>
#include <optional>

#include "Messages/App/Lifetime.h"
#include "Messages/UI/Transition.h"
#include "UI/IUIRootService.h"
#include "UI/Transitions/ITransitionable.h"
#include "UI/Transitions/TransitionScreens.h"
#include "platform/assets/DataAsset.h"
#include "platform/compat/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Holds templates, not live screens: the service shows copies of them. The fade is optional, as
// the black screen stands in for it.
class ScopeTransitionScreenConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<BlackTransitionScreen> blackTransitionScreen;
    platform::ObjectRef<FadeTransitionScreen> ftueFadeTransitionScreen;

    static void DescribeFields(platform::Fields<ScopeTransitionScreenConfiguration>& fields);
};

// Covers the interface while the game changes scope, and times the change.
class ScopeTransitionService final
    : public platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>,
      public platform::IRequestHandler<TransitionTimerRequest, TransitionTimerResponse>,
      public platform::IDisposable {
public:
    struct TransitionTimer {
        platform::DateTime start;
        // Set when focus returns while the timer runs, and not cleared again until a new timer
        // begins.
        bool interrupted = false;
    };

    ScopeTransitionService(platform::ObjectRef<ScopeTransitionScreenConfiguration> screenConfig,
                           std::shared_ptr<IUIRootService> uiRoot,
                           std::shared_ptr<ITransitionable::SoundHandler> playSoundHandler,
                           const std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>>& lifetimeSubscriber);

    TransitionScreenResponse Invoke(const TransitionScreenRequest& request) override;
    TransitionTimerResponse Invoke(const TransitionTimerRequest& request) override;
    void Dispose() override;

    void Instantiate(TransitionScreenBase* screenTemplate, TransitionType type);
    bool IsScreenForTransitionType(TransitionType type) const;
    void OnLifetimeEvent(const AppLifetimeEventMessage& message);

    // Null until a first show has succeeded. After a hide it still gives the hidden screen, so it
    // does not tell whether one is visible.
    ITransitionable* activeScreen() const { return _activeScreen.Get(); }

private:
    std::shared_ptr<IUIRootService> _uiRoot;
    platform::ObjectRef<ScopeTransitionScreenConfiguration> _screenConfig;
    // Cancelled once, in Dispose, and not renewed, so a screen request after that gets a token
    // that is already cancelled.
    platform::CancellationTokenSource _serviceCts;
    std::shared_ptr<ITransitionable::SoundHandler> _playSoundHandler;
    platform::ObjectRef<TransitionScreenBase> _activeScreen;
    // Empty means that no timing is under way, which an end request reports as false.
    std::optional<TransitionTimer> _timer;
    platform::Subscription _lifetimeSubscription;
};

}  // namespace quorvex
