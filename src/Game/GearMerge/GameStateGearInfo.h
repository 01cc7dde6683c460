#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Contracts/HubReferences.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Gear/GearData.h"
#include "Data/GearConfigs/GearAbilityConfiguration.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "Game/Character/ICharacterStatsSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GearMerge/HubPopupLauncher.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Resources.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class GearInfoScreen;

struct GameStateGearInfoContext {
    // Replaced by the stored record after every level change; shared because the manager runs the
    // state on a copy of the context.
    std::shared_ptr<PlayerStateGearData> gearData = std::make_shared<PlayerStateGearData>();
    platform::ObjectRef<platform::Sprite> gearSprite;
    platform::ObjectRef<platform::Sprite> gearTierSprite;
    std::string source;
    bool isEquipped = false;
    // The hub's displays and fly-to targets, for the refund's presentation and the extra-energy popup.
    HubReferences hub;
    // Outcomes: at most one is set, none after "UnequipButton".
    std::shared_ptr<bool> shouldEquip = std::make_shared<bool>(false);
    std::shared_ptr<bool> shouldQuit = std::make_shared<bool>(false);
    std::shared_ptr<std::optional<std::string>> mainButtonName = std::make_shared<std::optional<std::string>>();
    // The hub tutorial's part in the popup, filled by the hub: its gate on clicks, the clicks it is
    // handed, and its character-page step, given the equip button to point at (it ends at once
    // when no step is due). Each may be empty.
    struct Tutorial {
        std::function<bool(const ButtonClickedMessage&)> isInputValid;
        std::function<void(const std::string&)> processUserInput;
        std::function<platform::Task<>(platform::Transform* equipButton, platform::CancellationToken)> characterStep;
    };
    Tutorial tutorial;
};

struct GameStateGearInfoDependencies {
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using ResourcesHandler = platform::IRequestHandler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>;
    using DuplicatesHandler = platform::IRequestHandler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>;
    using FormatHandler = platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<ReportHandler> report;
    std::shared_ptr<IDataCollectionSource<std::string, GearData>> gearDataSource;
    std::shared_ptr<LocalizationHandler> localization;
    std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> extraEnergyData;
    std::shared_ptr<ResourcesHandler> resources;
    std::shared_ptr<DuplicatesHandler> duplicates;
    std::shared_ptr<FormatHandler> format;
    std::shared_ptr<IScreenSystem> screenSystem;
    std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration;
    std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration;
    std::shared_ptr<IPlayerInventorySystem> inventory;
    std::shared_ptr<IPlayerStateSystem> playerState;
    std::shared_ptr<ICharacterStatsSystem> characterStats;
    std::shared_ptr<IRewardViewSystem> rewardViews;
    std::shared_ptr<IResourceDispenserSystem> dispenser;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTracking;
    HubPopupLauncher popups;
};

// The detail popup of one owned gear item: level it up with coins and own-rarity duplicates, once
// or as far as the balance goes, downgrade it to level 1 for a refund of what the levels cost,
// ask to equip or unequip it, or leave towards another hub page.
class GameStateGearInfo final : public GameStateBase<GameStateGearInfoContext> {
public:
    using Context = GameStateGearInfoContext;
    using Dependencies = GameStateGearInfoDependencies;

    explicit GameStateGearInfo(Dependencies dependencies);

    // (coins, duplicates) of every level from 1 below `level`: what a downgrade to level 1 refunds.
    static std::pair<int64_t, int64_t> GetInvestedCosts(int32_t level, const BaseGearLevelsData& levelsData);
    // The localisation key of the description type: the weapon's, else the element's.
    static std::string GetDescriptionTypeKey(const std::string& element, bool isWeapon);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    void SetUpScreen();
    void CleanUp();
    // Whether the click ends the popup.
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken);
    // One level; a shortfall plays the not-enough-resources fly text only when `tellShortfall`.
    platform::Task<bool> LevelUp(platform::CancellationToken cancellationToken, bool tellShortfall = true);
    platform::Task<> Downgrade(platform::CancellationToken cancellationToken);
    platform::Task<> RefreshTextsAfterDelay(platform::CancellationToken cancellationToken);
    void RefreshLevelTexts();
    void UpdateDescriptions();
    void RefreshCostTexts();
    void RefreshLevelControls();
    bool CanLevelUp();
    static bool IsAtMaxLevel(const PlayerStateGearData& gear);
    BaseGearLevelsData LevelsData() const;
    GearRarityType Rarity() const;
    int64_t Coins();
    int64_t Duplicates();
    std::string FormatAmount(int64_t amount);
    void Report(const std::string& eventName, AnyMap properties);

    Dependencies _deps;
    platform::Subscription _clickSubscription;
    platform::ObjectRef<GearInfoScreen> _screen;
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    // Cancels the delayed text refreshes that outlive the popup.
    platform::CancellationTokenSource _refreshes;
};

}  // namespace quorvex
