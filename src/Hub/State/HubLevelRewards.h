#pragma once

#include <cstdint>
#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Data/PostGameResourcesData.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Localization.h"
#include "Messages/Resource/Dispensing.h"

namespace quorvex {

class IPlayerInventorySystem;
class IPlayerStateSystem;
class IResourceConverterSystem;
class IResourceGroup;
class IResourceLocatorsController;
class IResourceParserSystem;
class IRewardViewSystem;
class IScreenSystem;
class MetagameResourceHudScreen;
class PlayerLevelConfiguration;

// What the level rewards ask of the hub state that holds them: the level's post-game resources,
// the hub's displays and fly-to targets.
class IHubLevelRewardsHost {
public:
    virtual ~IHubLevelRewardsHost() = default;
    // Held across the chore's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    // What the level just played left to land in the hub; lives as long as the hub.
    virtual const PostGameResourcesData& postGameResources() const = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
    // The hub scope's screens, which show the score; none before the entry.
    virtual IScreenSystem* metagameScreenSystem() const = 0;
    // The player level bar's display; none before the entry or once it is gone.
    virtual MetagameResourceHudScreen* resourceHudScreen() const = 0;
    virtual IResourceLocatorsController* resourceLocatorsController() const = 0;
};

// The rewards of the entry after a level: the level's own rewards fly in after the score of a new
// high score, then the experience gained fills the player level bar, tier by tier, and each level
// reached pays its reward in one presentation.
class HubLevelRewards {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // Without the level table or the inventory no experience is counted; without the reward view
    // the rewards land unpresented.
    struct Dependencies {
        platform::ObjectRef<PlayerLevelConfiguration> playerLevels;
        std::shared_ptr<IPlayerInventorySystem> playerInventory;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        Handler<GameAnalyticsRequest, GameAnalyticsResponse> analytics;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        std::shared_ptr<IResourceConverterSystem> converter;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> resourceDispenser;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedStrings;
        std::shared_ptr<IRewardViewSystem> rewardView;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubLevelRewards(Dependencies dependencies, IHubLevelRewardsHost& host);

    // The level's rewards, once the interface has shown; a cancelled interface still completes
    // every handle.
    platform::Task<> ShowSequence(platform::Task<> showUiTask, platform::CancellationToken token);
    // The experience gained since the last entry: stored as progress, or spent on the levels it
    // reaches. The top level is the last one in the table.
    platform::Task<> WaitForPlayerXpGain(platform::CancellationToken token);

private:
    // One full fill of the bar per level reached, the first from where the bar stood.
    platform::Task<> IncrementPlayerLevelProgressBar(int32_t referencePercent, int32_t numOfCompletedTiers,
                                                     int32_t lastLevelRequiredXp, int32_t currentLevel,
                                                     platform::CancellationToken token);
    platform::Task<> PresentLevelUpReward(std::shared_ptr<IResourceGroup> resource, platform::CancellationToken token);

    Dependencies _deps;
    IHubLevelRewardsHost& _host;
};

}  // namespace quorvex
