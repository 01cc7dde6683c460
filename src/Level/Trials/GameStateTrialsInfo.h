#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Data/Level/TrialData.h"
#include "Game/GameManager/GameStateBase.h"
#include "Hub/State/HubPopupContexts.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Messages/App/Localization.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class TrialsScreenInfo;

struct GameStateTrialsInfoDependencies {
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<const TrialsConfiguration> trialsConfiguration;
    std::shared_ptr<const TrialRewardConfiguration> trialRewardConfiguration;
    std::shared_ptr<LocalizationHandler> localization;
};

// One trial difficulty: its map, the game modifiers of its tier and its reward; "StartButton"
// asks the hub to enter it.
class GameStateTrialsInfo final : public GameStateBase<GameStateTrialsInfoContext> {
public:
    using Context = GameStateTrialsInfoContext;
    using Dependencies = GameStateTrialsInfoDependencies;

    explicit GameStateTrialsInfo(Dependencies dependencies);

    // The enabled modifiers of the tier, each localised and followed by a line break.
    std::string BuildDescription(const TrialData& trial);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    std::string Localize(const std::string& key);

    Dependencies _deps;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<TrialsScreenInfo> _screen;
    std::optional<std::string> _lastButton;
};

}  // namespace quorvex
