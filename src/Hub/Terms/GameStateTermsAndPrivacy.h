#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "UI/Input/OneEventSlot.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class ICustomerSupportSystem;
class TermsAndPrivacyScreen;

struct GameStateTermsAndPrivacyContext {};

struct GameStateTermsAndPrivacyDependencies {
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<IPlayerStateSystem> playerStateSystem;
    // Optional: without it nothing is reported.
    std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> report;
    // Optional: without it the screen stays where the screen system put it.
    std::shared_ptr<platform::IRequestHandler<UIRootRequest, UIRootResponse>> uiRoot;
    // Optional: without it a link click is reported and logged, and opens nothing.
    std::shared_ptr<ICustomerSupportSystem> customerSupport;
};

// Asks the player to accept the terms of service and the privacy policy, over everything else.
// The text's first link opens the terms page and every other link the privacy page; only the
// accept button leaves.
class GameStateTermsAndPrivacy final : public GameStateBase<GameStateTermsAndPrivacyContext> {
public:
    using Context = GameStateTermsAndPrivacyContext;
    using Dependencies = GameStateTermsAndPrivacyDependencies;

    explicit GameStateTermsAndPrivacy(Dependencies dependencies);

    // True when the popup should close.
    bool ProcessUserInput(const std::string& screenName, const std::string& buttonName);
    void OnClickedOnLinkEvent(int32_t linkIndex);

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken token);
    void Report(const char* eventName);
    void Release();

    Dependencies _deps;
    OneEventSlot<ButtonClickedMessage> _lastButtonEvent;
    platform::Subscription _clickSubscription;
    platform::Subscription _linkSubscription;
    platform::ObjectRef<TermsAndPrivacyScreen> _termsScreen;
};

}  // namespace quorvex
