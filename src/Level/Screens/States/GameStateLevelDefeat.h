#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Data/Resources/IResourceGroup.h"
#include "Level/Screens/States/LevelEndState.h"
#include "Level/Screens/States/LevelEndWindow.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class QuorvexDefeatLevelScreen;

// The window over a lost level: chapter, wave reached, kills, rewards and the score counting up
// by its bonuses. "BackButton" or "QuitButton" (the device back key too) leaves it.
class GameStateLevelDefeat final : public LevelEndState<GameStateLevelDefeatContext> {
public:
    using Context = GameStateLevelDefeatContext;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using ResourcePresentHandler = platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>;
    using ReviveTimesHandler =
        platform::IRequestHandler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>;

    // The analytics handler may be null: nothing is reported then.
    GameStateLevelDefeat(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                         std::shared_ptr<AnalyticsHandler> analyticsHandler,
                         std::shared_ptr<ResourcePresentHandler> resourcePresentHandler,
                         std::shared_ptr<LocalizationHandler> localizationHandler,
                         std::shared_ptr<ReviveTimesHandler> reviveTimesHandler);

    // True for "BackButton" and "QuitButton", after reporting the exit and hiding the screen.
    platform::Task<bool> ProcessUserInput(ButtonClickedMessage message, platform::CancellationToken cancellationToken);

protected:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken) override;

private:
    void Report(const char* source);

    std::shared_ptr<AnalyticsHandler> _analyticsHandler;
    std::shared_ptr<ResourcePresentHandler> _resourcePresentHandler;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
    std::shared_ptr<ReviveTimesHandler> _reviveTimesHandler;
    platform::ObjectRef<QuorvexDefeatLevelScreen> _screen;
};

}  // namespace quorvex
